/*
 * Decides by the shape's dynamic type what must be finite: a via's radius and centre, every node
 * of a polyline; a shape of any other type passes.
 */
#include "editor/model/StorableShapes.h"

#include <algorithm>
#include <memory>

#include "editor/model/CPolyline.h"
#include "editor/model/CVia.h"
#include "editor/model/StorableValues.h"

namespace quor {

bool IsStorableShape(const CShape& shape) {
  if (const auto* via = dynamic_cast<const CVia*>(&shape)) {
    return IsStorableVia(via->GetRadius(), via->GetX(), via->GetY());
  }
  const auto* polyline = dynamic_cast<const CPolyline*>(&shape);
  if (polyline == nullptr) return true;
  const Point3List& nodes = polyline->GetNodes();
  // An empty node list passes, since all_of over no elements is true.
  return std::all_of(nodes.begin(), nodes.end(), [](const Point3& node) { return IsStorablePoint(node); });
}

bool StaysStorable(const CShape& shape, const std::function<void(CShape& copy)>& edit) {
  const std::unique_ptr<CShape> copy = shape.Clone();
  edit(*copy);
  return IsStorableShape(*copy);
}

}  // namespace quor
