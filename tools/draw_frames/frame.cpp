#include "tools/draw_frames/frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/picture/palette.h"
#include "tools/draw_frames/colours.h"
#include "tools/draw_frames/raster.h"

namespace tessilon::art {
namespace {

constexpr int kPistonShift = 23;  // set 1 stands this far left
constexpr double kEggInset = 7;   // blue cam's blunt side inside the base circle
constexpr double kEggBlend = 50;  // degrees over which it narrows to the lobe

double smoothstep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The blue cam keeps its lobe exactly and draws its resting side in, so the
// red cam shows round it and the blue one reads as an egg.
CamProfile egg(const CamProfile& lobe) {
  const std::size_t n = lobe.radius.size();
  const double rest = *std::min_element(lobe.radius.begin(), lobe.radius.end());
  std::vector<double> gap(n, 1e9);
  for (std::size_t i = 0; i < n; ++i)
    if (lobe.radius[i] > rest + 0.3) gap[i] = 0;
  // Circular distance (in samples) to the lobe, two sweeps each way.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < 2 * n; ++i) gap[i % n] = std::min(gap[i % n], gap[(i + n - 1) % n] + 1);
    for (std::size_t i = 2 * n; i-- > 0;) gap[i % n] = std::min(gap[i % n], gap[(i + 1) % n] + 1);
  }
  CamProfile out = lobe;
  const double per_degree = static_cast<double>(n) / 360.0;
  for (std::size_t i = 0; i < n; ++i)
    out.radius[i] = lobe.radius[i] - kEggInset * smoothstep(gap[i] / (kEggBlend * per_degree));
  return out;
}

std::vector<Vec> placed(const std::vector<Vec>& shape, Vec origin, double angle) {
  std::vector<Vec> out;
  out.reserve(shape.size());
  for (const Vec& p : shape) out.push_back(origin + turn_anticlockwise(p, angle));
  return out;
}

std::vector<Vec> placed(const std::vector<Vec>& shape, const LeverPose& pose) {
  std::vector<Vec> out;
  out.reserve(shape.size());
  for (const Vec& p : shape) out.push_back(pose.place(p));
  return out;
}

// Everything that moves, for one frame.
struct Scene {
  int set = 0;
  int position = 0;
  LeverPose lever;
  Vec rod_shift;    // whole pixels
  int piston_shift = 0;
  int pivot_shift = 0;
  double cam_angle = 0;
};

class Artist {
 public:
  Artist(const Layout& layout, const Cams& cams, const Scene& scene)
      : l_(layout), cams_(cams), s_(scene),
        canvas_(0x2545f491u ^ static_cast<std::uint32_t>(977 * (18 * scene.set + scene.position + 1))) {}

  Picture draw() {
    housing();
    piston();
    cage();
    pivot();
    cams();
    const Mask lever = lever_body();
    canvas_.paint(grown(lever) - lever, kBlack);
    rod();
    paint_lever(lever);
    caged_roller();
    lever_roller();
    Picture picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.palette = frame_palette();
    picture.pixels.assign(canvas_.pixels().begin(), canvas_.pixels().end());
    return picture;
  }

 private:
  // Brown casting along the left edge, holding the piston and pivot bores.
  void housing() {
    const std::vector<Vec> outline{
        {8, 150},   {18, 140},  {166, 140}, {174, 146}, {174, 149}, {168, 152},
        {130, 152}, {130, 244}, {250, 298}, {254, 306}, {254, 484}, {245, 493},
        {17, 493},  {8, 484}};
    const Mask body = polygon(outline);
    canvas_.paint(body, [&](int x, int y) {
      // Light from the upper left, a little darker low down and to the right.
      const double t = 0.78 - 0.0008 * (y - 140) - 0.0007 * (x - 8);
      return canvas_.shade(kHousingBrowns, t, 0.3);
    });
    // Lit rim on the upper left edges, shade on the lower right ones.
    canvas_.paint(body - body.shifted(3, 3), [&](int, int) { return canvas_.shade(kHousingBrowns, 1.0, 0.25); });
    canvas_.paint(body - body.shifted(-3, -3), [&](int, int) { return canvas_.shade(kHousingBrowns, 0.1, 0.25); });
    // Bores: piston (horizontal) and pivot post (upright), drawn pale green.
    canvas_.paint(rectangle(29, 182, 130, 218), std::uint8_t{kDarkRed});
    canvas_.paint(rectangle(31, 184, 130, 216), [&](int, int y) {
      return canvas_.shade(kBoreGreens, 0.9 - 0.025 * std::abs(y - 196), 0.6);
    });
    // Pivot post bore: a chamfered mouth, the wall facing the light bright,
    // the other in shade.
    canvas_.paint(rectangle(136, 140, 154, 153), std::uint8_t{kDarkRed});
    canvas_.paint(rectangle(137, 140, 153, 152), [&](int x, int y) {
      const double t = 0.15 + 0.05 * (x - 137) + (y == 140 ? 0.3 : 0.0);
      return canvas_.shade(kBoreGreens, t, 0.5);
    });
    // Mounting bolts.
    for (const Vec c : {Vec{40, 300}, Vec{40, 455}, Vec{150, 340}, Vec{150, 455}, Vec{225, 455}}) {
      canvas_.paint(disc(c, 11.5), kBlack);  // counterbore
      canvas_.paint(disc(c, 8), [&](int x, int y) {
        const double t = 0.8 - 0.06 * ((x + 0.5 - c.x) + (y + 0.5 - c.y));
        return canvas_.shade(kGreys, t, 0.3);
      });
      canvas_.paint(bar(c + Vec{-5, 5}, c + Vec{5, -5}, 1.0), std::uint8_t{34});
    }
  }

  void piston() {
    const int left = 54 - s_.piston_shift;
    const int right = 162 - s_.piston_shift;
    const bool bright = s_.set == 0 && s_.position >= 7 && s_.position <= 15;
    const std::uint8_t body = bright ? kPistonBright : kPistonCyan;
    const Mask m = rectangle(left, 184, right, 216);
    canvas_.paint(m, [&](int x, int y) {
      const int edge = std::min({y - 184, 216 - y, x - left, right - x});
      if (edge == 0) return std::uint8_t{26};
      if (edge == 1) return canvas_.shade(Ramp{26, 27}, 0.6, 0.6);
      if (edge <= 3) return canvas_.shade(Ramp{27, body}, 0.5, 0.8);
      return body;
    });
    // Ring grooves near the sealed end.
    for (int g : {8, 14}) canvas_.paint(rectangle(left + g, 185, left + g, 215), std::uint8_t{26});
  }

  void cage() {
    const int x0 = 163 - s_.piston_shift;
    const int x1 = 206 - s_.piston_shift;
    const Mask frame = rectangle(x0, 154, x1, 249) - slot();
    canvas_.paint(frame, [&](int x, int) {
      const double t = 0.85 - 0.6 * (x - x0) / static_cast<double>(x1 - x0);
      return canvas_.shade(kCageCyans, t, 0.4);
    });
  }

  Mask slot() const {
    const int x = 181 - s_.piston_shift;
    return rectangle(x, 158, x + 18, 245);
  }

  // Centre height where the caged roller rests: against the lever's
  // underside in set 0, at its stop in set 1.
  Vec caged_centre() const {
    const double x = l_.caged_x - s_.piston_shift;
    if (s_.set == 1) return {x, rest_caged_y()};
    return {x, caged_y(s_.lever)};
  }

  double rest_caged_y() const {
    LeverPose rest = s_.lever;
    rest.pivot = l_.pivot;
    rest.angle = 0;
    return caged_y(rest);
  }

  // Highest centre on the slot's line whose disc stays clear of the lever.
  double caged_y(const LeverPose& pose) const {
    const std::vector<Vec> outline = placed(l_.lever_outline(), pose);
    const double r = l_.caged_radius;
    auto clear = [&](double y) {
      const Vec c{l_.caged_x, y};
      for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec a = outline[i];
        const Vec b = outline[(i + 1) % outline.size()];
        const Vec ab = b - a;
        const double t = std::clamp(dot(c - a, ab) / dot(ab, ab), 0.0, 1.0);
        const Vec near = a + t * ab;
        if (length(c - near) < r) return false;
      }
      return true;
    };
    double hi = 250;  // clear
    double lo = 150;  // inside the lever
    for (int i = 0; i < 50; ++i) {
      const double mid = 0.5 * (lo + hi);
      if (clear(mid)) {
        hi = mid;
      } else {
        lo = mid;
      }
    }
    return hi;
  }

  void caged_roller() {
    draw_roller(caged_centre(), l_.caged_radius, 9, kCamBlue, 0.0);
  }

  Vec ball_centre() const { return {145, 125.0 - s_.pivot_shift}; }

  void pivot() {
    const Vec ball = ball_centre();
    const int bottom = 151 - s_.pivot_shift;
    canvas_.paint(rectangle(141, static_cast<int>(ball.y), 149, bottom), [&](int x, int) {
      const double t = 0.9 - 0.12 * std::abs(x - 143.5);
      return canvas_.shade(kPivotGreens, t, 0.4);
    });
    // The post's shadow on the bore wall away from the light.
    canvas_.paint(rectangle(150, 141, 150, bottom), std::uint8_t{kBoreGreens[0]});
    pivot_ball();
  }

  void pivot_ball() {
    const Vec ball = ball_centre();
    canvas_.paint(disc(ball, 10), [&](int x, int y) {
      const Vec d{(x + 0.5 - ball.x) / 10, (y + 0.5 - ball.y) / 10};
      const double t = 1.0 - 0.55 * length(d - Vec{-0.35, -0.35});
      return canvas_.shade(kPivotGreens, t, 0.35);
    });
  }

  void cams() {
    const std::vector<Vec> red = cams_.red.outline();
    const std::vector<Vec> blue = cams_.blue.outline();
    canvas_.paint(polygon(placed(red, l_.shaft, s_.cam_angle)), kCamRed);
    canvas_.paint(polygon(placed(blue, l_.shaft, s_.cam_angle)), kCamBlue);
    canvas_.paint(disc(l_.shaft, 8), [&](int x, int y) {
      const double t = 0.8 - 0.05 * ((x + 0.5 - l_.shaft.x) + (y + 0.5 - l_.shaft.y));
      return canvas_.shade(kGreys, t, 0.3);
    });
    // Key, turning with the shaft.
    const Vec key = l_.shaft + turn_anticlockwise(Vec{0, 8}, s_.cam_angle);
    canvas_.paint(disc(key, 2.5), kBlack);
  }

  void rod() {
    const Vec axis = unit(l_.rod_axis);
    const Vec across{-axis.y, axis.x};
    const Vec top = l_.toe + l_.toe_radius * axis + s_.rod_shift;
    const Vec bottom = top + 340.0 * axis;
    const double half = 11.5;
    canvas_.paint(bar(top + 5.0 * axis, bottom, half), [&](int x, int y) {
      const Vec p{x + 0.5, y + 0.5};
      const double u = dot(p - top, across) / half;  // -1 … 1 across the rod
      if (u < -0.86 || u > 0.86) return std::uint8_t{cube_entry(1, 3, 2)};
      const double t = 0.98 - 0.45 * (u - 0.35) * (u - 0.35);  // lit on the left
      return canvas_.shade(kRodGreens, t, 0.45);
    });
    // Collet grooves under the pad.
    for (double g : {16.0, 22.0})
      canvas_.paint(bar(top + g * axis, top + (g + 1.2) * axis, half), std::uint8_t{cube_entry(1, 3, 2)});
    // The pad: a red cap on the rod's end.
    canvas_.paint(bar(top, top + 8.0 * axis, 15), kCamRed);
  }

  // The lever's casting: beam, boss cupped over the ball, rounded toe.
  Mask lever_body() const {
    const LeverPose& pose = s_.lever;
    const Vec p = l_.pivot;
    const std::vector<Vec> below{p + Vec{-30, l_.boss_cut}, p + Vec{30, l_.boss_cut}, p + Vec{30, 40},
                                 p + Vec{-30, 40}};
    const Mask boss = disc(pose.pivot, l_.boss_radius) - polygon(placed(below, pose));
    return polygon(placed(l_.lever_outline(), pose)) | boss | disc(pose.place(l_.toe), l_.toe_radius);
  }

  void paint_lever(const Mask& body) {
    const std::vector<Vec> top = l_.lever_top();
    const std::vector<Vec> bottom = l_.lever_bottom();
    const LeverPose& pose = s_.lever;
    // Light falls from the upper left: the top face bright, the underside in
    // orange shade, a lit rim on the upper left edges and a dark one opposite.
    canvas_.paint(body, [&](int x, int y) {
      const Vec q = l_.pivot + turn_anticlockwise(Vec{x + 0.5, y + 0.5} - pose.pivot, -pose.angle);
      const double y_top = height_at(top, q.x);
      const double y_bottom = height_at(bottom, q.x);
      const double f = std::clamp((q.y - y_top) / (y_bottom - y_top), 0.0, 1.0);
      return canvas_.shade(kLeverAmber, 0.95 - 0.6 * f, 0.25);
    });
    canvas_.paint(body - body.shifted(2, 2), kAmber);
    canvas_.paint(body - body.shifted(-2, -2), kOrange);
    // A shallow recess cast into the beam between its flanges: its upper
    // left wall in shade, the lower right one catching the light.
    const Mask beam = polygon(placed(l_.lever_outline(), pose));
    Mask web = beam;
    for (const Vec d : {Vec{4, 0}, Vec{-4, 0}, Vec{0, 4}, Vec{0, -4}, Vec{3, 3}, Vec{-3, 3}, Vec{3, -3}, Vec{-3, -3}})
      web &= body.shifted(static_cast<int>(d.x), static_cast<int>(d.y));
    web -= disc(pose.pivot, l_.boss_radius + 3);
    web -= disc(pose.place(l_.roller()), l_.roller_radius + 2);
    canvas_.paint(web, [&](int, int) { return canvas_.shade(kLeverAmber, 0.35, 0.2); });
    canvas_.paint(web - web.shifted(1, 1), kOrange);
    canvas_.paint(web - web.shifted(-1, -1), kAmber);
    // Socket liner over the ball, turning with the lever.
    canvas_.paint(arc(pose.pivot, 9.5, 13.5, degrees(-12) + pose.angle, degrees(204)), kCamRed);
    pivot_ball();
  }

  // Height of a polyline (x increasing or decreasing) at x, held level past
  // its ends.
  static double height_at(const std::vector<Vec>& line, double x) {
    std::vector<Vec> pts = line;
    if (pts.front().x > pts.back().x) std::reverse(pts.begin(), pts.end());
    if (x <= pts.front().x) return pts.front().y;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
      if (x <= pts[i + 1].x) return pts[i].y + (x - pts[i].x) * (pts[i + 1].y - pts[i].y) / (pts[i + 1].x - pts[i].x);
    return pts.back().y;
  }

  static Mask grown(const Mask& m) {
    return m | m.shifted(1, 0) | m.shifted(-1, 0) | m.shifted(0, 1) | m.shifted(0, -1);
  }

  void lever_roller() {
    const Vec c = s_.lever.place(l_.roller());
    canvas_.paint(arc(c, l_.roller_radius - 2, l_.roller_radius + 4, degrees(-55), degrees(80)), kCamBlue);
    // The needle cage turns on with the cam; 18 steps make whole needle pitches.
    const double spin = -degrees(6.0 * 360.0 / (13 * 18)) * s_.position;
    draw_roller(c, l_.roller_radius, 13, std::uint8_t{0}, spin);
  }

  // A ring on needle rollers around a hub (or a blue pin when `pin` is set).
  void draw_roller(Vec c, double r, int needles, std::uint8_t pin, double spin) {
    canvas_.paint(disc(c, r), [&](int x, int y) {
      const Vec d{(x + 0.5 - c.x) / r, (y + 0.5 - c.y) / r};
      const double t = 0.95 - 0.6 * length(d - Vec{-0.3, -0.3}) * 0.8;
      return canvas_.shade(kRollerGreens, t, 0.4);
    });
    const double race = r * 0.68;
    canvas_.paint(disc(c, race), kBlack);
    const double needle = r * 0.13;
    for (int i = 0; i < needles; ++i) {
      const Vec at = c + (race - needle - 0.6) * direction(spin + 2 * kPi * i / needles);
      canvas_.paint(disc(at, needle), kCamRed);
    }
    const double hub = race - 2 * needle - 1.2;
    if (pin != 0) {
      canvas_.paint(disc(c, hub), pin);
    } else {
      canvas_.paint(disc(c, hub), [&](int x, int y) {
        const double t = 0.8 - 0.08 * ((x + 0.5 - c.x) + (y + 0.5 - c.y));
        return canvas_.shade(kRollerGreens, t, 0.3);
      });
      canvas_.paint(disc(c, 2.5), std::uint8_t{cube_entry(1, 3, 2)});
    }
  }


  const Layout& l_;
  const Cams& cams_;
  const Scene& s_;
  Canvas canvas_;
};

}  // namespace

Cams make_cams(const Layout& layout) { return {cam_for_set(layout, 0), egg(cam_for_set(layout, 1))}; }

Picture draw_frame(const Layout& layout, const Cams& cams, int set, int position) {
  Scene scene;
  scene.set = set;
  scene.position = position;
  const int travel = kRodTravel[static_cast<std::size_t>(set)][static_cast<std::size_t>(position)];
  scene.lever = lever_pose(layout, set, travel);
  const Vec axis = unit(layout.rod_axis);
  scene.rod_shift = {std::round(travel * axis.x / axis.y), static_cast<double>(travel)};
  scene.piston_shift = set == 1 ? kPistonShift : 0;
  scene.pivot_shift = set == 1 ? static_cast<int>(layout.pivot_rise) : 0;
  scene.cam_angle = cam_angle(position);
  return Artist(layout, cams, scene).draw();
}

}  // namespace tessilon::art
