// Plane geometry for the drawing, in screen pixels (x right, y down).
// Only +, -, *, / and sqrt touch the numbers, all of them correctly rounded
// in IEEE arithmetic, so every build computes the same pixels.
#pragma once

#include <cmath>

namespace tessilon::art {

inline constexpr double kPi = 3.14159265358979323846;

struct Vec {
  double x = 0;
  double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double length(Vec a) { return std::sqrt(dot(a, a)); }
inline Vec unit(Vec v) { return (1.0 / length(v)) * v; }

// Sine and cosine by a fixed Taylor series after reducing to |x| <= pi/4:
// the same bits on every machine, unlike the maths library.
double sine(double radians);
double cosine(double radians);

inline double degrees(double d) { return d * kPi / 180.0; }

// Turns `v` by `radians` anticlockwise as seen on the screen.
inline Vec turn_anticlockwise(Vec v, double radians) {
  const double c = cosine(radians);
  const double s = sine(radians);
  return {c * v.x + s * v.y, -s * v.x + c * v.y};
}

// Unit vector at `radians` anticlockwise on the screen from +x.
inline Vec direction(double radians) { return {cosine(radians), -sine(radians)}; }

}  // namespace tessilon::art
