/*
 * Builds the viewer's main frame around its OpenGL canvas and turns menu picks and key presses
 * into view commands. Menu items and accelerators share one id range, so both reach OnCommand,
 * which handles Exit, Help and Copy itself and passes the rest to Execute on the current scene
 * before redrawing. OnUpdateCheck derives every check mark from the scene's ViewState rather than
 * from clicks. The stored window rectangle is taken in the constructor, re-applied once the frame
 * is shown and sized to it within a time limit, and written back to the ini file when the frame
 * closes.
 */
#include "viewer/ViewerFrame.h"

#include <wx/accel.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/menu.h>

#include <chrono>
#include <optional>
#include <vector>

#include "viewer/ViewerCanvas.h"
#include "viewer/ViewerCommand.h"
#include "viewer/ViewerMessage.h"
#include "viewer/ViewerScene.h"
#include "viewer/WindowPlacement.h"

namespace quor::viewer {

namespace {

// A window manager frames and sizes a window this soon after it shows, even on a loaded machine.
constexpr std::chrono::steady_clock::duration kFramingTime = std::chrono::seconds(2);

// Menu ids run from Exit (13) to Help (201).
constexpr int kFirstId = CommandId(ViewerCommand::Exit);
// Both event table ranges use these bounds, so a command whose id falls outside them reaches
// neither OnCommand nor OnUpdateCheck.
constexpr int kLastId = CommandId(ViewerCommand::Help);

void Append(wxMenu* menu, ViewerCommand command, const char* caption, wxItemKind kind = wxITEM_NORMAL) {
  menu->Append(CommandId(command), wxString::FromUTF8(caption), wxString(), kind);
}

// Check items here never hold their own state: OnUpdateCheck sets them from the scene, so a menu
// click and its accelerator show the same mark.
wxMenuBar* CreateViewerMenuBar() {
  auto* view = new wxMenu;
  Append(view, ViewerCommand::Reset, "&Reset\tAlt+R");
  Append(view, ViewerCommand::Copy, "&Copy\tCtrl+C");
  Append(view, ViewerCommand::Exit, "E&xit\tAlt+X");
  auto* options = new wxMenu;
  Append(options, ViewerCommand::Axes, "&AxisOn/Off\tAlt+A", wxITEM_CHECK);
  options->AppendSeparator();
  Append(options, ViewerCommand::WireFrame, "&WireFrame\tAlt+W", wxITEM_CHECK);
  Append(options, ViewerCommand::Filled, "&Filled\tAlt+F", wxITEM_CHECK);
  Append(options, ViewerCommand::Both, "&Both\tAlt+B", wxITEM_CHECK);
  auto* clip = new wxMenu;
  // These three act as one choice, because OnUpdateCheck checks only the item that matches
  // ClipSign.
  Append(clip, ViewerCommand::NoClipping, "&NoClipping", wxITEM_CHECK);
  Append(clip, ViewerCommand::ClipUpper, "Clip&Upper", wxITEM_CHECK);
  Append(clip, ViewerCommand::ClipLower, "Clip&Lower", wxITEM_CHECK);
  // A menu bar here cannot hold a command of its own: Help sits in a menu of the same name.
  auto* help = new wxMenu;
  Append(help, ViewerCommand::Help, "&Help");
  auto* bar = new wxMenuBar;
  bar->Append(view, "&View");
  bar->Append(options, "&Options");
  bar->Append(clip, "&Clip");
  bar->Append(help, "&Help");
  return bar;
}

// The keys of every command; the menu captions only name some of them.
wxAcceleratorTable CreateViewerAccelerators() {
  struct Key {
    int flags;
    int code;
    ViewerCommand command;
  };
  // A command may have several keys: Ctrl, Alt or Shift with F5 all give RotateXMinus. Esc gives
  // Exit unless OnCharHook withholds it while a menu is open.
  const Key keys[] = {
      {wxACCEL_ALT, 'X', ViewerCommand::Exit},
      {wxACCEL_NORMAL, WXK_ESCAPE, ViewerCommand::Exit},
      {wxACCEL_ALT, WXK_F4, ViewerCommand::Exit},
      {wxACCEL_NORMAL, WXK_F5, ViewerCommand::RotateXPlus},
      {wxACCEL_NORMAL, WXK_F6, ViewerCommand::RotateYPlus},
      {wxACCEL_NORMAL, WXK_F7, ViewerCommand::RotateZPlus},
      {wxACCEL_CTRL, WXK_F5, ViewerCommand::RotateXMinus},
      {wxACCEL_ALT, WXK_F5, ViewerCommand::RotateXMinus},
      {wxACCEL_SHIFT, WXK_F5, ViewerCommand::RotateXMinus},
      {wxACCEL_CTRL, WXK_F6, ViewerCommand::RotateYMinus},
      {wxACCEL_ALT, WXK_F6, ViewerCommand::RotateYMinus},
      {wxACCEL_SHIFT, WXK_F6, ViewerCommand::RotateYMinus},
      {wxACCEL_CTRL, WXK_F7, ViewerCommand::RotateZMinus},
      {wxACCEL_ALT, WXK_F7, ViewerCommand::RotateZMinus},
      {wxACCEL_SHIFT, WXK_F7, ViewerCommand::RotateZMinus},
      {wxACCEL_NORMAL, WXK_PAGEDOWN, ViewerCommand::ZoomOut},
      {wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT, ViewerCommand::ZoomOut},
      {wxACCEL_NORMAL, WXK_PAGEUP, ViewerCommand::ZoomIn},
      {wxACCEL_NORMAL, WXK_NUMPAD_ADD, ViewerCommand::ZoomIn},
      {wxACCEL_ALT, 'A', ViewerCommand::Axes},
      {wxACCEL_NORMAL, WXK_F8, ViewerCommand::Axes},
      {wxACCEL_NORMAL, WXK_LEFT, ViewerCommand::PanLeft},
      {wxACCEL_NORMAL, WXK_UP, ViewerCommand::PanUp},
      {wxACCEL_NORMAL, WXK_RIGHT, ViewerCommand::PanRight},
      {wxACCEL_NORMAL, WXK_DOWN, ViewerCommand::PanDown},
      {wxACCEL_ALT, 'W', ViewerCommand::WireFrame},
      {wxACCEL_ALT, 'F', ViewerCommand::Filled},
      {wxACCEL_ALT, 'B', ViewerCommand::Both},
      {wxACCEL_NORMAL, WXK_END, ViewerCommand::CycleClipping},
      {wxACCEL_NORMAL, WXK_INSERT, ViewerCommand::RaiseClip},
      {wxACCEL_NORMAL, WXK_DELETE, ViewerCommand::LowerClip},
      {wxACCEL_CTRL, 'C', ViewerCommand::Copy},
      {wxACCEL_ALT, 'R', ViewerCommand::Reset},
      {wxACCEL_NORMAL, WXK_HOME, ViewerCommand::Reset},
      {wxACCEL_NORMAL, WXK_F1, ViewerCommand::Help},
  };
  std::vector<wxAcceleratorEntry> entries;
  // Each entry carries the command's id, so a key press arrives as the same menu event as the
  // matching menu item.
  for (const Key& key : keys) entries.emplace_back(key.flags, key.code, CommandId(key.command));
  return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

// With defaultPosition set, the system or window manager picks the place; otherwise a stored
// 100,100 becomes wxPoint(100, 100).
wxPoint PositionOf(const WindowPlacement& placement) {
  return placement.defaultPosition ? wxDefaultPosition : wxPoint(placement.x, placement.y);
}

wxSize SizeOf(const WindowPlacement& placement) {
  return placement.defaultSize ? wxDefaultSize : wxSize(placement.width, placement.height);
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(ViewerFrame, wxFrame)
  EVT_MENU_RANGE(kFirstId, kLastId, ViewerFrame::OnCommand)
  EVT_UPDATE_UI_RANGE(kFirstId, kLastId, ViewerFrame::OnUpdateCheck)
  EVT_CLOSE(ViewerFrame::OnClose)
  EVT_MENU_OPEN(ViewerFrame::OnMenuOpen)
  EVT_MENU_CLOSE(ViewerFrame::OnMenuClose)
  EVT_CHAR_HOOK(ViewerFrame::OnCharHook)
  EVT_SHOW(ViewerFrame::OnShow)
  EVT_SIZE(ViewerFrame::OnSize)
wxEND_EVENT_TABLE()
    // clang-format on

    ViewerFrame::ViewerFrame(const WindowPlacement& placement, const wxGLAttributes& attributes,
                             PlateStore plates, std::filesystem::path iniPath)
    : wxFrame(nullptr, wxID_ANY, "QUOR View", PositionOf(placement), SizeOf(placement)),
      m_canvas(new ViewerCanvas(this, attributes, std::move(plates))),
      m_iniPath(std::move(iniPath)) {
  SetAcceleratorTable(CreateViewerAccelerators());
  // The canvas gets the focus so key presses start there.
  m_canvas->SetFocus();
  // Taken now: once shown, the frame passes through sizes that are not its own.
  if (!placement.defaultPosition) m_storedRect = GetRect();
}

bool ViewerFrame::HasContext() const {
  return m_canvas->HasContext();
}

// Exit, Help and Copy need no scene; every other command is dropped without a redraw while the
// canvas has no scene.
void ViewerFrame::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id == CommandId(ViewerCommand::Exit)) {
    // Close rather than Destroy, so OnClose runs and saves the rectangle.
    Close();
    return;
  }
  if (id == CommandId(ViewerCommand::Help)) {
    ShowViewerMessage("No help is available.", "3D Viewer", wxICON_INFORMATION);
    return;
  }
  if (id == CommandId(ViewerCommand::Copy)) {
    CopyToClipboard();
    return;
  }
  ViewerScene* scene = m_canvas->CurrentScene();
  if (scene == nullptr) return;
  Execute(id, *scene);
  scene->redraw_scene();
}

// Everything but Exit, Help and Copy: the caller redraws afterwards.
void ViewerFrame::Execute(int id, ViewerScene& scene) {
  ViewState& state = scene.State();
  const double step = ViewState::kRotationStep;
  // Pan commands set a pending offset of one step on one axis: PanLeft gives (-pan, 0), PanUp
  // gives (0, +pan).
  const double pan = state.PanStep();
  switch (static_cast<ViewerCommand>(id)) {
    case ViewerCommand::RotateXPlus:
      return scene.rotate_view(1.0, 0.0, 0.0, step);
    case ViewerCommand::RotateYPlus:
      return scene.rotate_view(0.0, 1.0, 0.0, step);
    case ViewerCommand::RotateZPlus:
      return scene.rotate_view(0.0, 0.0, 1.0, step);
    case ViewerCommand::RotateXMinus:
      return scene.rotate_view(1.0, 0.0, 0.0, -step);
    case ViewerCommand::RotateYMinus:
      return scene.rotate_view(0.0, 1.0, 0.0, -step);
    case ViewerCommand::RotateZMinus:
      return scene.rotate_view(0.0, 0.0, 1.0, -step);
    case ViewerCommand::ZoomOut:
      state.ZoomOut();
      // Zoom and Reset also have the canvas recompute its viewport after the state changes.
      return m_canvas->ResizeViewport();
    case ViewerCommand::ZoomIn:
      state.ZoomIn();
      return m_canvas->ResizeViewport();
    case ViewerCommand::Axes:
      return state.ToggleAxes();
    case ViewerCommand::PanLeft:
      return state.SetPendingPan({-pan, 0.0});
    case ViewerCommand::PanUp:
      return state.SetPendingPan({0.0, pan});
    case ViewerCommand::PanRight:
      return state.SetPendingPan({pan, 0.0});
    case ViewerCommand::PanDown:
      return state.SetPendingPan({0.0, -pan});
    case ViewerCommand::WireFrame:
      return state.ShowOutlinesOnly();
    case ViewerCommand::Filled:
      return state.ShowFilledOnly();
    case ViewerCommand::Both:
      return state.ShowBoth();
    case ViewerCommand::CycleClipping:
      return state.CycleClipping();
    case ViewerCommand::RaiseClip:
      return state.RaiseClip();
    case ViewerCommand::LowerClip:
      return state.LowerClip();
    case ViewerCommand::NoClipping:
      return state.SetClipSign(0);
    case ViewerCommand::ClipUpper:
      return state.SetClipSign(1);
    case ViewerCommand::ClipLower:
      return state.SetClipSign(-1);
    case ViewerCommand::Reset:
      state.Reset();
      scene.reset_view();
      return m_canvas->ResizeViewport();
    // These are handled in OnCommand; listing them keeps the switch covering every enumerator.
    case ViewerCommand::None:
    case ViewerCommand::Exit:
    case ViewerCommand::Copy:
    case ViewerCommand::Help:
      return;
  }
}

// Runs for each id in the range. With outlines shown and fill hidden, only WireFrame is checked;
// with no scene the marks are left as they are.
void ViewerFrame::OnUpdateCheck(wxUpdateUIEvent& event) {
  ViewerScene* scene = m_canvas->CurrentScene();
  if (scene == nullptr) return;
  const ViewState& state = scene->State();
  switch (static_cast<ViewerCommand>(event.GetId())) {
    case ViewerCommand::Axes:
      return event.Check(state.AxesShown());
    case ViewerCommand::WireFrame:
      return event.Check(state.OutlinesShown() && !state.FilledShown());
    case ViewerCommand::Filled:
      return event.Check(!state.OutlinesShown() && state.FilledShown());
    case ViewerCommand::Both:
      return event.Check(state.OutlinesShown() && state.FilledShown());
    case ViewerCommand::NoClipping:
      return event.Check(state.ClipSign() == 0);
    case ViewerCommand::ClipUpper:
      return event.Check(state.ClipSign() == 1);
    case ViewerCommand::ClipLower:
      return event.Check(state.ClipSign() == -1);
    default:
      return;
  }
}

// A failed capture or a clipboard that cannot be opened ends the copy without any message.
void ViewerFrame::CopyToClipboard() {
  const wxImage image = m_canvas->CaptureClient();
  if (!image.IsOk() || !wxTheClipboard->Open()) return;
  // Clearing first leaves the bitmap as the clipboard's only content.
  wxTheClipboard->Clear();
  wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));  // the clipboard owns it
  wxTheClipboard->Close();
}

void ViewerFrame::SaveWindowRect() const {
  // The keeper's normal rectangle has exclusive right and bottom edges, so left 100 and right 740
  // give a width of 640. Without one, the frame's current rectangle is saved.
  const std::optional<DeviceRect> normal = m_placement.NormalRect();
  const wxRect rect =
      normal ? wxRect(normal->left, normal->top, normal->right - normal->left, normal->bottom - normal->top)
             : GetRect();
  WriteWindowRect(m_iniPath.string(), rect.x, rect.y, rect.width, rect.height);
}

void ViewerFrame::OnMenuOpen(wxMenuEvent& event) {
  ++m_openMenus;
  event.Skip();
}

void ViewerFrame::OnMenuClose(wxMenuEvent& event) {
  // Guarded so that more closes than opens cannot drive the count below zero.
  if (m_openMenus > 0) --m_openMenus;
  event.Skip();
}

void ViewerFrame::OnCharHook(wxKeyEvent& event) {
  // A menu opened with the mouse may leave the keys to the window: Esc is
  // then meant for the menu, not the Exit accelerator.
  if (event.GetKeyCode() == WXK_ESCAPE && m_openMenus > 0) return;
  // Every other key, and Esc with no menu open, goes on to the accelerators.
  event.Skip();
}

// Under a window manager the frame is mapped at the size its window had
// before the manager answered, a few pixels, and a menu bar laid out there
// makes GTK complain; it joins once the frame is on the screen.
void ViewerFrame::OnShow(wxShowEvent& event) {
  // Only the first show adds the menu bar, and the hold on the stored rectangle starts then.
  if (event.IsShown() && GetMenuBar() == nullptr) {
    m_holdStoredRectUntil = std::chrono::steady_clock::now() + kFramingTime;
    // Deferred so the bar is added only after the show event has been handled.
    CallAfter([this] { SetMenuBar(CreateViewerMenuBar()); });
  }
  event.Skip();
}

// The manager places a new window by its own rules, so the stored place is
// held against it; moved before the manager has given the frame its size,
// the frame falls back to its first few pixels with the menu bar in them.
void ViewerFrame::OnSize(wxSizeEvent& event) {
  // Skipped first so the default size handling runs on every path.
  event.Skip();
  // Nothing is held before the menu bar has joined or when the system chose the place.
  if (!m_storedRect || GetMenuBar() == nullptr) return;
  // Past the hold time the stored rectangle is dropped and never applied.
  if (std::chrono::steady_clock::now() > m_holdStoredRectUntil) {
    m_storedRect.reset();
    return;
  }
  // Waits for the manager's size: while the frame is still a few pixels and the stored size is
  // 640x480, this returns and the next size event tries again.
  if (GetSize() != m_storedRect->GetSize()) return;
  const wxRect rect = *m_storedRect;
  // Cleared before Restore so the size events that Restore causes do not apply it a second time.
  m_storedRect.reset();
  // Restore takes exclusive right and bottom edges: 100,100 640x480 gives 100, 100, 740, 580.
  m_placement.Restore(rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1);
}

void ViewerFrame::OnClose(wxCloseEvent&) {
  // Saved before Destroy while the frame and its keeper still exist; the close is never vetoed
  // here.
  SaveWindowRect();
  Destroy();
}

}  // namespace quor::viewer
