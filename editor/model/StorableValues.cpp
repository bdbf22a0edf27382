/*
 * Predicates for storable values: finite numbers, points and vias built from them, positive sizes,
 * and strictly rising layer heights.
 */
#include "editor/model/StorableValues.h"

#include <cmath>

namespace quor {

bool IsStorableNumber(double value) {
  return std::isfinite(value);
}

bool IsStorablePoint(const Point3& point) {
  return IsStorableNumber(point.x) && IsStorableNumber(point.y) && IsStorableNumber(point.z);
}

bool IsStorableVia(double radius, double x, double y) {
  return IsStorableNumber(radius) && IsStorableNumber(x) && IsStorableNumber(y);
}

bool IsStorableSize(double value) {
  return IsStorableNumber(value) && value > 0.0;
}

bool IsStorableLayerOrder(double lowerZ, double upperZ) {
  // Equal heights, or a NaN on either side, fail.
  return lowerZ < upperZ;
}

}  // namespace quor
