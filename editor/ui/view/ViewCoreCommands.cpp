// The view's commands, keys and context menus: what each does to the
// selection, the clipboard and the document, and when it is enabled.
#include <string>

#include "editor/document/ProjectDocument.h"
#include "editor/model/CConductorPolygon.h"
#include "editor/model/Point3.h"
#include "editor/ui/view/ViewCore.h"
#include "platform/win/WinTypes.h"

namespace quor {

namespace {

// Paste and the arrow keys move by this many pixels at the current zoom.
constexpr double kStepPixels = 10.0;
constexpr unsigned kKeyI = 'I';
// The tools after which the key I asks for the index of the figure just drawn.
constexpr int kPolylineToolId = 32832;
// These are compared with GetToolCommandId, which reports 32832 for Polyline and 32831 for
// Rectangle.
constexpr int kRectangleToolId = 32831;

}  // namespace

bool ViewCore::IsOnePolygonSelected() const {
  return m_selection.GetCount() == 1 && m_selection.GetType() == CShape::kConductorPolygon;
}

// Subtract works only on exactly two conductor polygons.
bool ViewCore::IsTwoPolygonsSelected() const {
  return m_selection.GetCount() == 2 && m_selection.GetType() == CShape::kConductorPolygon;
}

void ViewCore::SelectAll() {
  m_host.CancelTool();
  m_selection.SelectAll();
  Repaint();
}

void ViewCore::Copy() {
  // An empty selection leaves the clipboard as it was.
  if (m_selection.IsEmpty()) return;
  std::vector<ClipboardObject> objects;
  objects.reserve(m_selection.GetObjects().size());
  // Each selected object becomes a ClipboardObject, and the clipboard is then replaced whole.
  for (const CShape* object : m_selection.GetObjects()) objects.push_back(ClipboardObject::Copy(*object));
  m_host.SetClipboard(std::move(objects));
}

// The gesture ends before copying, so the clipboard gets what is still selected once the tool has
// been cancelled.
void ViewCore::Cut() {
  if (!EndGestureForSelection()) return;
  Copy();
  m_selection.Delete();
}

void ViewCore::DeleteSelection() {
  if (EndGestureForSelection()) m_selection.Delete();
}

// Returns false on an empty selection without touching the tool; otherwise it cancels the tool for
// a change and checks again, because the cancel can empty the selection.
bool ViewCore::EndGestureForSelection() {
  if (m_selection.IsEmpty()) return false;
  m_host.CancelToolForChange();
  return !m_selection.IsEmpty();
}

bool ViewCore::CanPaste() const {
  return !m_host.GetClipboard().empty();
}

// Returns the pasted objects, or nothing when the clipboard is empty or there is no document.
std::vector<CShape*> ViewCore::Paste(double offset) {
  const std::vector<ClipboardObject>& clipboard = m_host.GetClipboard();
  if (clipboard.empty() || m_document == nullptr) return {};
  std::vector<ClipboardObject> clones;
  clones.reserve(clipboard.size());
  for (const ClipboardObject& object : clipboard) {
    // Clones are pasted so the clipboard stays whole for further pastes; an offset of 10 moves
    // each clone by (10, -10, 0).
    clones.push_back(object.Clone());
    // Right and down on the screen, where y grows upwards in the world.
    if (offset != 0.0) clones.back().shape->Offset(Point3{offset, -offset, 0.0});
  }
  // The paste's hint empties the selection; the new objects take its place.
  std::vector<CShape*> pasted = m_document->PasteObjects(std::move(clones), m_activeZ);
  // The new objects are added only after PasteObjects has run, so they become the whole selection.
  for (CShape* object : pasted) m_selection.Add(*object);
  Repaint();
  return pasted;
}

void ViewCore::PasteWithOffset() {
  // The 10-pixel step is converted to world units at the current zoom, so the pasted copy always
  // lands 10 pixels away on screen.
  Paste(PixelsToUnits(kStepPixels));
}

// The tool is cancelled even when there is no document to undo.
void ViewCore::Undo() {
  m_host.CancelToolForUndo();
  if (m_document != nullptr) m_document->Undo();
}

void ViewCore::Properties() {
  // Types other than polygon and via do nothing.
  if (!IsOneObjectSelected()) return;
  switch (m_selection.GetType()) {
    case CShape::kConductorPolygon:
      PolygonProperties();
      break;
    case CShape::kVia:
      ViaProperties();
      break;
    default:
      break;
  }
}

void ViewCore::PolygonProperties() {
  // The single-object check is repeated after the cancel. Node display is 1 while the dialog runs
  // and 0 after, with a repaint each time.
  if (!EndGestureForSelection() || !IsOneObjectSelected()) return;
  SetNodeDisplay(1);
  Repaint();
  // The dialog opens on an existing polygon, so newPolygon is false.
  m_selection.EditPolygonProperties(
      [this](CConductorPolygon& polygon, double z) { m_host.RunPolygonDialog(polygon, z, false); });
  SetNodeDisplay(0);
  Repaint();
}

void ViewCore::ViaProperties() {
  if (IsOneObjectSelected()) m_selection.EditViaProperties();
}

void ViewCore::OnIndex() {
  if (m_selection.IsEmpty() || m_selection.GetType() != CShape::kConductorPolygon) return;
  // A result of -1 starts the field empty; otherwise it shows the number, so 3 gives "3".
  const int common = m_selection.GetConductorIndex();
  const std::string text = common != -1 ? std::to_string(common) : std::string();
  // A cancelled dialog changes nothing.
  if (const std::optional<int> index = m_host.AskConductorIndex(text)) {
    m_selection.SetConductorIndex(static_cast<std::uint32_t>(*index));
  }
}

void ViewCore::BringToFront() {
  // The polygon moves only if exactly one polygon is still selected once the gesture has ended.
  if (EndGestureForSelection() && IsOnePolygonSelected()) m_selection.BringToFront();
}

void ViewCore::SendToBack() {
  if (EndGestureForSelection() && IsOnePolygonSelected()) m_selection.SendToBack();
}

void ViewCore::Subtract() {
  if (m_document == nullptr || !EndGestureForSelection() || !IsTwoPolygonsSelected()) return;
  // A copy: the subtraction's hints empty the selection while it runs.
  const std::vector<CShape*> objects = m_selection.GetObjects();
  m_document->SubtractPolygons(objects);
}

void ViewCore::ZoomInCentre() {
  // Integer halves of the client size, so a client 801 pixels wide zooms about x = 400.
  ZoomIn({m_clientSize.cx / 2, m_clientSize.cy / 2});
}

void ViewCore::ZoomOutCentre() {
  ZoomOut({m_clientSize.cx / 2, m_clientSize.cy / 2});
}

void ViewCore::ToggleShowGrid() {
  m_showGrid = !m_showGrid;
  Repaint();
}

void ViewCore::ToggleSnapToGrid() {
  // No repaint is needed, because the setting only affects later snapping.
  m_snapToGrid = !m_snapToGrid;
}

void ViewCore::SetRenderModeCommand(int mode) {
  // Choosing the mode already in use skips the repaint.
  if (m_renderMode == mode) return;
  m_renderMode = mode;
  Repaint();
}

void ViewCore::OnNewPolygon() {
  if (m_document == nullptr) return;
  // Kept so that adding, the dialog and the removal all use the height the polygon was added at.
  const double z = m_activeZ;
  CConductorPolygon& polygon = m_document->AddObjectCopyAt(z, CConductorPolygon());
  m_selection.Add(polygon);
  SetNodeDisplay(1);
  if (!m_host.RunPolygonDialog(polygon, z, true)) {
    // The selection is cleared before the removal so it never holds a polygon the document has
    // dropped.
    ClearSelection();
    m_document->RemoveObjectAt(z, polygon);
  }
  SetNodeDisplay(0);
  Repaint();
}

void ViewCore::NewLayer() {
  if (m_document != nullptr) m_document->NewLayer(*this);
}

void ViewCore::NewVia() {
  if (m_document != nullptr) m_document->NewVia(*this);
}

void ViewCore::EditFootprint() {
  if (m_document == nullptr) return;
  m_host.CancelTool();
  Repaint();
  m_document->EditFootprint(*this);
}

void ViewCore::OnKeyDown(unsigned key, int repeat, unsigned flags) {
  m_host.ToolKeyDown(key, repeat, flags);
  // Computed once for the four arrow keys; Up adds to y because world y grows upwards.
  const double d = PixelsToUnits(kStepPixels);
  switch (key) {
    case win::VK_ESCAPE:
      m_host.SetSelectTool();
      ClearSelection();
      Repaint();
      break;
    case win::VK_LEFT:
      m_selection.Offset(Point3{-d, 0.0, 0.0});
      Repaint();
      break;
    case win::VK_UP:
      m_selection.Offset(Point3{0.0, d, 0.0});
      Repaint();
      break;
    case win::VK_RIGHT:
      m_selection.Offset(Point3{d, 0.0, 0.0});
      Repaint();
      break;
    case win::VK_DOWN:
      m_selection.Offset(Point3{0.0, -d, 0.0});
      Repaint();
      break;
    case win::VK_DELETE:
      DeleteSelection();
      break;
    case kKeyI: {
      // Only one closed polygon, with Polyline or Rectangle as the current tool, opens the index
      // dialog.
      if (!IsOnePolygonSelected()) break;
      // The type check in IsOnePolygonSelected has just established that the single object is a
      // conductor polygon.
      const auto& polygon = static_cast<const CConductorPolygon&>(*m_selection.GetObjects().front());
      const int tool = m_host.GetToolCommandId();
      if (polygon.IsClosed() && (tool == kPolylineToolId || tool == kRectangleToolId)) OnIndex();
      break;
    }
    default:
      break;
  }
}

// Returns the menu to show. A hit on an unselected object makes it the only selection, a hit
// inside the selection keeps it, and empty space clears it and gives kMenuEmpty.
int ViewCore::OnContextMenu(DevicePoint point) {
  m_host.CancelTool();
  CShape* hit = HitTest(At(ScreenToWorld(point), m_activeZ));
  int menu = kMenuEmpty;
  if (hit != nullptr) {
    if (!m_selection.Contains(hit)) {
      ClearSelection();
      m_selection.Add(*hit);
    }
    switch (m_selection.GetType()) {
      case CShape::kConductorPolygon:
        menu = kMenuPolygons;
        break;
      case CShape::kVia:
        menu = kMenuVias;
        break;
      // Other selection types get kMenuEmpty.
      default:
        break;
    }
  } else {
    ClearSelection();
  }
  Repaint();
  return menu;
}

}  // namespace quor
