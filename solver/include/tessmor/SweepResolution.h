// The Y-parameter file writes each frequency of the sweep in the "%.5e" form:
// six significant digits. A step finer than the last of them would write
// points that repeat one frequency, which a reader of the file refuses.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Whether the sweep's points, start + (stop - start) i / steps, all show as
// different frequencies. One point (no steps, or start equal to stop) always
// does. Expects finite frequencies of one sign.
inline bool SweepStepIsShown(double start, double stop, std::int32_t steps) {
  if (steps <= 0 || start == stop) return true;
  const double step = std::abs(stop - start) / steps;
  // Two neighbours with the coarsest last digit: the largest point and the
  // one before it. Where they differ in exponent, the largest stands alone.
  const double neighbour = std::max(std::abs(start), std::abs(stop)) - step;
  if (neighbour <= 0.0) return true;
  // The exponent "%.5e" shows for it, after rounding to six digits
  // (9.999996 shows as 1.00000e+01).
  double exponent = std::floor(std::log10(neighbour));
  const double digits = std::round(neighbour / std::pow(10.0, exponent) * 1e5);
  if (digits >= 1e6) exponent += 1.0;
  if (digits < 1e5) exponent -= 1.0;
  // A step a rounding error short of the last digit still moves it.
  constexpr double kRoundingSlack = 1.0 - 1e-9;
  return step >= std::pow(10.0, exponent - 5.0) * kRoundingSlack;
}
