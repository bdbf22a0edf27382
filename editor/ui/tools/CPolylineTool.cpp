/*
 * Draws a new conductor polygon node by node: the first press adds an empty polygon to the
 * document at the active layer's height, each release appends a node, and moves with the button
 * held draw a rubber-band segment and marker in XOR, so drawing the same figure again erases it.
 * The tool keeps a raw pointer into the model and a record of the nodes it placed (their count and
 * the last one). Every input handler first compares that record with the model and goes back to
 * idle if a command removed or changed the polygon. A release on the first node or the close key
 * closes the polygon; cancelling removes a polygon of fewer than two nodes.
 */
#include "editor/ui/tools/CPolylineTool.h"

#include <cmath>

#include "editor/document/ProjectDocument.h"
#include "editor/model/CConductorPolygon.h"
#include "editor/ui/CursorArt.h"
#include "editor/ui/tools/ModelShapes.h"
#include "editor/ui/tools/ToolPoints.h"
#include "editor/ui/tools/ToolView.h"
#include "editor/ui/tools/XorFigures.h"
#include "editor/ui/view/MouseFlags.h"
#include "editor/ui/view/ViewCore.h"

namespace quor {

namespace {

// How near the first node the pointer must come to close the polygon.
constexpr double kClosePixels = 4.0;
// Compared with the virtual-key code, which for a letter key is its upper-case character.
constexpr unsigned kCloseKey = 'C';

// Needs a non-empty node list; each caller gets here only after a node-count check, directly or
// through nearFirst.
const Point3& FirstNode(const CConductorPolygon& polygon) {
  return *polygon.GetNodes().begin();
}

// Walks the whole list to reach its last node; an empty list gives a default-constructed Point3.
Point3 LastNode(const CConductorPolygon& polygon) {
  Point3 last;
  for (const Point3& node : polygon.GetNodes()) last = node;
  return last;
}

int NodeCount(const CConductorPolygon& polygon) {
  return static_cast<int>(polygon.GetNodes().GetCount());
}

}  // namespace

CPolylineTool::CPolylineTool() : cursor(cursor::kPolyline), closeCursor(cursor::kPolylineClose) {}

// Forgets the polygon without touching the model, so whatever was drawn stays in the document as
// it is.
void CPolylineTool::Reset() {
  polygon = nullptr;
  state = State::Idle;
  nearFirst = false;
}

// The pointer may refer to a shape that an undo or a delete has taken away, so the layer at
// polygonZ is asked whether it still holds that shape before anything dereferences it.
bool CPolylineTool::IsPolygonAlive(const ViewCore& core) const {
  const ProjectDocument* document = core.GetDocument();
  return polygon != nullptr && document != nullptr &&
         LayerHoldsShape(document->GetModel(), polygonZ, polygon);
}

// With 0 or 1 node, Cancel would remove the polygon, so an outside change must wait until the
// drawing has ended.
bool CPolylineTool::EndsDrawingBeforeChange(ToolView& view) const {
  ViewCore& core = view.Core();
  if (state != State::Drawing || !IsPolygonAlive(core)) return false;
  // A command on the selection may change the polygon being drawn.
  return NodeCount(*polygon) < 2 || core.IsSelected(polygon);
}

// Lets a click-drawn polyline that is still alive and neither tiny nor selected survive a model
// change made by something other than this tool.
bool CPolylineTool::GoesOnThroughChange(ToolView& view) const {
  return state == State::Drawing && IsPolygonAlive(view.Core()) && !EndsDrawingBeforeChange(view);
}

// The polygon counts as untouched when it is alive, holds exactly placedCount nodes and, if it has
// any, ends in placedLast. For example, 3 placed nodes but 2 in the model means an edit took one
// away, so drawing stops. Any other result resets to Idle without touching the model.
void CPolylineTool::EndIfChangedElsewhere(ToolView& view) {
  if (state != State::Drawing) return;
  if (IsPolygonAlive(view.Core()) && NodeCount(*polygon) == placedCount &&
      (placedCount == 0 || LastNode(*polygon) == placedLast))
    return;
  Reset();
}

// Records the count and the last node right after adding, so the next EndIfChangedElsewhere sees
// the polygon as the tool's own.
void CPolylineTool::AddPlacedNode(const Point3& node) {
  polygon->AddNode(node);
  placedCount = NodeCount(*polygon);
  placedLast = node;
}

// Only an open polygon of 3 or more nodes can be closed. The 4 pixels become world units at the
// current zoom and are tested per axis, so the catch area is a square, not a circle.
bool CPolylineTool::IsNearFirstNode(ToolView& view, const Point3& point) const {
  if (polygon == nullptr || NodeCount(*polygon) <= 2 || polygon->IsClosed()) return false;
  const double t = view.Core().PixelsToUnits(kClosePixels);
  const Point3& first = FirstNode(*polygon);
  return std::fabs(point.x - first.x) <= t && std::fabs(point.y - first.y) <= t;
}

// Near the first node the point is that node exactly, so a release there compares equal and
// closes. Otherwise it is the snapped pointer, at the polygon's height while drawing or at the
// active layer's height before the first press.
Point3 CPolylineTool::PlacedPoint(ToolView& view, DevicePoint pixel) const {
  if (nearFirst && polygon != nullptr) return FirstNode(*polygon);
  const double z = state == State::Drawing ? polygonZ : view.Core().GetActiveZ();
  return At(SnappedPoint(view, pixel), z);
}

void CPolylineTool::OnLButtonDown(ToolView& view, unsigned, DevicePoint pixel) {
  EndIfChangedElsewhere(view);
  ViewCore& core = view.Core();
  ProjectDocument* document = core.GetDocument();
  if (document == nullptr) return;
  const Point3 v = PlacedPoint(view, pixel);
  if (state == State::Idle) {
    const double z = core.GetActiveZ();
    // The state changes only once the polygon is there: the document's hint
    // cancels the current tool on the way.
    CConductorPolygon& added = document->AddObjectCopyAt(z, CConductorPolygon());
    polygon = &added;
    polygonZ = z;
    // An empty polygon matches a count of 0 whatever placedLast holds.
    placedCount = 0;
    state = State::Drawing;
  } else if (NodeCount(*polygon) > 0) {
    DrawXorSegment(view, XY(LastNode(*polygon)), XY(v));
  }
  DrawXorMarker(view, kXorRed, XY(v));
  // lastPoint is what the next move draws again to erase it.
  lastPoint = v;
}

void CPolylineTool::OnMouseMove(ToolView& view, unsigned flags, DevicePoint pixel) {
  EndIfChangedElsewhere(view);
  if (state != State::Drawing) return;
  const Point3 world = At(WorldPoint(view, pixel), polygonZ);
  Point3 v;
  // The cursor is switched only when nearFirst changes, not on every move.
  if (!IsNearFirstNode(view, world)) {
    if (nearFirst) {
      nearFirst = false;
      OnSetCursor(view);
    }
    v = PlacedPoint(view, pixel);
  } else {
    if (!nearFirst) {
      nearFirst = true;
      OnSetCursor(view);
    }
    v = FirstNode(*polygon);
  }
  // With the button held, the old segment and marker are drawn a second time to erase them, then
  // the new ones are drawn.
  if ((flags & MK_LBUTTON) != 0) {
    if (NodeCount(*polygon) > 0) {
      const Point2 last = XY(LastNode(*polygon));
      DrawXorSegment(view, last, XY(lastPoint));
      DrawXorSegment(view, last, XY(v));
    }
    DrawXorMarker(view, kXorRed, XY(lastPoint));
    DrawXorMarker(view, kXorRed, XY(v));
  }
  lastPoint = v;
}

void CPolylineTool::OnLButtonUp(ToolView& view, unsigned, DevicePoint pixel) {
  EndIfChangedElsewhere(view);
  if (state != State::Drawing) return;
  const Point3 v = PlacedPoint(view, pixel);
  // Needs 3 nodes already placed, and a point equal to the first node, which nearFirst or an exact
  // snap gives.
  if (NodeCount(*polygon) >= 3 && v == FirstNode(*polygon)) {
    Close(view);
    return;
  }
  AddPlacedNode(v);
  // A node is no undo step of its own: undo takes the whole polygon away.
  ViewCore& core = view.Core();
  core.GetDocument()->MarkModified();
  core.Repaint();
}

void CPolylineTool::OnKeyDown(ToolView& view, unsigned key, unsigned, unsigned) {
  EndIfChangedElsewhere(view);
  // Other keys, and any key while idle or with 2 or fewer nodes, are ignored here.
  if (key != kCloseKey || state != State::Drawing || NodeCount(*polygon) <= 2) return;
  Close(view);
}

void CPolylineTool::Close(ToolView& view) {
  ViewCore& core = view.Core();
  // Like each node, closing files no undo step of its own.
  polygon->SetClosed(true);
  core.GetDocument()->MarkModified();
  // Selection comes before Reset, since Reset drops the pointer.
  if (!core.IsSelected(polygon)) core.AddToSelection(*polygon);
  Reset();
  core.Repaint();
}

void CPolylineTool::Cancel(ToolView& view) {
  Abandon(view, true);
}

void CPolylineTool::CancelForUndo(ToolView& view) {
  Abandon(view, false);
}

void CPolylineTool::Abandon(ToolView& view, bool undoable) {
  if (state != State::Drawing) return;
  ViewCore& core = view.Core();
  // The pointer is kept only if the polygon is still in the model, and it is copied with its
  // height before Reset clears them.
  CConductorPolygon* drawn = IsPolygonAlive(core) ? polygon : nullptr;
  const double z = polygonZ;
  // Reset first: the removal's hint cancels the current tool again.
  Reset();
  // A polygon of 2 or more nodes stays as drawn, open; a smaller one is removed, filing a snapshot
  // only when undoable.
  if (drawn != nullptr && NodeCount(*drawn) < 2) {
    using Snapshot = ProjectDocument::Snapshot;
    core.GetDocument()->RemoveObjectAt(z, *drawn, undoable ? Snapshot::Take : Snapshot::None);
  }
  core.Repaint();
}

void CPolylineTool::OnKillFocus(ToolView& view) {
  Cancel(view);
  ViewCore& core = view.Core();
  // Losing focus also empties the selection.
  core.ClearSelection();
  core.Repaint();
}

void CPolylineTool::OnSetCursor(ToolView& view) {
  SetFlaggedCursor(view, nearFirst, cursor, closeCursor);
}

// Needs no view, so it cannot remove a half-drawn polygon itself; ViewTools::SetTool cancels the
// old tool before this runs.
void CPolylineTool::Activate() {
  Reset();
}

void CPolylineTool::DrawOverlay(ToolView& view, DrawContext& dc) {
  if (state != State::Drawing || !IsPolygonAlive(view.Core())) return;
  polygon->DrawNodes(view.Core(), dc, nullptr);
}

}  // namespace quor
