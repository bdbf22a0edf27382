/*
 * Holds the seven tools and a pointer to the current one, and routes tool work through Run. Run
 * marks when the tool itself is working, so CancelHeldGesture can tell the tool's own model
 * changes from those of others. Changing tool always cancels, deactivates, switches and activates,
 * in that order.
 */
#include "editor/ui/tools/ViewTools.h"

#include <array>
#include <utility>

#include "editor/ui/tools/ToolView.h"
#include "editor/ui/view/ViewCore.h"

namespace quor {

ViewTools::ViewTools() : m_pTool(&m_select) {
  m_pTool->Activate();
}

void ViewTools::SetTool(ToolView& view, CTool& tool) {
  m_pTool->Cancel(view);
  m_pTool->Deactivate(view);
  m_pTool = &tool;
  m_pTool->Activate();
}

void ViewTools::Run(ToolView& view, const std::function<void(CTool& tool, ToolView& view)>& call) {
  struct Running {
    bool& flag;
    // The guard restores the old value in its destructor, also when the call throws, so a nested
    // run leaves the flag set.
    const bool before = std::exchange(flag, true);
    ~Running() { flag = before; }
  } running{m_running};
  call(*m_pTool, view);
}

void ViewTools::CancelHeldGesture(ToolView& view, bool mouseHeld) {
  // Does nothing while the tool itself runs; otherwise cancels only for a held mouse or a figure
  // that the tool says must end.
  if (m_running || !(mouseHeld || m_pTool->EndsDrawingBeforeChange(view))) return;
  CancelCurrent(view);
}

void ViewTools::CancelCurrent(ToolView& view) {
  Run(view, [](CTool& tool, ToolView& inView) { tool.Cancel(inView); });
}

void ViewTools::CancelForUndo(ToolView& view) {
  // The Polyline tool alone can remove its figure without filing an undo step.
  if (m_pTool == &m_polyline) {
    m_polyline.CancelForUndo(view);
    return;
  }
  m_pTool->Cancel(view);
}

void ViewTools::CancelForChange(ToolView& view, bool mouseHeld) {
  if (!mouseHeld && m_pTool == &m_polyline && m_polyline.GoesOnThroughChange(view)) return;
  CancelCurrent(view);
}

CTool* ViewTools::FindTool(int commandId) {
  const std::array<CTool*, 7> tools{&m_polyline,  &m_zoom, &m_pan,         &m_select,
                                    &m_rectangle, &m_via,  &m_polylineNode};
  for (CTool* tool : tools) {
    if (tool->GetCommandId() == commandId) return tool;
  }
  return nullptr;
}

void ViewTools::OnToolCommand(ToolView& view, int commandId) {
  CTool* tool = FindTool(commandId);
  if (tool == nullptr) return;
  SetTool(view, *tool);
  if (tool != &m_polylineNode) return;
  ViewCore& core = view.Core();
  core.SetNodeDisplay(1);
  core.Repaint();
}

}  // namespace quor
