// A small rasteriser over palette entries: shapes become masks (pixel
// centres inside), masks are combined and painted with a shader that picks a
// palette entry per pixel. Hard edges, no anti-aliasing.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/picture/picture.h"
#include "tools/draw_frames/geometry.h"

namespace tessilon::art {

inline constexpr int kWidth = kFrameWidth;
inline constexpr int kHeight = kFrameHeight;

// Which pixels a shape covers; everything outside the canvas is clipped.
class Mask {
 public:
  Mask();
  bool at(int x, int y) const;
  void set(int x, int y);

  Mask& operator|=(const Mask& other);
  Mask& operator&=(const Mask& other);
  Mask& operator-=(const Mask& other);  // removes other's pixels
  Mask shifted(int dx, int dy) const;

 private:
  std::vector<std::uint8_t> bits_;
};

Mask operator|(Mask a, const Mask& b);
Mask operator-(Mask a, const Mask& b);

Mask disc(Vec centre, double radius);
// Even-odd fill of a closed polygon.
Mask polygon(std::span<const Vec> points);
// A bar of half-width `half` from a to b with square ends.
Mask bar(Vec a, Vec b, double half);
// The ring between radii r0 < r1, from angle `from` anticlockwise through
// `sweep` radians (angles anticlockwise on the screen from +x).
Mask arc(Vec centre, double r0, double r1, double from, double sweep);
Mask rectangle(int x0, int y0, int x1, int y1);  // inclusive corners

// Small seeded generator for the grain of the dither (xorshift32).
class Grain {
 public:
  explicit Grain(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  std::uint32_t next();
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 8) / 16777216.0; }

 private:
  std::uint32_t state_;
};

// A ramp of palette entries from dark to light.
using Ramp = std::vector<std::uint8_t>;

class Canvas {
 public:
  explicit Canvas(std::uint32_t seed);

  using Shader = std::function<std::uint8_t(int x, int y)>;
  void paint(const Mask& mask, const Shader& shader);
  void paint(const Mask& mask, std::uint8_t entry);

  // Picks from `ramp` at light level t in [0, 1], choosing between the two
  // neighbouring entries at random in proportion, plus `grain` of noise.
  std::uint8_t shade(const Ramp& ramp, double t, double grain = 0.0);

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  std::vector<std::uint8_t> pixels_;
  Grain grain_;
};

}  // namespace tessilon::art
