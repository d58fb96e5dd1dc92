#include "platform/icon/icon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessilon {
namespace {

constexpr IconPixel kClear{0, 0, 0, 0};
constexpr IconPixel kBlack{0, 0, 0, 255};
constexpr IconPixel kWhite{255, 255, 255, 255};
constexpr IconPixel kGrey{192, 192, 192, 255};
constexpr IconPixel kDarkGrey{128, 128, 128, 255};
constexpr IconPixel kRed{255, 0, 0, 255};
constexpr IconPixel kGreen{0, 128, 0, 255};
constexpr IconPixel kBlue{0, 0, 255, 255};
constexpr IconPixel kYellow{255, 255, 0, 255};

// Shapes painted in order, later ones over earlier ones, on a 32-unit grid.
enum class Shape { kDisc, kRing, kBar };

struct Stroke {
  Shape shape;
  float x0, y0, x1, y1;  // disc and ring: centre and radius in x1; bar: ends
  float width;           // ring and bar thickness
  IconPixel colour;
  IconPixel two_colour;  // in the black-and-white picture
};

constexpr std::array<Stroke, 11> kStrokes = {{
    {Shape::kBar, 2, 29, 29, 29, 3.0f, kDarkGrey, kBlack},  // base plate
    {Shape::kDisc, 19, 19, 8.5f, 0, 0, kGreen, kWhite},     // rear cam
    {Shape::kRing, 19, 19, 8.5f, 0, 1.0f, kBlack, kBlack},
    {Shape::kDisc, 13, 20, 8.5f, 0, 0, kRed, kWhite},       // front cam
    {Shape::kRing, 13, 20, 8.5f, 0, 1.0f, kBlack, kBlack},
    {Shape::kDisc, 16, 20, 2.5f, 0, 0, kYellow, kBlack},    // shaft
    {Shape::kRing, 16, 20, 2.5f, 0, 1.0f, kBlack, kBlack},
    {Shape::kBar, 3, 5, 29, 7, 3.0f, kBlue, kBlack},        // lever
    {Shape::kDisc, 14, 9, 3.0f, 0, 0, kGrey, kWhite},       // roller on the cam
    {Shape::kRing, 14, 9, 3.0f, 0, 1.0f, kBlack, kBlack},
    {Shape::kDisc, 3, 5, 2.5f, 0, 0, kWhite, kWhite},       // lever pivot
}};

float distance_to_bar(float x, float y, const Stroke& bar) {
  const float dx = bar.x1 - bar.x0;
  const float dy = bar.y1 - bar.y0;
  const float length2 = dx * dx + dy * dy;
  float t = length2 > 0 ? ((x - bar.x0) * dx + (y - bar.y0) * dy) / length2 : 0.0f;
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  return std::hypot(x - (bar.x0 + t * dx), y - (bar.y0 + t * dy));
}

// Whether the stroke covers the grid point (x, y); `pixel` is the size of one
// pixel on the grid, the least a line may be thick so that it stays unbroken.
bool covers(const Stroke& stroke, float x, float y, float pixel) {
  const float width = std::max(stroke.width, pixel);
  switch (stroke.shape) {
    case Shape::kDisc:
      return std::hypot(x - stroke.x0, y - stroke.y0) <= stroke.x1;
    case Shape::kRing: {
      const float d = std::hypot(x - stroke.x0, y - stroke.y0);
      return d <= stroke.x1 + 0.5f && d >= stroke.x1 + 0.5f - width;
    }
    case Shape::kBar:
      return distance_to_bar(x, y, stroke) <= width / 2;
  }
  return false;
}

IconPicture paint(int size, bool two_colour) {
  constexpr float kGrid = 32.0f;
  const float pixel = kGrid / static_cast<float>(size);
  IconPicture picture{size, std::vector<IconPixel>(static_cast<std::size_t>(size * size), kClear)};
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const float x = (static_cast<float>(column) + 0.5f) * pixel;
      const float y = (static_cast<float>(row) + 0.5f) * pixel;
      IconPixel& out = picture.pixels[static_cast<std::size_t>(row * size + column)];
      for (const Stroke& stroke : kStrokes) {
        if (covers(stroke, x, y, pixel)) out = two_colour ? stroke.two_colour : stroke.colour;
      }
    }
  }
  return picture;
}

}  // namespace

IconPicture colour_icon(int size) { return paint(size, false); }

IconPicture two_colour_icon() { return paint(32, true); }

}  // namespace tessilon
