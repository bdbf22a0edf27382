#include "solver/tessmor/MaxwellMatrixCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "solver/tessmor/SquareMatrix.h"

namespace quor::solver {

namespace {

// The system is solved in single precision: entries carry errors of a few
// float epsilons of the largest one even where the mesh gives no asymmetry.
constexpr double kFloatNoise = 1e-4;
// The asymmetry measures the error of one entry; a bound set at a multiple of
// it leaves room for entries whose error happens to be larger.
constexpr double kNoiseMargin = 4.0;

}  // namespace

double MaxwellMatrixNoise(const SquareMatrix& b) {
  double asymmetry = 0.0;
  double largest = 0.0;
  for (std::int32_t i = 0; i < b.Size(); ++i) {
    largest = std::max(largest, std::abs(b(i, i)));
    for (std::int32_t j = 0; j < i; ++j) asymmetry = std::max(asymmetry, std::abs(b(i, j) - b(j, i)));
  }
  return std::max(kNoiseMargin * asymmetry, kFloatNoise * largest);
}

bool IsPhysicalMaxwellMatrix(const SquareMatrix& b) {
  const double noise = MaxwellMatrixNoise(b);
  for (std::int32_t i = 0; i < b.Size(); ++i) {
    if (!(b(i, i) > 0.0)) return false;
    double rowSum = 0.0;
    for (std::int32_t j = 0; j < b.Size(); ++j) {
      rowSum += b(i, j);
      if (j != i && b(i, j) > noise) return false;
    }
    if (rowSum < -noise) return false;
  }
  return true;
}

}  // namespace quor::solver
