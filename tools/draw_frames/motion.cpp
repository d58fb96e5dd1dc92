#include "tools/draw_frames/motion.h"

#include <algorithm>
#include <cmath>

namespace tessilon::art {
namespace {

// Fritsch-Carlson slope at a knot from the neighbouring secants.
double knot_slope(double before, double after) {
  if (before * after <= 0) return 0;
  return 2.0 / (1.0 / before + 1.0 / after);
}

double value(int set, int position) {
  return kRodTravel[set][static_cast<std::size_t>(((position % kPositions) + kPositions) % kPositions)];
}

constexpr int kSamples = 18 * 80;  // per turn; the 18 positions are samples

}  // namespace

double travel_at(int set, double position) {
  const double turns = std::floor(position / kPositions);
  const double p = position - turns * kPositions;
  const int k = std::min(static_cast<int>(std::floor(p)), kPositions - 1);
  const double t = p - k;
  const double y0 = value(set, k);
  const double y1 = value(set, k + 1);
  const double m0 = knot_slope(y0 - value(set, k - 1), y1 - y0);
  const double m1 = knot_slope(y1 - y0, value(set, k + 2) - y1);
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * y1 +
         (t3 - t2) * m1;
}

Vec LeverPose::place(Vec rest_point) const {
  // The rest pose turns about the set-0 pivot; the set's pivot carries it.
  return pivot + turn_anticlockwise(rest_point - layout->pivot, angle);
}

LeverPose lever_pose(const Layout& layout, int set, double travel) {
  const Vec axis = unit(layout.rod_axis);
  const double along = travel / axis.y;  // vertical travel -> along the rod
  LeverPose pose;
  pose.layout = &layout;
  pose.pivot = layout.pivot - Vec{0, layout.pivot_rise * set};
  // Toe centre's progress down the rod axis rises as the lever turns
  // clockwise (negative angle); bisect for the wanted progress.
  double lo = -0.6;
  double hi = 0.3;
  for (int i = 0; i < 80; ++i) {
    pose.angle = 0.5 * (lo + hi);
    const double progress = dot(pose.place(layout.toe) - layout.toe, axis);
    if (progress > along) {
      lo = pose.angle;
    } else {
      hi = pose.angle;
    }
  }
  pose.angle = 0.5 * (lo + hi);
  return pose;
}

namespace {

// The polyline with each inner corner replaced by a quadratic curve that
// leaves and rejoins the edges `reach` pixels from the corner.
std::vector<Vec> rounded(const std::vector<Vec>& line, double reach) {
  std::vector<Vec> out{line.front()};
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    const Vec corner = line[i];
    const Vec in = corner - reach * unit(corner - line[i - 1]);
    const Vec out_point = corner + reach * unit(line[i + 1] - corner);
    for (int k = 0; k <= 6; ++k) {
      const double t = k / 6.0;
      out.push_back((1 - t) * (1 - t) * in + 2 * t * (1 - t) * corner + t * t * out_point);
    }
  }
  out.push_back(line.back());
  return out;
}

}  // namespace

std::vector<Vec> Layout::lever_outline() const {
  std::vector<Vec> points = rounded(lever_top(), 12);
  for (const Vec& p : rounded(lever_bottom(), 16)) points.push_back(p);
  return points;
}

std::vector<Vec> CamProfile::outline() const {
  std::vector<Vec> points;
  const std::size_t n = radius.size();
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double a = 2 * kPi * static_cast<double>(i) / static_cast<double>(n);
    points.push_back(radius[i] * direction(a));
  }
  return points;
}

CamProfile cam_for_set(const Layout& layout, int set) {
  // Roller centres seen from the turning cam.
  std::vector<Vec> centres;
  centres.reserve(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double position = static_cast<double>(i) * kPositions / kSamples;
    const LeverPose pose = lever_pose(layout, set, travel_at(set, position));
    const Vec world = pose.place(layout.roller()) - layout.shaft;
    centres.push_back(turn_anticlockwise(world, -degrees(kStepDegrees * position)));
  }
  // Along each ray from the shaft, the cam ends where the first roller
  // position begins: the inner envelope of the roller's path.
  CamProfile cam;
  cam.radius.assign(kSamples, 4 * layout.base_radius);
  const double r = layout.roller_radius;
  for (int j = 0; j < kSamples; ++j) {
    const Vec u = direction(2 * kPi * j / kSamples);
    double best = cam.radius[static_cast<std::size_t>(j)];
    for (const Vec& c : centres) {
      const double along = dot(c, u);
      if (along <= 0) continue;
      const double off2 = dot(c, c) - along * along;
      if (off2 > r * r) continue;
      best = std::min(best, along - std::sqrt(r * r - off2));
    }
    cam.radius[static_cast<std::size_t>(j)] = best;
  }
  return cam;
}

}  // namespace tessilon::art
