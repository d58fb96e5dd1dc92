#include "tools/draw_frames/geometry.h"

namespace tessilon::art {
namespace {

double sin_series(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 9; ++n) {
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

double angle_of(Vec v) {
  // Anticlockwise on screen means the usual maths angle of (x, -y).
  const double x = v.x;
  const double y = -v.y;
  if (x == 0 && y == 0) return 0;
  double lo = -kPi;
  double hi = kPi;
  // The cross product of direction(a) and (x, y) changes sign once within
  // (angle - pi, angle]; bisect on the half turn that holds the answer.
  const double r = std::sqrt(x * x + y * y);
  const double ux = x / r;
  const double uy = y / r;
  // Start from the half plane: y >= 0 gives [0, pi], else (-pi, 0).
  if (uy >= 0) {
    lo = 0;
    hi = kPi;
  } else {
    lo = -kPi;
    hi = 0;
  }
  // On the chosen half turn cos falls monotonically when y >= 0 and rises
  // when y < 0.
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double c = cosine(mid);
    const bool past = uy >= 0 ? (c < ux) : (c > ux);
    if (past) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return 0.5 * (lo + hi);
}

}  // namespace tessilon::art
