// Whether a shape holds only numbers a project file stores, now or after an
// edit: moves and resizes that would take a coordinate beyond a double are
// refused before they change anything.
#pragma once

#include <functional>

namespace quor {

class CShape;

// Every node of a polygon; a via's centre and radius.
bool IsStorableShape(const CShape& shape);

// The same for a copy of the shape after the edit; the shape is left alone.
bool StaysStorable(const CShape& shape, const std::function<void(CShape& copy)>& edit);

}  // namespace quor
