/*
 * Computes sine and cosine without the maths library. reduce splits the angle into whole quarter
 * turns and a remainder within pi/4. Nine-term Taylor series are then taken of that remainder,
 * swapped and negated according to the quarter.
 */
#include "tools/draw_frames/geometry.h"

namespace tessilon::art {
namespace {

double sin_series(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 9; ++n) {
    // Each term is the previous one times -x²/((2n)(2n+1)), so the last one added is x^19/19!.
    term = -term * x2 / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double cos_series(double x) {
  const double x2 = x * x;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n <= 9; ++n) {
    term = -term * x2 / static_cast<double>((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

// Quarter turns and remainder in [-pi/4, pi/4].
void reduce(double x, int& quarter, double& rest) {
  const double q = x / (kPi / 2);
  const double k = std::floor(q + 0.5);
  rest = x - k * (kPi / 2);
  // The mask with 3 maps negative turn counts into 0..3, so k = -1 gives quarter 3, the same as k
  // = 3.
  quarter = static_cast<int>(static_cast<long long>(k) & 3);
}

}  // namespace

double sine(double radians) {
  int quarter = 0;
  double rest = 0;
  reduce(radians, quarter, rest);
  switch (quarter) {
    case 0: return sin_series(rest);
    case 1: return cos_series(rest);
    case 2: return -sin_series(rest);
    default: return -cos_series(rest);
  }
}

double cosine(double radians) {
  int quarter = 0;
  double rest = 0;
  reduce(radians, quarter, rest);
  switch (quarter) {
    case 0: return cos_series(rest);
    case 1: return -sin_series(rest);
    case 2: return -cos_series(rest);
    default: return sin_series(rest);
  }
}

}  // namespace tessilon::art
