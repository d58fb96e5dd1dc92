// How the mechanism moves: the rod's travel over a turn of the cams, the
// lever's swing that follows from it, and the cam outlines that produce that
// swing at the lever roller. Everything is derived from the travel tables.
#pragma once

#include <array>
#include <vector>

#include "tools/draw_frames/geometry.h"

namespace tessilon::art {

inline constexpr int kPositions = 18;
inline constexpr int kSets = 2;
inline constexpr double kStepDegrees = 20.0;

// Pixels the top of the rod stands below its rest height, per set and
// position.
inline constexpr std::array<std::array<int, kPositions>, kSets> kRodTravel{{
    {6, 27, 50, 56, 49, 24, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 20, 35, 34, 20, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

// Fixed points of the drawing in the resting pose of frame set 0.
struct Layout {
  Vec shaft{250, 105};
  double base_radius = 44;     // both cams' base circle
  double roller_radius = 19;   // lever roller
  Vec pivot{145, 125};         // pivot ball centre, set 0
  double pivot_rise = 2;       // set 1 stands this much higher
  Vec toe{383, 190};           // centre of the lever's rounded toe
  double toe_radius = 8;
  // The rod stands square to the line from pivot to toe, so the toe pushes
  // it straight along its axis.
  Vec rod_axis{-65, 238};      // downwards along the rod, not normalised
  Vec roller() const { return {shaft.x, shaft.y + base_radius + roller_radius}; }

  // The lever at rest: a bent cast beam of straight edges, from a boss
  // round the pivot ball down under the cams (clear of the largest lobe) and
  // out to the toe. Top edge left to right, then bottom edge right to left.
  std::vector<Vec> lever_top() const { return {{150, 107}, {213, 170}, {toe.x, toe.y - toe_radius}}; }
  std::vector<Vec> lever_bottom() const { return {{toe.x, toe.y + toe_radius}, {206, 200}, {148, 138}}; }
  std::vector<Vec> lever_outline() const;  // both edges, the bend rounded
  double boss_radius = 19;     // round the pivot ball, cut off below it
  double boss_cut = 8;         // how far below the ball's centre the cut runs
  double caged_radius = 9;
  double caged_x = 190.5;      // set 0; the cage carries it 23 pixels left in set 1
};

// Smooth periodic travel between the table's positions (monotone cubic, so
// it never dips below the rest height nor overshoots a peak).
double travel_at(int set, double position);

// The lever as a rigid body: turned by `angle` (anticlockwise on the screen)
// about the set's pivot, from the resting pose of set 0 in `layout` (which
// outlives the pose).
struct LeverPose {
  const Layout* layout = nullptr;
  Vec pivot;
  double angle = 0;
  Vec place(Vec rest_point) const;  // where a point of the lever stands now
};

// The pose whose toe rests on the rod pad pushed down by `travel` pixels.
LeverPose lever_pose(const Layout& layout, int set, double travel);

// A cam outline in the cam's own frame (angle 0 = as drawn at position 0):
// radius per equal angular step, anticlockwise from +x.
struct CamProfile {
  std::vector<double> radius;
  std::vector<Vec> outline() const;
};

// The outline that keeps the lever roller of frame set `set` touching the cam
// at every angle of the turn.
CamProfile cam_for_set(const Layout& layout, int set);

// Cam angle at a position: anticlockwise on the screen as the position rises.
inline double cam_angle(int position) { return degrees(kStepDegrees * position); }

}  // namespace tessilon::art
