/*
 * Paints the icon into a 32 x 32 RGBA surface. Each pixel's centre is tested against a fixed list
 * of discs, rings and bars. The last stroke that covers the point gives the pixel its colour, and
 * a pixel no stroke covers stays fully transparent.
 */
#include "platform/sdl/icon.h"

#include <array>
#include <cmath>

namespace tessilon::sdl {
namespace {

struct Rgba {
  Uint8 r, g, b, a;
};

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kGrey{192, 192, 192, 255};
constexpr Rgba kDarkGrey{128, 128, 128, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 128, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kYellow{255, 255, 0, 255};

// Shapes painted in order, later ones over earlier ones.
enum class Shape { kDisc, kRing, kBar };

struct Stroke {
  Shape shape;
  float x0, y0, x1, y1;  // disc and ring: centre and radius in x1; bar: ends
  float width;           // ring and bar thickness
  Rgba colour;
};

constexpr std::array<Stroke, 11> kStrokes = {{
    {Shape::kBar, 2, 29, 29, 29, 3.0f, kDarkGrey},      // base plate
    {Shape::kDisc, 19, 19, 8.5f, 0, 0, kGreen},          // rear cam
    {Shape::kRing, 19, 19, 8.5f, 0, 1.0f, kBlack},
    {Shape::kDisc, 13, 20, 8.5f, 0, 0, kRed},            // front cam
    {Shape::kRing, 13, 20, 8.5f, 0, 1.0f, kBlack},
    {Shape::kDisc, 16, 20, 2.5f, 0, 0, kYellow},         // shaft
    {Shape::kRing, 16, 20, 2.5f, 0, 1.0f, kBlack},
    {Shape::kBar, 3, 5, 29, 7, 3.0f, kBlue},             // lever
    {Shape::kDisc, 14, 9, 3.0f, 0, 0, kGrey},            // roller on the cam
    {Shape::kRing, 14, 9, 3.0f, 0, 1.0f, kBlack},
    {Shape::kDisc, 3, 5, 2.5f, 0, 0, kWhite},            // lever pivot
}};

// Projects the point onto the bar's line and clamps the projection to the bar's ends, so points
// past an end measure to that end; a zero-length bar acts as a point. For the base plate and the
// point (0.5, 29.5), t clamps to 0 and the distance is about 1.58, beyond the half width of 1.5.
float distance_to_bar(float x, float y, const Stroke& bar) {
  const float dx = bar.x1 - bar.x0;
  const float dy = bar.y1 - bar.y0;
  const float length2 = dx * dx + dy * dy;
  float t = length2 > 0 ? ((x - bar.x0) * dx + (y - bar.y0) * dy) / length2 : 0.0f;
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  return std::hypot(x - (bar.x0 + t * dx), y - (bar.y0 + t * dy));
}

bool covers(const Stroke& stroke, float x, float y) {
  switch (stroke.shape) {
    case Shape::kDisc:
      return std::hypot(x - stroke.x0, y - stroke.y0) <= stroke.x1;
    case Shape::kRing: {
      const float d = std::hypot(x - stroke.x0, y - stroke.y0);
      // The band's outer edge lies half a pixel outside the radius, and its width runs inward from
      // there. With radius 8.5 and width 1, distances from 8 to 9 are covered.
      return d <= stroke.x1 + 0.5f && d >= stroke.x1 + 0.5f - stroke.width;
    }
    case Shape::kBar:
      return distance_to_bar(x, y, stroke) <= stroke.width / 2;
  }
  // Reached only for a value outside the enumeration.
  return false;
}

}  // namespace

SDL_Surface* make_icon() {
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return nullptr;
  for (int row = 0; row < kIconSize; ++row) {
    // Rows are found through the pitch, which may exceed 4 bytes times the width.
    auto* line = reinterpret_cast<Rgba*>(static_cast<Uint8*>(icon->pixels) + row * icon->pitch);
    for (int column = 0; column < kIconSize; ++column) {
      Rgba pixel{0, 0, 0, 0};
      // Sampling at the pixel's centre keeps shapes symmetric about their given centres.
      const float x = static_cast<float>(column) + 0.5f;
      const float y = static_cast<float>(row) + 0.5f;
      for (const Stroke& stroke : kStrokes) {
        if (covers(stroke, x, y)) pixel = stroke.colour;
      }
      line[column] = pixel;
    }
  }
  return icon;
}

}  // namespace tessilon::sdl
