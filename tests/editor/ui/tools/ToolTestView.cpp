/*
 * Lets tests drive the editing tools as the view would: the constructor points the fake host's
 * cancel and overlay callbacks at the tool set, Drag and Click replay left-button gestures on the
 * current tool, and PolygonCount counts the shapes on the layer at a height.
 */
#include "ToolTestView.h"

#include "editor/model/CLayer.h"
#include "editor/model/CStructure.h"
#include "editor/ui/view/MouseFlags.h"

namespace quor::test {

ToolTestView::ToolTestView() {
  host.cancelTool = [this] { tools.GetTool().Cancel(toolView); };
  host.cancelToolForUndo = [this] { tools.CancelForUndo(toolView); };
  host.cancelToolForChange = [this] { tools.CancelForChange(toolView, false); };
  host.drawToolOverlay = [this](DrawContext& dc) { tools.GetTool().DrawOverlay(toolView, dc); };
}

// The moves carry MK_LBUTTON and the release does not, and a move to the midpoint comes before the
// move to the end.
void ToolTestView::Drag(DevicePoint from, DevicePoint to, unsigned flags) {
  Tool().OnLButtonDown(toolView, flags | MK_LBUTTON, from);
  const DevicePoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  Tool().OnMouseMove(toolView, flags | MK_LBUTTON, middle);
  Tool().OnMouseMove(toolView, flags | MK_LBUTTON, to);
  Tool().OnLButtonUp(toolView, flags, to);
}

void ToolTestView::Click(DevicePoint point, unsigned flags) {
  Tool().OnLButtonDown(toolView, flags | MK_LBUTTON, point);
  Tool().OnLButtonUp(toolView, flags, point);
}

int ToolTestView::PolygonCount(double z) const {
  return Model().FindLayerByZ(z).GetShapeCount();
}

}  // namespace quor::test
