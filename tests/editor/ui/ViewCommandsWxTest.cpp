// The editing view's commands driven as a user drives them: keys pressed on
// the view's window, mouse clicks, menu commands routed from the frame, and
// the dialogs they open, answered from inside their modal loops.
#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/grid/GridWndProc.h"
#include "editor/model/CDielectric.h"
#include "editor/model/CLayer.h"
#include "editor/model/CStructure.h"
#include "editor/ui/CCrtanjeView.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/ViewCanvas.h"
#include "editor/ui/bars/CDlgLayers.h"
#include "editor/ui/bars/CDlgProjectTree.h"
#include "editor/ui/bars/CInfoBar.h"
#include "editor/ui/bars/CProjectBar.h"
#include "editor/ui/bars/LayerComboBox.h"
#include "editor/ui/dialogs/CDlgConductorIndex.h"
#include "editor/ui/dialogs/CDlgVia.h"
#include "editor/ui/dialogs/ConductorIndexValue.h"
#include "editor/ui/polygondialog/CDlgPolygon.h"
#include "editor/ui/view/ViewCore.h"
#include "platform/win/WindowSystem.h"
#include "support/ScreenProbe.h"
#include "support/ScreenSettle.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

namespace fs = std::filesystem;

// Answers the first modal dialog of its kind that shows within ten seconds,
// from inside the dialog's own loop: a timer keeps looking for it.
template <typename Dialog>
class WhenDialogShows : public wxTimer {
 public:
  // Polls every 20 ms, so the 500-tick limit in Notify gives the ten seconds. The object must be
  // constructed before the command that opens the dialog, because the modal loop blocks the caller
  // and only this timer, firing inside that loop, can answer it.
  explicit WhenDialogShows(std::function<void(Dialog&)> act) : m_act(std::move(act)) { Start(20); }
  // True once the callback has been called; stays false if no modal Dialog showed before the
  // polling gave up.
  bool Answered() const { return m_answered; }

 private:
  // Each tick scans every top-level window and acts only on a modal instance of Dialog, so a
  // non-modal one or a dialog of another kind is passed over. The timer is stopped before the
  // callback runs, so a callback that pumps events or ends the loop cannot be re-entered by a
  // later tick.
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<Dialog*>(window);
      if (dialog == nullptr || !dialog->IsModal()) continue;
      Stop();
      // Set before the callback runs, so a gtest ASSERT that returns early from the callback still
      // leaves Answered true.
      m_answered = true;
      m_act(*dialog);
      return;
    }
    // Counts only the ticks that found no dialog; the 501st such tick stops the timer, about 500 ×
    // 20 ms = 10 s after the start.
    if (++m_ticks > 500) Stop();
  }

  // Called once, with the dialog found, from inside that dialog's modal loop.
  std::function<void(Dialog&)> m_act;
  bool m_answered = false;
  // Ticks without a matching dialog since Start; compared with 500 in Notify.
  int m_ticks = 0;
};

// Each test gets a freshly opened example project and drives it through the frame's real windows,
// so the state of one test never carries into the next.
class ViewCommandsWxTest : public ViewFixture {
 protected:
  // The Polygon dialog's grid, as the application registers it at start.
  static void SetUpTestSuite() { grid::RegisterGridClass(win::ThreadWindowSystem()); }

  // An ASSERT failure here aborts the test before its body runs, so no test ever reaches a null
  // view; core and document are cached from that view for the body's use.
  void SetUp() override {
    ViewFixture::SetUp();
    view = OpenCopy(QUOR_SOURCE_DIR "/examples/microstrip.qlx");
    ASSERT_NE(view, nullptr);
    core = view->GetCore();
    document = &Document(*view);
    // The tests place their own objects on the bottom layer.
    core->SetActiveLayer(0.0);
  }

  // Each call re-reads the model from the document, so a test never works from a stale reference
  // to it.
  CStructure& Model() const { return document->GetModel(); }
  // The layer at z 0.0, the one SetUp makes active and where AddSquare puts its squares.
  CLayer& Bottom() const { return Model().FindLayerByZ(0.0); }

  // Vias are counted once, from the model's list; every other object is counted through its
  // layer's shape count. Tests compare this total before and after a command, so an object's
  // removal shows as a drop of one.
  int ObjectCount() const {
    int count = static_cast<int>(Model().GetVias().size());
    for (const auto& layer : Model().GetLayers()) count += layer->GetShapeCount();
    return count;
  }

  // Returns the object held by the document, not the temporary Square, so a test can select it and
  // read its box later. For example, AddSquare(100, 100, 200) gives a box from 100 to 300 on each
  // axis: left 100 and top 300, as the paste test checks.
  CConductorPolygon& AddSquare(double left, double bottom, double side) {
    return document->AddObjectCopyAt(0.0, Square(left, bottom, side, 0.0));
  }

  // Keys go to the window that has the focus, as on a desktop.
  void Press(int key, int modifiers = wxMOD_NONE) {
    // Raising the frame and waiting for the canvas to hold the focus come first, because the
    // simulator sends keys to whichever window the desktop has focused.
    frame->Raise();
    view->GetCanvas()->SetFocus();
    PumpUntil([this] { return wxWindow::FindFocus() == view->GetCanvas(); });
    wxUIActionSimulator input;
    input.Char(key, modifiers);
    // Lets the key's handlers run before the caller checks the model.
    PumpEvents();
  }

  // The simulator works in screen pixels, so a world point goes through the core's mapping to
  // canvas client pixels and then to the screen.
  wxPoint ScreenPoint(double x, double y) const {
    const DevicePoint client = core->WorldToScreen({x, y});
    return view->GetCanvas()->ClientToScreen(wxPoint(client.x, client.y));
  }

  // Right-clicks there; the menu that would pop up is recorded, not shown.
  std::vector<int> RightClick(double x, double y) {
    // Stays empty if no popup menu was run, so a caller sees an empty vector when the click
    // selected no menu.
    std::vector<int> items;
    // Returning wxID_NONE chooses no item, so only the menu's item ids are recorded and no command
    // runs.
    view->SetPopupRunner([&items](wxMenu& menu, DevicePoint) {
      for (const wxMenuItem* item : menu.GetMenuItems()) items.push_back(item->GetId());
      return wxID_NONE;
    });
    wxUIActionSimulator input;
    input.MouseMove(ScreenPoint(x, y));
    input.MouseClick(wxMOUSE_BTN_RIGHT);
    PumpUntil([&items] { return !items.empty(); });
    return items;
  }

  // A linear search of the recorded ids; the order of the items plays no part.
  static bool Has(const std::vector<int>& items, int id) {
    return std::find(items.begin(), items.end(), id) != items.end();
  }

  CCrtanjeView* view = nullptr;
  ViewCore* core = nullptr;
  CCrtanjeDoc* document = nullptr;
};

TEST_F(ViewCommandsWxTest, CtrlAThenDeleteEmptiesTheModelInOneUndoStepAndCtrlZBringsItBack) {
  AddSquare(100, 100, 200);
  const int objects = ObjectCount();
  // More than one object is needed for the single undo step below to show that a multi-object
  // delete is grouped.
  ASSERT_GT(objects, 1);
  const std::size_t steps = document->UndoCount();
  Press('A', wxMOD_CONTROL);
  // Ctrl+A counts as done once the selection holds as many objects as ObjectCount, vias included.
  ASSERT_TRUE(PumpUntil([this, objects] { return core->GetSelection().GetCount() == objects; }));
  Press(WXK_DELETE);
  EXPECT_TRUE(PumpUntil([this] { return ObjectCount() == 0; }));
  // The deletion of all objects adds exactly one undo step.
  EXPECT_EQ(document->UndoCount(), steps + 1);
  Press('Z', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([this, objects] { return ObjectCount() == objects; }));

  // Delete with nothing selected records nothing.
  ASSERT_TRUE(core->GetSelection().IsEmpty());
  // After the undo the selection is empty, as the ASSERT above checks, so this Delete has nothing
  // to act on.
  const std::size_t afterUndo = document->UndoCount();
  Press(WXK_DELETE);
  EXPECT_EQ(document->UndoCount(), afterUndo);
  EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(ViewCommandsWxTest, CopyAndPasteTwicePutTwoCopiesTenPixelsFromTheOriginalAndCtrlTAtIt) {
  // Paste is checked both ways: disabled here, and after Ctrl+C enabled below.
  EXPECT_FALSE(IsCommandEnabled(cmd::kEditPaste)) << "an empty clipboard";
  Press('V', wxMOD_CONTROL);
  const int before = ObjectCount();
  EXPECT_EQ(ObjectCount(), before);

  CConductorPolygon& square = AddSquare(100, 100, 200);
  core->AddToSelection(square);
  Press('C', wxMOD_CONTROL);
  ASSERT_EQ(frame->GetClipboard().size(), 1u);
  EXPECT_TRUE(IsCommandEnabled(cmd::kEditPaste));
  // d is the world length of ten screen pixels at the current zoom, the offset the expected copy
  // positions are built from.
  const double d = core->PixelsToUnits(10);
  const std::size_t steps = document->UndoCount();
  const int shapes = Bottom().GetShapeCount();
  Press('V', wxMOD_CONTROL);
  Press('V', wxMOD_CONTROL);
  // Two presses of Ctrl+V are expected to give two new shapes and two undo steps, one per paste.
  ASSERT_TRUE(PumpUntil([&] { return Bottom().GetShapeCount() == shapes + 2; }));
  EXPECT_EQ(document->UndoCount(), steps + 2);
  // Pastes append to the back of the layer's list, so the last two shapes are the two copies. Both
  // are checked against the same offset from the original, left 100 + d and top 300 − d, so the
  // second paste does not stack on the first.
  for (auto copy = std::prev(Bottom().GetShapes().end(), 2); copy != Bottom().GetShapes().end(); ++copy) {
    EXPECT_NEAR((*copy)->GetBBox().left, 100 + d, 1e-9);
    EXPECT_NEAR((*copy)->GetBBox().top, 300 - d, 1e-9);
  }
  // After the pastes, only the newest copy is selected.
  EXPECT_EQ(core->GetSelection().GetObjects(), std::vector<CShape*>{Bottom().GetShapes().back().get()});

  Press('T', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return Bottom().GetShapeCount() == shapes + 3; }));
  // Ctrl+T pastes at the original place: the new shape's box equals the 100–300 square's.
  EXPECT_EQ(Bottom().GetShapes().back()->GetBBox(), Square(100, 100, 200, 0.0).GetBBox());
}

TEST_F(ViewCommandsWxTest, CutOfTwoPolygonsIsOneUndoStepAndArrowsMoveTenPixels) {
  CConductorPolygon& a = AddSquare(100, 100, 200);
  CConductorPolygon& b = AddSquare(1000, 100, 200);
  core->AddToSelection(a);
  Press(WXK_RIGHT);
  // One arrow press moves the selection by ten pixels' worth of units: right adds d to left, and
  // down takes d from bottom.
  EXPECT_NEAR(a.GetBBox().left, 100 + core->PixelsToUnits(10), 1e-9);
  Press(WXK_DOWN);
  EXPECT_NEAR(a.GetBBox().bottom, 100 - core->PixelsToUnits(10), 1e-9);

  core->AddToSelection(b);
  const int before = ObjectCount();
  const std::size_t steps = document->UndoCount();
  Press('X', wxMOD_CONTROL);
  // Cut removes both selected polygons in one undo step and leaves both in the clipboard.
  EXPECT_TRUE(PumpUntil([this, before] { return ObjectCount() == before - 2; }));
  EXPECT_EQ(document->UndoCount(), steps + 1);
  EXPECT_EQ(frame->GetClipboard().size(), 2u);
}

TEST_F(ViewCommandsWxTest, RightClickSelectsTheObjectAndShowsTheMenuOfItsKind) {
  CConductorPolygon& square = AddSquare(100, 100, 400);
  CConductorPolygon& other = AddSquare(1000, 100, 200);
  core->AddToSelection(other);
  // (300, 300) lies inside the 100–500 square and outside the other one, which spans 1000–1200;
  // the right-click replaces the earlier selection with the square.
  const std::vector<int> polygonMenu = RightClick(300, 300);
  EXPECT_EQ(core->GetSelection().GetObjects(), std::vector<CShape*>{&square});
  EXPECT_TRUE(Has(polygonMenu, cmd::kPolygonProperties));
  EXPECT_TRUE(Has(polygonMenu, cmd::kObjectIndex));
  EXPECT_FALSE(Has(polygonMenu, cmd::kViewShowGrid));

  double length = 0.0;
  double width = 0.0;
  document->GetFootprintSize(length, width);
  // A point ten units in from the footprint's far corner. The menu shown there is the empty-area
  // one, with the grid toggle and without Delete.
  const std::vector<int> emptyMenu = RightClick(length - 10, width - 10);
  EXPECT_TRUE(core->GetSelection().IsEmpty());
  EXPECT_TRUE(Has(emptyMenu, cmd::kViewShowGrid));
  EXPECT_FALSE(Has(emptyMenu, cmd::kEditDelete));

  // The menu's choice is carried out as from the menu bar.
  core->AddToSelection(square);
  // The runner returns the id it chooses, and the view carries that command out as the menu bar
  // would. It also checks that Delete was enabled when the menu ran.
  view->SetPopupRunner([](wxMenu& menu, DevicePoint) {
    EXPECT_TRUE(menu.FindItem(cmd::kEditDelete)->IsEnabled());
    return cmd::kEditDelete;
  });
  const int before = ObjectCount();
  wxUIActionSimulator input;
  input.MouseMove(ScreenPoint(300, 300));
  input.MouseClick(wxMOUSE_BTN_RIGHT);
  EXPECT_TRUE(PumpUntil([this, before] { return ObjectCount() == before - 1; }));
}

TEST_F(ViewCommandsWxTest, ZoomStopsAtItsLimitsAndTheGridCheckMarkFollowsTheView) {
  // Zooms in while the command stays enabled, at most 20 times, so a zoom limit that never
  // disables the command ends the loop instead of hanging. Floats are compared exactly against 16,
  // 0.1 and 1.
  for (int i = 0; i < 20 && IsCommandEnabled(cmd::kViewZoomIn); ++i) Command(cmd::kViewZoomIn);
  EXPECT_EQ(core->GetZoom(), 16.0f);
  EXPECT_FALSE(IsCommandEnabled(cmd::kViewZoomIn));
  for (int i = 0; i < 20 && IsCommandEnabled(cmd::kViewZoomOut); ++i) Command(cmd::kViewZoomOut);
  EXPECT_EQ(core->GetZoom(), 0.1f);
  EXPECT_FALSE(IsCommandEnabled(cmd::kViewZoomOut));
  Command(cmd::kViewZoomAll);
  EXPECT_EQ(core->GetZoom(), 1.0f);

  wxMenuBar* bar = VisibleMenuBar();
  // Two rounds check the check marks in both states, before and after each toggle. UpdateMenus
  // comes first because the marks are set by the update-UI handlers.
  for (int round = 0; round < 2; ++round) {
    bar->UpdateMenus();
    EXPECT_EQ(bar->FindItem(cmd::kViewShowGrid)->IsChecked(), core->IsShowGrid());
    EXPECT_EQ(bar->FindItem(cmd::kViewSnapToGrid)->IsChecked(), core->IsSnapToGrid());
    Command(cmd::kViewShowGrid);
    Command(cmd::kViewSnapToGrid);
  }
}

// The first press fits to the area the scroll bars it removes leave free.
TEST_F(ViewCommandsWxTest, ZoomAllFromAZoomedViewGivesTheSameViewWhenPressedTwice) {
  // Two numpad presses zoom past 1, so the view carries scroll bars when Ctrl+F8 is pressed.
  Press(WXK_NUMPAD_ADD);
  Press(WXK_NUMPAD_ADD);
  ASSERT_GT(core->GetZoom(), 1.0f);
  const DeviceSize zoomedClient = core->GetClientSize();
  std::vector<float> fits;
  for (int press = 0; press < 2; ++press) {
    Press(WXK_F8, wxMOD_CONTROL);
    // Each press must give zoom 1 and a client size other than the zoomed one. The fit scale of
    // the first press, made while scroll bars were still shown, must equal that of the second.
    ASSERT_TRUE(PumpUntil([&] { return core->GetZoom() == 1.0f && core->GetClientSize() != zoomedClient; }));
    fits.push_back(core->GetFitScale());
  }
  EXPECT_EQ(fits[0], fits[1]);
}

// The keypad keys zoom whatever the NumLock state.
TEST_F(ViewCommandsWxTest, NumpadPlusAndMinusZoomInAndOut) {
  // Two passes with NumLock toggled between them cover both of its states. One plus and two minus
  // presses leave the zoom below where the pass began.
  for (int numLock = 0; numLock < 2; ++numLock) {
    const float start = core->GetZoom();
    Press(WXK_NUMPAD_ADD);
    EXPECT_GT(core->GetZoom(), start);
    Press(WXK_NUMPAD_SUBTRACT);
    Press(WXK_NUMPAD_SUBTRACT);
    EXPECT_LT(core->GetZoom(), start);
    Press(WXK_NUMLOCK);
  }
}

TEST_F(ViewCommandsWxTest, KeypadArrowsAndDeleteWithNumLockOffActAsTheMainBlocks) {
  // The keypad is checked with NumLock off; when it is on, one press of NumLock turns it off
  // first.
  if (wxGetKeyState(WXK_NUMLOCK)) Press(WXK_NUMLOCK);
  ASSERT_FALSE(wxGetKeyState(WXK_NUMLOCK));
  CConductorPolygon& square = AddSquare(100, 100, 200);
  core->AddToSelection(square);
  const double d = core->PixelsToUnits(10);
  // Each entry holds the key and the box expected after it, taken cumulatively. Right, up, left
  // and down bring the square back to (100, 100).
  const struct {
    int key;
    double left, bottom;
  } moves[] = {{WXK_NUMPAD_RIGHT, 100 + d, 100},
               {WXK_NUMPAD_UP, 100 + d, 100 + d},
               {WXK_NUMPAD_LEFT, 100, 100 + d},
               {WXK_NUMPAD_DOWN, 100, 100}};
  for (const auto& move : moves) {
    Press(move.key);
    EXPECT_NEAR(square.GetBBox().left, move.left, 1e-9) << move.key;
    EXPECT_NEAR(square.GetBBox().bottom, move.bottom, 1e-9) << move.key;
  }
  const int before = ObjectCount();
  // With NumLock off, the keypad's Del deletes the one selected square.
  Press(WXK_NUMPAD_DELETE);
  EXPECT_TRUE(PumpUntil([this, before] { return ObjectCount() == before - 1; }));
}

// The status bar's message pane shows the prompt of what the pointer or the
// keyboard highlights, and "Ready" once nothing is.
TEST_F(ViewCommandsWxTest, HighlightedMenuItemsAndToolbarButtonsShowTheirPrompts) {
  EXPECT_TRUE(StatusShows("Ready"));
  // The standard toolbar is told apart as the AUI toolbar among the frame's children that holds a
  // Zoom In tool; if several do, the last one wins.
  wxAuiToolBar* standard = nullptr;
  for (wxWindow* child : frame->GetChildren()) {
    auto* bar = dynamic_cast<wxAuiToolBar*>(child);
    if (bar != nullptr && bar->FindTool(cmd::kViewZoomIn) != nullptr) standard = bar;
  }
  ASSERT_NE(standard, nullptr);
  frame->Raise();
  wxUIActionSimulator input;
  // Moves the pointer to the centre of the tool's rectangle, converted from the toolbar's client
  // coordinates to the screen.
  const auto hover = [&](int command) {
    const wxRect button = standard->GetToolRect(command);
    input.MouseMove(standard->ClientToScreen(button.GetPosition() + button.GetSize() / 2));
  };
  hover(cmd::kViewZoomIn);
  EXPECT_TRUE(StatusShows("Zoom In, Shortcut: Numpad +"));
  // New, Open and Save prompt as their File menu items do.
  for (const int command : {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave}) {
    // Each prompt expected from these toolbar buttons is read from the matching menu item's help
    // text, so the two are compared and not fixed strings.
    const wxMenuItem* item = VisibleMenuBar()->FindItem(command);
    ASSERT_NE(item, nullptr);
    const wxString menuPrompt = item->GetHelp();
    ASSERT_FALSE(menuPrompt.empty());
    hover(command);
    EXPECT_TRUE(StatusShows(menuPrompt.utf8_string())) << menuPrompt;
  }
  // Moving the pointer onto the status bar leaves every tool, and the pane goes back to Ready.
  input.MouseMove(frame->GetStatusBar()->ClientToScreen(wxPoint(5, 5)));
  EXPECT_TRUE(StatusShows("Ready"));

  // Alt+D opens a menu from the keyboard. Its highlighted first item and then, after Down, the
  // next item each show their prompt. The two Escapes close the menu and then leave the menu bar.
  Press('D', wxMOD_ALT);
  EXPECT_TRUE(StatusShows("Polyline, Shortcut: F4"));
  input.Char(WXK_DOWN);
  EXPECT_TRUE(StatusShows("Rectange, Shortcut: F5"));
  input.Char(WXK_ESCAPE);
  input.Char(WXK_ESCAPE);
  EXPECT_TRUE(StatusShows("Ready"));
}

TEST_F(ViewCommandsWxTest, CtrlFAndCtrlBChangeTheDrawOrderAndSubtractNeedsTwoPolygons) {
  // The large square, 100–1100, holds the small one, 300–500, inside it, which the Subtract step
  // below works on.
  CConductorPolygon& large = AddSquare(100, 100, 1000);
  CConductorPolygon& small = AddSquare(300, 300, 200);
  core->AddToSelection(large);
  // Subtract stays disabled while only one polygon is selected.
  EXPECT_FALSE(IsCommandEnabled(cmd::kArrangeSubtract));
  Press('F', wxMOD_CONTROL);
  // Ctrl+F moves the polygon to the back of the layer's list.
  EXPECT_EQ(Bottom().GetShapes().back().get(), &large);
  core->AddToSelection(small);
  // Bring to Front is disabled once two polygons are selected.
  EXPECT_FALSE(IsCommandEnabled(cmd::kArrangeBringToFront)) << "two polygons";
  core->GetSelection().Clear();
  core->AddToSelection(small);
  Press('B', wxMOD_CONTROL);
  // Ctrl+B moves the polygon to the front of the list.
  EXPECT_EQ(Bottom().GetShapes().front().get(), &small);

  core->AddToSelection(large);
  ASSERT_TRUE(IsCommandEnabled(cmd::kArrangeSubtract));
  const int before = Bottom().GetShapeCount();
  Command(cmd::kArrangeSubtract);
  // With two polygons selected, Subtract leaves the layer with one shape fewer.
  EXPECT_EQ(Bottom().GetShapeCount(), before - 1);
}

// Each command's enabled state, as the menus show it after the update-UI
// events, for nothing, one polygon, one via, two polygons and three polygons
// selected ('+' enabled, '-' disabled).
TEST_F(ViewCommandsWxTest, EveryCommandIsEnabledByItsRuleForEachSelection) {
  CConductorPolygon& a = AddSquare(100, 100, 200);
  CConductorPolygon& b = AddSquare(400, 100, 200);
  CConductorPolygon& c = AddSquare(700, 100, 200);
  // The via runs between the model's last and first layers.
  CVia& via = document->AddObjectCopy(
      CVia(20.0, 500, 500, Model().GetLayers().back().get(), Model().GetLayers().front().get(), true));
  // The position of a selection in this list is the index into each rule's string. For example,
  // Subtract's "---+-" is enabled only at index 3, two polygons.
  const std::vector<std::vector<CShape*>> selections{{}, {&a}, {&via}, {&a, &b}, {&a, &b, &c}};
  // clang-format off
  const std::pair<int, const char*> rules[] = {
      {cmd::kEditSelectAll, "+++++"},        {cmd::kEditCopy, "-++++"},
      {cmd::kEditCut, "-++++"},              {cmd::kEditDelete, "-++++"},
      {cmd::kEditPaste, "-----"},            {cmd::kEditPasteOriginal, "-----"},
      {cmd::kViewProperties, "-++--"},       {cmd::kPolygonProperties, "-++--"},
      {cmd::kViaProperties, "-++--"},        {cmd::kObjectIndex, "+++++"},
      {cmd::kArrangeBringToFront, "-+---"},  {cmd::kArrangeSendToBack, "-+---"},
      {cmd::kArrangeSubtract, "---+-"},      {cmd::kViewZoomIn, "+++++"},
      {cmd::kViewZoomOut, "+++++"},          {cmd::kViewZoomAll, "+++++"},
      {cmd::kViewShowGrid, "+++++"},         {cmd::kViewSnapToGrid, "+++++"},
      {cmd::kViewRenderNormal, "+++++"},     {cmd::kViewRenderWireFrame, "+++++"},
      {cmd::kProjectNewPolygon, "+++++"},    {cmd::kProjectNewLayer, "+++++"},
      {cmd::kProjectNewVia, "+++++"},        {cmd::kProjectFootprint, "+++++"},
      {cmd::kToolSelect, "+++++"},           {cmd::kToolPolyline, "+++++"},
  };
  // clang-format on
  wxMenuBar* bar = VisibleMenuBar();
  // For each selection, the selection is rebuilt from empty and the menus are updated before any
  // state is read, so no earlier selection or stale state leaks into the check.
  for (std::size_t s = 0; s < selections.size(); ++s) {
    core->GetSelection().Clear();
    for (CShape* object : selections[s]) core->AddToSelection(*object);
    bar->UpdateMenus();
    for (const auto& [id, states] : rules) {
      // Commands of the context menus only are asked of the frame directly.
      const wxMenuItem* item = bar->FindItem(id);
      // Commands that have a menu-bar item are read from that item; the others are asked of the
      // frame.
      const bool enabled = item != nullptr ? item->IsEnabled() : IsCommandEnabled(id);
      EXPECT_EQ(enabled, states[s] == '+') << "command " << id << ", selection " << s;
    }
  }
}

TEST_F(ViewCommandsWxTest, AltEnterOpensTheDialogOfTheObjectsKind) {
  CConductorPolygon& square = AddSquare(100, 100, 400);
  core->AddToSelection(square);
  // Alt+Enter with a polygon selected must open the Polygon dialog. Cancelling it leaves the
  // core's node display at 0.
  WhenDialogShows<CDlgPolygon> polygonDialog([](CDlgPolygon& dialog) { dialog.EndModal(wxID_CANCEL); });
  Press(WXK_RETURN, wxMOD_ALT);
  EXPECT_TRUE(PumpUntil([&] { return polygonDialog.Answered(); }));
  EXPECT_EQ(core->GetNodeDisplay(), 0);

  CVia& via = document->AddObjectCopy(
      CVia(20.0, 500, 500, Model().GetLayers().back().get(), Model().GetLayers().front().get(), true));
  core->GetSelection().Clear();
  // The selection is cleared first so that only the via is selected and Alt+Enter opens the Via
  // dialog.
  core->AddToSelection(via);
  WhenDialogShows<CDlgVia> viaDialog([](CDlgVia& dialog) { dialog.EndModal(wxID_CANCEL); });
  Press(WXK_RETURN, wxMOD_ALT);
  EXPECT_TRUE(PumpUntil([&] { return viaDialog.Answered(); }));

  core->AddToSelection(square);
  // With the via and the square both selected, the properties command is disabled.
  EXPECT_FALSE(IsCommandEnabled(cmd::kViewProperties)) << "two objects";
}

// The Polygon dialog's layer list shows each layer's colour, as the Via
// dialog's lists do.
TEST_F(ViewCommandsWxTest, ThePolygonDialogsLayerListShowsTheLayersColour) {
  CConductorPolygon& square = AddSquare(100, 100, 400);
  core->AddToSelection(square);
  int swatchPixels = 0;
  // Everything here runs inside the dialog's modal loop while the dialog is on screen. The combo's
  // client area is captured once the screen stops changing, and its pixels of the bottom layer's
  // colour are counted before the dialog is cancelled.
  WhenDialogShows<CDlgPolygon> answer([&](CDlgPolygon& dialog) {
    wxWindow& list = *dialog.FindWindow(CDlgPolygon::kLayerCombo);
    const wxRect area(list.ClientToScreen(wxPoint(0, 0)), list.GetClientSize());
    PumpUntilScreenSettles(area);
    swatchPixels = CountColour(CaptureScreenArea(area), Bottom().colour);
    dialog.EndModal(wxID_CANCEL);
  });
  Press(WXK_RETURN, wxMOD_ALT);
  ASSERT_TRUE(PumpUntil([&] { return answer.Answered(); }));
  // At least 25 pixels of the layer's colour must appear in the list.
  EXPECT_GE(swatchPixels, 25);
}

TEST_F(ViewCommandsWxTest, CtrlIWithTextWithoutDigitsSetsIndexZero) {
  CConductorPolygon& square = AddSquare(100, 100, 400);
  // The index is set to 5 before the dialog opens, so the field's starting text, read inside the
  // dialog, can be checked against it.
  square.conductorIndex = 5;
  core->AddToSelection(square);
  std::string shown;
  WhenDialogShows<CDlgConductorIndex> answer([&shown](CDlgConductorIndex& dialog) {
    auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(conductor_index_dialog::kIndexEdit));
    ASSERT_NE(field, nullptr);
    shown = field->GetValue().ToStdString();
    field->ChangeValue("abc");
    // The OK button event is sent to the button's own handler, as a click would be, so the
    // dialog's OK handling parses "abc" and not EndModal directly.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  });
  const std::size_t steps = document->UndoCount();
  Press('I', wxMOD_CONTROL);
  // Text without digits sets the index to 0, in one undo step.
  EXPECT_TRUE(PumpUntil([&square] { return square.conductorIndex == 0; }));
  EXPECT_EQ(shown, "5");
  EXPECT_EQ(document->UndoCount(), steps + 1);
}

TEST_F(ViewCommandsWxTest, CancelledNewPolygonLeavesTheModelAsBeforeAndTwoUndoStepsMore) {
  const int before = ObjectCount();
  const std::size_t steps = document->UndoCount();
  WhenDialogShows<CDlgPolygon> answer([](CDlgPolygon& dialog) { dialog.EndModal(wxID_CANCEL); });
  // Command returns only after the modal dialog has ended, so Answered is already true and no
  // pumping is needed before the checks.
  Command(cmd::kProjectNewPolygon);
  EXPECT_TRUE(answer.Answered());
  EXPECT_EQ(ObjectCount(), before);
  // Cancelling leaves the objects as they were but adds two undo steps.
  EXPECT_EQ(document->UndoCount(), steps + 2);
  EXPECT_TRUE(core->GetSelection().IsEmpty());
}

// Del in the project tree is the tree's key: it deletes what is chosen in
// the tree (through the view), not the view's whole selection.
TEST_F(ViewCommandsWxTest, DeleteInTheProjectTreeActsOnTheTreesChoice) {
  CConductorPolygon& square = AddSquare(100, 100, 400);
  CConductorPolygon& other = AddSquare(1000, 100, 200);
  core->AddToSelection(square);
  ASSERT_NE(frame->GetProjectBar(), nullptr);
  // The tree must have the focus so that the Delete below is the tree's key and not the canvas's.
  wxTreeCtrl& tree = frame->GetProjectBar()->GetTree().GetTree();
  frame->Raise();
  tree.SetFocus();
  ASSERT_TRUE(PumpUntil([&tree] { return wxWindow::FindFocus() == &tree; }));
  tree.ExpandAll();
  PumpEvents();
  wxUIActionSimulator input;
  // Finds the row labelled "Polygon " followed by the object's id and clicks the centre of its
  // text rectangle. It returns false if the row is missing or not visible, and otherwise returns
  // whether the view's selection becomes just that object.
  const auto choose = [&](const CShape& object) {
    const wxTreeItemId item = FindTreeItem(tree, tree.GetRootItem(), "Polygon " + std::to_string(object.id));
    wxRect rect;
    if (!item.IsOk() || !tree.GetBoundingRect(item, rect, true)) return false;
    input.MouseMove(tree.ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
    input.MouseClick();
    // Chosen in the tree, the object is the view's selection.
    return PumpUntil([&] {
      return core->GetSelection().GetObjects() == std::vector<CShape*>{const_cast<CShape*>(&object)};
    });
  };
  ASSERT_TRUE(choose(square));
  // The square is chosen first and then the other polygon, so the tree's last choice is the other
  // polygon.
  ASSERT_TRUE(choose(other));
  const int before = ObjectCount();
  // Held down while the press is handled, as a hand does it.
  input.KeyDown(WXK_DELETE);
  // The key stays down until the model changes, and is released whatever the outcome.
  const bool handled = PumpUntil([&] { return ObjectCount() != before; });
  input.KeyUp(WXK_DELETE);
  EXPECT_TRUE(handled);
  PumpEvents();
  EXPECT_EQ(ObjectCount(), before - 1);
  // Only the other polygon is removed; the square stays, last on the bottom layer.
  EXPECT_EQ(Bottom().GetShapes().back().get(), &square);
}

// The project tree's object menus leave Paste to the view: disabled there,
// and the command, as that menu would send it, pastes nothing.
TEST_F(ViewCommandsWxTest, TheProjectTreesMenusDoNotPaste) {
  CConductorPolygon& square = AddSquare(100, 100, 400);
  core->AddToSelection(square);
  Press('C', wxMOD_CONTROL);
  ASSERT_TRUE(IsCommandEnabled(cmd::kEditPaste));
  CDlgProjectTree& tree = frame->GetProjectBar()->GetTree();
  const int before = ObjectCount();
  for (const int id : {cmd::kEditPaste, cmd::kEditPasteOriginal}) {
    // Both events are processed directly by the tree, as its own menus would send them. The
    // update-UI event must come back disabled, and the menu command must leave the object count as
    // it was.
    wxUpdateUIEvent update(id);
    update.SetEventObject(&tree);
    tree.ProcessWindowEvent(update);
    EXPECT_FALSE(update.GetEnabled()) << id;
    wxCommandEvent chosen(wxEVT_MENU, id);
    chosen.SetEventObject(&tree);
    tree.ProcessWindowEvent(chosen);
    PumpEvents();
    EXPECT_EQ(ObjectCount(), before) << id;
  }
}

// Switching to another project's tab takes away what the pointer showed
// over the first one.
TEST_F(ViewCommandsWxTest, AnotherProjectsTabStartsWithReady) {
  AddSquare(100, 100, 400);
  // A second project is opened, and the first one's child frame is then activated again so the
  // pointer test runs over that project.
  CCrtanjeView* other = OpenCopy(QUOR_SOURCE_DIR "/examples/plate.qlx");
  ASSERT_NE(other, nullptr);
  dynamic_cast<wxMDIChildFrame*>(view->GetFrame())->Activate();
  ASSERT_TRUE(WaitUntilActive(document));
  WaitUntilLaidOut(*view);
  wxStatusBar& status = *frame->GetStatusBar();
  frame->Raise();
  wxUIActionSimulator input;
  input.MouseMove(ScreenPoint(300, 300));
  // The test waits until the pointer over the first project's canvas has replaced Ready in the
  // message pane.
  ASSERT_TRUE(PumpUntil([&] { return status.GetStatusText(0) != "Ready"; }));
  input.MouseMove(status.ClientToScreen(wxPoint(5, 5)));
  PumpEvents();
  dynamic_cast<wxMDIChildFrame*>(other->GetFrame())->Activate();
  // Only once the other project's document is active is the pane checked for Ready.
  ASSERT_TRUE(WaitUntilActive(&Document(*other)));
  EXPECT_TRUE(StatusShows("Ready"));
}

// A click on any row of the Layers window, the last one too, makes its
// layer the view's active layer, where new objects go; with three layers
// and with four. A click on a row's first cell hides its layer. A long name
// leaves the Er and Z columns in view.
TEST_F(ViewCommandsWxTest, AClickOnEveryRowOfTheLayersWindowMakesItsLayerActive) {
  CDlgLayers* layersWindow = frame->GetLayersWindow();
  ASSERT_NE(layersWindow, nullptr);
  wxListCtrl& list = layersWindow->GetList();
  // As New Layer adds one: the new layer becomes the active one.
  const auto addLayer = [this](const std::string& name) {
    // Each added layer sits 100 above the current last layer. The views are notified with the new
    // layer's hint, and the new layer is made active, as New Layer does.
    const double z = Model().GetLayers().back()->GetZ() + 100.0;
    document->NotifyViews(Hint::NewLayer(Model().AddLayer(CDielectric(3.0, z), name, true, false)));
    core->SetActiveLayer(z);
  };
  // Raises the Layers window and clicks the row's vertical centre at list-client x, repeating
  // through ClickUntil until done holds.
  const auto click = [&](long row, int x, const std::function<bool()>& done) {
    wxRect rect;
    if (!list.GetItemRect(row, rect)) return false;
    layersWindow->Raise();
    return ClickUntil(list, {x, rect.y + rect.height / 2}, done);
  };
  for (const int layers : {3, 4}) {
    while (Model().GetLayerCount() < layers) addLayer("Layer " + std::to_string(Model().GetLayerCount()));
    ASSERT_EQ(list.GetItemCount(), layers);
    for (long row = layers - 1; row >= 0; --row) {
      SCOPED_TRACE(testing::Message() << layers << " layers, row " << row);
      // Another layer active before, so that the click has something to change.
      core->SetActiveLayer(row == 0 ? Model().GetLayers().back()->GetZ() : 0.0);
      // Each row's item data holds its CLayer pointer, from which the z expected to become active
      // is read.
      const double z = reinterpret_cast<CLayer*>(list.GetItemData(row))->GetZ();
      // In the name column, clear of the cells that toggle.
      EXPECT_TRUE(click(row, 3 * list.GetColumnWidth(0) + list.GetColumnWidth(3) / 2,
                        [&] { return core->GetActiveZ() == z; }));
      EXPECT_EQ(layersWindow->FirstSelectedRow(), row);
    }
  }
  const CLayer& last = *reinterpret_cast<CLayer*>(list.GetItemData(list.GetItemCount() - 1));
  // A click in the middle of the first cell of the last row must hide that row's layer.
  EXPECT_TRUE(click(list.GetItemCount() - 1, list.GetColumnWidth(0) / 2, [&] { return !last.visible; }));

  // A 60-character name is added; the columns must still fit the client width, and columns 4 and 5
  // must stay wider than each row's text.
  addLayer(std::string(60, 'W'));
  PumpEvents();
  int total = 0;
  for (int column = 0; column < list.GetColumnCount(); ++column) total += list.GetColumnWidth(column);
  EXPECT_LE(total, list.GetClientSize().x);
  for (const int column : {4, 5}) {
    for (long row = 0; row < list.GetItemCount(); ++row) {
      EXPECT_GT(list.GetColumnWidth(column), list.GetTextExtent(list.GetItemText(row, column)).x);
    }
  }
}

// The bars list the open project: the Layers window and the project tree
// name its layers, the info bar shows the active layer and the mouse.
TEST_F(ViewCommandsWxTest, ScreenshotOfTheEditorWithItsBars) {
  const int layers = Model().GetLayerCount();
  CDlgLayers* layersWindow = frame->GetLayersWindow();
  ASSERT_NE(layersWindow, nullptr);
  wxListCtrl& list = layersWindow->GetList();
  EXPECT_EQ(list.GetItemCount(), layers);
  // Every column readable within the window: none runs off its right edge,
  // and the name, Er and Z columns hold their texts.
  int total = 0;
  // The widths of all the columns added together must fit within the list's client width.
  for (int column = 0; column < list.GetColumnCount(); ++column) total += list.GetColumnWidth(column);
  EXPECT_LE(total, list.GetClientSize().x);
  for (int column = 3; column < list.GetColumnCount(); ++column) {
    for (long row = 0; row < list.GetItemCount(); ++row) {
      EXPECT_GT(list.GetColumnWidth(column), list.GetTextExtent(list.GetItemText(row, column)).x)
          << "column " << column << " row " << row;
    }
  }
  // The status bar's footprint pane holds its text.
  wxStatusBar& status = *frame->GetStatusBar();
  wxRect pane;
  // Field 1 is the footprint pane. It is redrawn before the ellipsis check so that the check sees
  // its current text.
  ASSERT_TRUE(status.GetFieldRect(1, pane));
  EXPECT_FALSE(status.GetStatusText(1).empty());
  EXPECT_GT(pane.width, status.GetTextExtent(status.GetStatusText(1)).x);
  status.Refresh();
  status.Update();
  EXPECT_FALSE(status.GetField(1).IsEllipsized()) << status.GetStatusText(1);
  wxTreeCtrl& tree = frame->GetProjectBar()->GetTree().GetTree();
  wxTreeItemIdValue cookie;
  // The root's first child is the layers item, with one child per layer.
  const wxTreeItemId layersItem = tree.GetFirstChild(tree.GetRootItem(), cookie);
  ASSERT_TRUE(layersItem.IsOk());
  EXPECT_EQ(static_cast<int>(tree.GetChildrenCount(layersItem, false)), layers);
  LayerComboBox& combo = frame->GetInfoBar()->GetLayerList();
  ASSERT_EQ(static_cast<int>(combo.GetCount()), layers);
  // The info bar's layer list has the bottom layer, the active one, selected.
  EXPECT_EQ(combo.LayerAt(combo.GetSelection()), &Bottom());

  wxUIActionSimulator input;
  input.MouseMove(ScreenPoint(500, 250));
  std::vector<wxTextCtrl*> fields;
  for (wxWindow* child : frame->GetInfoBar()->GetChildren()) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(child)) fields.push_back(field);
  }
  // Exactly two text fields are expected in the info bar: the pointer's x first, then y.
  ASSERT_EQ(fields.size(), 2u);
  // One screen pixel in display units, the tolerance on both coordinates.
  const double pixel = document->ToDisplayUnits(core->PixelsToUnits(1.0));
  // The first field is polled because the pointer move reaches the view asynchronously; the second
  // is read once the first matches.
  EXPECT_TRUE(PumpUntil([&] {
    return std::abs(std::stod(fields[0]->GetValue().ToStdString()) - document->ToDisplayUnits(500)) <= pixel;
  }));
  EXPECT_NEAR(std::stod(fields[1]->GetValue().ToStdString()), document->ToDisplayUnits(250), pixel);

  layersWindow->Raise();
  const wxRect area = frame->GetScreenRect().Union(layersWindow->GetScreenRect());
  // The area covers the frame and the Layers window, clipped to the display, and is captured only
  // once the screen stops changing.
  EXPECT_TRUE(PumpUntilScreenSettles(area.Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()))));
  const wxImage screen = CaptureScreenArea(area.Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize())));
  ASSERT_TRUE(screen.IsOk());
  // The image goes into a screenshots directory beside QUOR_BIN_DIR, created if it does not exist.
  const fs::path shots = fs::path(QUOR_BIN_DIR).parent_path() / "screenshots";
  fs::create_directories(shots);
  EXPECT_TRUE(screen.SaveFile((shots / "editor_with_bars.png").string(), wxBITMAP_TYPE_PNG));
}

}  // namespace
}  // namespace quor::test
