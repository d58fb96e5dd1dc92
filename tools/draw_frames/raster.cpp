/*
 * Rasterises shapes onto a fixed kWidth by kHeight grid. Each shape function returns a Mask of the
 * pixels whose centres (x+0.5, y+0.5) it covers. Masks combine by union, intersection and
 * difference, and Canvas::paint writes a palette entry or a shader's value into each masked pixel.
 * Canvas::shade dithers between ramp entries using a seeded xorshift Grain, so the output depends
 * only on the seed and the order of calls.
 */
#include "tools/draw_frames/raster.h"

#include <algorithm>
#include <cmath>

namespace tessilon::art {
namespace {

constexpr std::size_t index(int x, int y) {
  return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
}

// Clamping keeps loops over a shape's bounding box inside the grid, even for shapes partly off the
// picture.
int clamp_row(double v) { return std::clamp(static_cast<int>(std::floor(v)), 0, kHeight - 1); }
int clamp_col(double v) { return std::clamp(static_cast<int>(std::floor(v)), 0, kWidth - 1); }

}  // namespace

Mask::Mask() : bits_(static_cast<std::size_t>(kWidth) * kHeight, 0) {}

bool Mask::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
  return bits_[index(x, y)] != 0;
}

void Mask::set(int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  bits_[index(x, y)] = 1;
}

Mask& Mask::operator|=(const Mask& other) {
  for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] |= other.bits_[i];
  return *this;
}
Mask& Mask::operator&=(const Mask& other) {
  for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= other.bits_[i];
  return *this;
}
Mask& Mask::operator-=(const Mask& other) {
  // !other is 1 only where other is clear, so each bit of this mask survives only there.
  for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= static_cast<std::uint8_t>(!other.bits_[i]);
  return *this;
}

// A pixel is set when the pixel dx left and dy up from it was set, which moves the shape by (dx,
// dy). Bits moved off the grid are lost, and the pixels left behind are empty.
Mask Mask::shifted(int dx, int dy) const {
  Mask out;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (at(x - dx, y - dy)) out.bits_[index(x, y)] = 1;
  return out;
}

Mask operator|(Mask a, const Mask& b) { return a |= b; }
Mask operator-(Mask a, const Mask& b) { return a -= b; }

Mask disc(Vec centre, double radius) {
  Mask m;
  const double r2 = radius * radius;
  for (int y = clamp_row(centre.y - radius - 1); y <= clamp_row(centre.y + radius + 1); ++y) {
    for (int x = clamp_col(centre.x - radius - 1); x <= clamp_col(centre.x + radius + 1); ++x) {
      const double dx = x + 0.5 - centre.x;
      const double dy = y + 0.5 - centre.y;
      // For example, with centre (10,10) and radius 1, pixel (9,9) is at squared distance 0.5 and
      // is set, while pixel (8,9) is at 2.5 and is not.
      if (dx * dx + dy * dy <= r2) m.set(x, y);
    }
  }
  return m;
}

Mask polygon(std::span<const Vec> points) {
  Mask m;
  if (points.size() < 3) return m;
  double top = points[0].y;
  double bottom = points[0].y;
  for (const Vec& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = clamp_row(top - 1); y <= clamp_row(bottom + 1); ++y) {
    const double yc = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec a = points[i];
      const Vec b = points[(i + 1) % points.size()];
      // The same <= test on both ends skips horizontal edges and counts a vertex on the scanline
      // on one side only, which keeps the crossings paired.
      if ((a.y <= yc) == (b.y <= yc)) continue;
      crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as enter and leave. For example, 3.2 and 7.5 give from = 3 and to =
    // 6, which are the pixels whose centres, 3.5 to 6.5, fall in [3.2, 7.5).
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixel centres x + 0.5 within [left, right).
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1;
      for (int x = std::max(from, 0); x <= std::min(to, kWidth - 1); ++x) m.set(x, y);
    }
  }
  return m;
}

Mask bar(Vec a, Vec b, double half) {
  const Vec d = b - a;
  const double len = length(d);
  const Vec n = (half / len) * Vec{-d.y, d.x};
  const Vec corners[] = {a + n, b + n, b - n, a - n};
  return polygon(corners);
}

Mask arc(Vec centre, double r0, double r1, double from, double sweep) {
  Mask m;
  const Vec start = direction(from);
  const Vec end = direction(from + sweep);
  // For a sweep over half a turn, a point needs only to be past start or before end; a narrower
  // sweep needs both.
  const bool wide = sweep > kPi;
  for (int y = clamp_row(centre.y - r1 - 1); y <= clamp_row(centre.y + r1 + 1); ++y) {
    for (int x = clamp_col(centre.x - r1 - 1); x <= clamp_col(centre.x + r1 + 1); ++x) {
      const Vec v{x + 0.5 - centre.x, y + 0.5 - centre.y};
      const double d2 = dot(v, v);
      if (d2 < r0 * r0 || d2 > r1 * r1) continue;
      // Anticlockwise on the screen: cross(start, v) measured with y down.
      const double after_start = start.y * v.x - start.x * v.y;
      const double before_end = v.y * end.x - v.x * end.y;
      const bool inside = wide ? (after_start >= 0 || before_end >= 0)
                               : (after_start >= 0 && before_end >= 0);
      if (inside) m.set(x, y);
    }
  }
  return m;
}

Mask rectangle(int x0, int y0, int x1, int y1) {
  Mask m;
  for (int y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x) m.set(x, y);
  return m;
}

std::uint32_t Grain::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

Canvas::Canvas(std::uint32_t seed)
    : pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0), grain_(seed) {}

void Canvas::paint(const Mask& mask, const Shader& shader) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (mask.at(x, y)) pixels_[index(x, y)] = shader(x, y);
}

void Canvas::paint(const Mask& mask, std::uint8_t entry) {
  paint(mask, [entry](int, int) { return entry; });
}

std::uint8_t Canvas::shade(const Ramp& ramp, double t, double grain) {
  // A one-entry ramp returns before drawing from the grain. This leaves the random sequence
  // untouched and avoids size() - 2 below.
  if (ramp.size() == 1) return ramp[0];
  t += grain * (grain_.unit() - 0.5);
  t = std::clamp(t, 0.0, 1.0);
  const double pos = t * static_cast<double>(ramp.size() - 1);
  // low is capped so that t = 1 still has an upper neighbour. For example, with 5 entries and t =
  // 0.6, pos is 2.4 and low is 2, so ramp[3] is picked when the draw is below 0.4 and ramp[2]
  // otherwise.
  const std::size_t low = std::min(static_cast<std::size_t>(pos), ramp.size() - 2);
  const double frac = pos - static_cast<double>(low);
  return grain_.unit() < frac ? ramp[low + 1] : ramp[low];
}

}  // namespace tessilon::art
