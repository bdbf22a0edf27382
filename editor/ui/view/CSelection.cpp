/*
 * Keeps the view's selection as a list of shape pointers into the document's model, in the order
 * they were added; it does not own them. Edits either go through ProjectDocument::ChangeModel with
 * a snapshot, so each is one undo step, or hand over to the document's own delete, ordering and
 * dialog calls. The document's hints may clear the list while such a call runs. The document
 * arrives with the view's initial update and must be set before any call that reaches the model;
 * drawing and handle hit tests need only the view mapping.
 */
#include "editor/ui/view/CSelection.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "editor/document/ProjectDocument.h"
#include "editor/model/CStructure.h"
#include "editor/model/Point3.h"
#include "editor/model/StorableShapes.h"
#include "platform/error/TextError.h"

namespace quor {

CSelection::CSelection(const ViewMapping& view) : m_view(view) {}

ProjectDocument& CSelection::Document() const {
  assert(m_document != nullptr && "the view's initial update gives the selection its document");
  return *m_document;
}

void CSelection::Draw(DrawContext& dc, int nodeDisplay) const {
  for (const CShape* object : m_objects) {
    // 1 draws node squares; any other value draws corner handles.
    if (nodeDisplay == 1) {
      object->DrawNodes(m_view, dc, nullptr);
    } else {
      object->DrawHandles(m_view, dc);
    }
  }
}

void CSelection::SelectAll() {
  // Cleared first, since the collected shapes go straight into the list, past Add's duplicate
  // check.
  Clear();
  Document().GetModel().CollectShapes(nullptr, m_objects);
}

void CSelection::Add(CShape& object) {
  // A linear search keeps the list free of duplicates.
  if (!Contains(&object)) m_objects.push_back(&object);
}

void CSelection::SelectInRect(const DoubleRect& rect) {
  std::vector<CShape*> inside;
  // Collected into a separate list and added one by one, so shapes already selected are not listed
  // twice.
  Document().GetModel().CollectShapes(&rect, inside);
  for (CShape* object : inside) Add(*object);
}

bool CSelection::Contains(const CShape* object) const {
  return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

int CSelection::GetType() const {
  // Throws when empty. Otherwise it returns the shared type, or kMixed when any shape differs; a
  // polygon and a via give kMixed.
  if (m_objects.empty()) throw TextError("Nothing is selected");
  const int type = m_objects.front()->GetType();
  const bool mixed = std::any_of(m_objects.begin(), m_objects.end(),
                                 [type](const CShape* object) { return object->GetType() != type; });
  return mixed ? kMixed : type;
}

int CSelection::GetConductorIndex() const {
  if (m_objects.empty()) throw TextError("Nothing is selected");
  std::optional<std::uint32_t> common;
  // Every selected shape must be a polygon, or it throws. The result is their common index, or -1
  // at the first index that differs from the first polygon's: indices 2, 2, 5 give -1.
  for (const CShape* object : m_objects) {
    const auto* polygon = dynamic_cast<const CConductorPolygon*>(object);
    if (polygon == nullptr) throw TextError("Error: polygon is not selected");
    if (!common) common = polygon->conductorIndex;
    if (polygon->conductorIndex != *common) return -1;
  }
  return static_cast<int>(*common);
}

void CSelection::SetConductorIndex(std::uint32_t index) {
  // One undo step for all the shapes. ViewCore does nothing on this hint, so the selection
  // survives.
  Document().ChangeModel(ProjectDocument::Snapshot::Take, ProjectDocument::Delivery::ViewsOnly,
                         [&]() -> Hint {
                           for (CShape* object : m_objects) {
                             // Only polygons carry an index.
                             if (auto* polygon = dynamic_cast<CConductorPolygon*>(object)) {
                               polygon->conductorIndex = index;
                             }
                           }
                           return UpdateHint::HintConductorIndex;
                         });
}

void CSelection::Offset(const Point3& delta) {
  const auto offset = [&](CShape& shape) { shape.Offset(delta); };
  const auto stays = [&](const CShape* object) { return StaysStorable(*object, offset); };
  // All or nothing: each shape is first checked against the same offset. If any one fails, nothing
  // moves and no undo step is filed.
  if (!std::all_of(m_objects.begin(), m_objects.end(), stays)) return;
  Document().ChangeModel(ProjectDocument::Snapshot::Take, ProjectDocument::Delivery::ViewsOnly,
                         [&]() -> Hint {
                           for (CShape* object : m_objects) object->Offset(delta);
                           return UpdateHint::HintSelectionMoved;
                         });
}

void CSelection::Delete() {
  if (m_objects.empty()) return;
  // The document's hint empties this list while the operation still runs.
  const std::vector<CShape*> objects = m_objects;
  // Several shapes go to the document in one call; a single via or polygon uses the document's
  // call for its kind.
  if (objects.size() > 1) {
    Document().DeleteObjects(objects);
    return;
  }
  CShape* object = objects.front();
  if (auto* via = dynamic_cast<CVia*>(object)) {
    Document().DeleteVia(*via);
  } else if (auto* polygon = dynamic_cast<CConductorPolygon*>(object)) {
    Document().RemoveObjectAt(polygon->GetZ(), *polygon);
  }
}

std::vector<std::unique_ptr<CShape>> CSelection::GetCloneArray() const {
  std::vector<std::unique_ptr<CShape>> clones;
  clones.reserve(m_objects.size());
  // Deep copies that the caller owns, in selection order.
  for (const CShape* object : m_objects) clones.push_back(object->Clone());
  return clones;
}

DoubleRect CSelection::GetBounds() const {
  if (m_objects.empty()) return {};
  DoubleRect bounds = m_objects.front()->GetBBox();
  // Boxes are normalised before the union, so a box stored with reversed corners still counts.
  bounds.Normalize();
  for (auto object = m_objects.begin() + 1; object != m_objects.end(); ++object) {
    DoubleRect box = (*object)->GetBBox();
    box.Normalize();
    bounds.Union(box);
  }
  return bounds;
}

void CSelection::BringToFront() {
  // Only the first selected shape changes its place in the drawing order.
  if (!m_objects.empty()) Document().BringToFront(*m_objects.front());
}

void CSelection::SendToBack() {
  if (!m_objects.empty()) Document().SendToBack(*m_objects.front());
}

CShape* CSelection::HitTestHandle(const Point3& point, int& handle, double tolerance, double distance) const {
  // Handles are offered only when exactly one polygon is selected. A miss comes back as -1, and
  // `handle` is written only on a hit.
  if (m_objects.size() != 1) return nullptr;
  CShape* object = m_objects.front();
  if (object->GetType() != CShape::kConductorPolygon) return nullptr;
  const int hit = object->HitTestHandle(point, tolerance, distance);
  if (hit == -1) return nullptr;
  handle = hit;
  return object;
}

void CSelection::EditPolygonProperties(
    const std::function<void(CConductorPolygon& polygon, double z)>& dialog) const {
  // Only the first shape is looked at; the dialog gets it with its z.
  if (m_objects.empty() || m_objects.front()->GetType() != CShape::kConductorPolygon) return;
  CShape& first = *m_objects.front();
  dialog(static_cast<CConductorPolygon&>(first), first.GetZ());
}

void CSelection::EditViaProperties() {
  if (m_objects.empty()) return;
  if (auto* via = dynamic_cast<CVia*>(m_objects.front())) Document().EditViaProperties(*via);
}

void CSelection::RecalcBounds() {
  for (CShape* object : m_objects) {
    // Only polylines recompute their bounds; other shapes are passed over.
    if (auto* polyline = dynamic_cast<CPolyline*>(object)) polyline->RecalcBounds();
  }
}

}  // namespace quor
