// What the 36 committed frames show, measured in pixels: one table of the
// expected facts per frame, one test walking it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "tests/assets/asset_files.h"

namespace tessilon::test {
namespace {

constexpr std::array<std::array<int, 18>, 2> kTravel{{
    {6, 27, 50, 56, 49, 24, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 20, 35, 34, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};
constexpr int kShaftX = 250;
constexpr int kShaftY = 105;
constexpr std::uint8_t kRed = 220;
constexpr std::uint8_t kBlue = 45;

struct FrameFacts {
  int set;
  int position;
  int travel;
  int piston_left;
  int piston_right;
  std::uint8_t piston_entry;
};

std::vector<FrameFacts> all_frames() {
  std::vector<FrameFacts> out;
  for (int set = 0; set < 2; ++set)
    for (int p = 0; p < 18; ++p) {
      const bool bright = set == 0 && p >= 7 && p <= 15;
      out.push_back({set, p, kTravel[set][p], set == 0 ? 54 : 31, set == 0 ? 162 : 139,
                     static_cast<std::uint8_t>(bright ? 75 : 28)});
    }
  return out;
}

// Lowest row of the red pad on the rod's end.
int pad_bottom(const Picture& pic) {
  int lowest = -1;
  for (int y = 185; y <= 330; ++y)
    for (int x = 300; x < 446; ++x)
      if (pic.at(x, y) == kRed) lowest = y;
  return lowest;
}

// Where the blue cam's lobe points, degrees anticlockwise on the screen:
// inside the base circle the blue egg fills the lobe side more than the
// blunt side.
double cam_heading(const Picture& pic) {
  double sx = 0;
  double sy = 0;
  for (int y = kShaftY - 43; y <= kShaftY + 43; ++y)
    for (int x = kShaftX - 43; x <= kShaftX + 43; ++x) {
      const double dx = x + 0.5 - kShaftX;
      const double dy = y + 0.5 - kShaftY;
      if (dx * dx + dy * dy <= 43 * 43 && pic.at(x, y) == kBlue) {
        sx += dx;
        sy += dy;
      }
    }
  return std::atan2(-sy, sx) * 180.0 / 3.14159265358979;
}

double wrapped(double degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees <= -180) degrees += 360;
  return degrees;
}

bool is_piston(std::uint8_t e) { return (e >= 24 && e <= 28) || e == 75; }
bool is_pale_green(const Picture& pic, std::uint8_t e) {
  const Rgb c = pic.palette[e];
  return c.green >= 153 && c.red >= 51 && c.red < c.green && c.blue < c.green;
}

// Lowest row of the pivot post (green ramp entries) under the ball.
int post_bottom(const Picture& pic) {
  int lowest = -1;
  for (int y = 100; y < 175; ++y)
    for (int x = 141; x <= 149; ++x)
      if (pic.at(x, y) >= 7 && pic.at(x, y) <= 12) lowest = y;
  return lowest;
}

// The cam colours that touch the lever roller's rim from above: pixels of
// the roller's outer ring (pale greens) with a cam pixel beside them further
// out.
struct RollerContact {
  bool red = false;
  bool blue = false;
  int rim_pixels = 0;
};

RollerContact roller_contact(const Picture& pic) {
  const auto is_roller = [](std::uint8_t e) { return e == 132 || e == 139 || e == 145 || e == 175; };
  long n = 0;
  double sx = 0;
  double sy = 0;
  for (int y = 130; y < 220; ++y)
    for (int x = kShaftX - 28; x <= kShaftX + 28; ++x)
      if (is_roller(pic.at(x, y))) {
        ++n;
        sx += x;
        sy += y;
      }
  RollerContact out;
  if (n == 0) return out;
  const double cx = sx / static_cast<double>(n);
  const double cy = sy / static_cast<double>(n);
  const auto reach = [&](int x, int y) { return std::hypot(x - cx, y - cy); };
  // The blue arc behind the roller's right side stays below 25 degrees, so
  // only the rim's upper part counts.
  for (int y = 130; y < cy - 12; ++y)
    for (int x = kShaftX - 28; x <= kShaftX + 28; ++x) {
      if (!is_roller(pic.at(x, y)) || reach(x, y) < 15) continue;
      ++out.rim_pixels;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (reach(x + dx, y + dy) <= reach(x, y)) continue;
          out.red |= pic.at(x + dx, y + dy) == kRed;
          out.blue |= pic.at(x + dx, y + dy) == kBlue;
        }
    }
  return out;
}

TEST(FrameFacts, LeverRollerRidesOnItsCam) {
  // Set 0 rides the red cam all round; set 1 rides the blue lobe while the
  // lever moves and rests on the shared base circle otherwise.
  for (int set = 0; set < 2; ++set)
    for (int p = 0; p < 18; ++p) {
      SCOPED_TRACE("set " + std::to_string(set) + " position " + std::to_string(p));
      const RollerContact c = roller_contact(committed_picture(holder_of(set, p)));
      ASSERT_GT(c.rim_pixels, 20) << "lever roller not found";
      const bool lifting = kTravel[set][p] > 1;
      if (set == 0) {
        EXPECT_TRUE(c.red) << "roller clear of the red cam";
      } else if (lifting) {
        EXPECT_TRUE(c.blue) << "roller clear of the blue lobe";
      } else {
        EXPECT_TRUE(c.red || c.blue) << "roller clear of the cams";
      }
    }
}

TEST(FrameFacts, EveryFrameShowsItsPositionAndSet) {
  const auto frames = all_frames();
  const double heading0 = cam_heading(committed_picture(holder_of(0, 0)));
  const int rest_pad[2] = {pad_bottom(committed_picture(holder_of(0, 10))),
                           pad_bottom(committed_picture(holder_of(1, 10)))};
  const int post[2] = {post_bottom(committed_picture(holder_of(0, 10))),
                       post_bottom(committed_picture(holder_of(1, 10)))};
  EXPECT_EQ(post[1], post[0] - 2) << "the pivot stands 2 pixels higher in set 1";
  EXPECT_EQ(rest_pad[0], rest_pad[1]) << "the rod rests at one height in both sets";

  for (const FrameFacts& f : frames) {
    SCOPED_TRACE("set " + std::to_string(f.set) + " position " + std::to_string(f.position));
    const Picture& pic = committed_picture(holder_of(f.set, f.position));
    ASSERT_EQ(pic.width, 450);
    ASSERT_EQ(pic.height, 500);

    EXPECT_EQ(pad_bottom(pic) - rest_pad[f.set], f.travel) << "rod travel";

    // 20 degrees anticlockwise per position, the same angle in both sets.
    const double turned = wrapped(cam_heading(pic) - heading0);
    EXPECT_NEAR(wrapped(turned - 20.0 * f.position), 0.0, 2.0) << "cam angle " << turned;

    int left = 450;
    int right = -1;
    std::set<std::uint8_t> piston_entries;
    for (int x = 0; x < 260; ++x)
      if (is_piston(pic.at(x, 200))) {
        left = std::min(left, x);
        right = std::max(right, x);
        piston_entries.insert(pic.at(x, 200));
      }
    EXPECT_EQ(left, f.piston_left);
    EXPECT_EQ(right, f.piston_right);
    EXPECT_TRUE(piston_entries.count(f.piston_entry)) << "piston colour";
    EXPECT_FALSE(piston_entries.count(f.piston_entry == 75 ? 28 : 75)) << "piston colour";
    for (int x = 31; x < f.piston_left; ++x)
      EXPECT_TRUE(is_pale_green(pic, pic.at(x, 200))) << "free bore at column " << x;

    EXPECT_EQ(post_bottom(pic), post[f.set]) << "the pivot is fixed within a set";

    // Clear margins: 8 pixels left and top, 12 right; only the rod leaves
    // by the bottom edge, in one piece.
    long black = 0;
    bool entry40 = false;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 450; ++x) {
        const std::uint8_t e = pic.at(x, y);
        black += e == 0;
        entry40 |= e == 40;
        if (x < 8 || y < 8 || x >= 438) {
          ASSERT_EQ(e, 0) << "margin pixel " << x << "," << y;
        }
      }
    EXPECT_FALSE(entry40) << "black is entry 0, never 40";
    int runs = 0;
    for (int x = 0; x < 450; ++x) {
      const std::uint8_t e = pic.at(x, 499);
      if (e != 0) {
        EXPECT_TRUE(is_pale_green(pic, e)) << "bottom row column " << x;
      }
      runs += e != 0 && (x == 0 || pic.at(x - 1, 499) == 0);
    }
    EXPECT_EQ(runs, 1) << "the rod alone crosses the bottom edge";
    const double share = static_cast<double>(black) / (450.0 * 500.0);
    EXPECT_GT(share, 0.565);
    EXPECT_LT(share, 0.595);
  }
}

TEST(FrameFacts, AllThirtySixFramesDiffer) {
  for (int a = 1; a <= 36; ++a)
    for (int b = a + 1; b <= 36; ++b)
      EXPECT_NE(committed_picture(a).pixels, committed_picture(b).pixels) << "Image" << a << " and Image" << b;
}

TEST(FrameFacts, CamsAreDrawnAlikeAtEqualPositionsInBothSets) {
  for (int p = 0; p < 18; ++p) {
    const Picture& a = committed_picture(holder_of(0, p));
    const Picture& b = committed_picture(holder_of(1, p));
    int differ = 0;
    // Within 42 pixels of the shaft: the lever roller of set 1, resting a
    // pixel higher on its raised pivot, may cover the base circle's rim.
    for (int y = kShaftY - 42; y <= kShaftY + 42; ++y)
      for (int x = kShaftX - 42; x <= kShaftX + 42; ++x) {
        const int dx = x - kShaftX;
        const int dy = y - kShaftY;
        if (dx * dx + dy * dy <= 42 * 42 && (a.at(x, y) == kRed || a.at(x, y) == kBlue ||
                                             b.at(x, y) == kRed || b.at(x, y) == kBlue))
          differ += a.at(x, y) != b.at(x, y);
      }
    EXPECT_EQ(differ, 0) << "position " << p;
  }
}

}  // namespace
}  // namespace tessilon::test
