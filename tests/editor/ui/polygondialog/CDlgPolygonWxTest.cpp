// The Polygon dialog on wx, driven as the grid and a user would drive it:
// a node edited live, OK filing one undo step, Cancel putting it back.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <utility>
#include <vector>

#include "DocumentBuilders.h"
#include "GridKeysByHand.h"
#include "editor/grid/GridCellRef.h"
#include "editor/grid/GridHost.h"
#include "editor/grid/GridMessages.h"
#include "editor/grid/GridWndProc.h"
#include "editor/model/CStructure.h"
#include "editor/ui/dxfimport/ModalDialogDriver.h"
#include "editor/ui/polygondialog/CDlgPolygon.h"
#include "platform/win/WindowSystem.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

// Types into a cell and ends the edit, as the grid reports it.
void EditCell(CDlgPolygon& dialog, int row, int column, const char* text) {
  // Sets the cell text, then sends the edit-finished notification the grid itself would send, so
  // the dialog handles it as a typed edit.
  grid::GridCellRef ref;
  grid::SetGridCellRef(ref, row, column);
  dialog.Grid().Send(grid::GRM_SETCELLTEXT, reinterpret_cast<win::WPARAM>(&ref),
                     reinterpret_cast<win::LPARAM>(text));
  wxCommandEvent finished(QUOR_EVT_GRID_NOTIFY, CDlgPolygon::kNodeGrid);
  finished.SetInt(grid::GRN_EDITFINISHED);
  // MAKELPARAM puts the row in the low word and the column in the high word.
  finished.SetExtraLong(win::MAKELPARAM(static_cast<win::WORD>(row), static_cast<win::WORD>(column)));
  dialog.GetEventHandler()->ProcessEvent(finished);
}

void Press(CDlgPolygon& dialog, int id) {
  // Sent synchronously through the dialog's handler, so OK or Cancel has been handled when Press
  // returns.
  wxCommandEvent event(wxEVT_BUTTON, id);
  dialog.GetEventHandler()->ProcessEvent(event);
}

class CDlgPolygonWxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { grid::RegisterGridClass(win::ThreadWindowSystem()); }

  // The triangle is copied into layer 0 at height 0; the returned reference is the copy in the
  // document, not the local.
  CConductorPolygon& AddTriangle() {
    CConductorPolygon triangle;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {254.0, 0.0}, {254.0, 508.0}})
      triangle.AddNode({x, y, 0.0});
    triangle.SetClosed(true);
    return document->AddObjectCopyAt(0.0, triangle);
  }

  // Runs the dialog on the polygon and acts on it once it is up; a dialog the
  // act leaves open is cancelled and ends with wxID_ABORT.
  int RunAndAct(CConductorPolygon& polygon, const std::function<void(CDlgPolygon&)>& act) {
    WhenDialogShows<CDlgPolygon>([&act](CDlgPolygon& dialog) {
      act(dialog);
      // If the act closed the dialog, its own return code stands.
      if (!dialog.IsModal()) return;
      Press(dialog, wxID_CANCEL);
      // Overrides Cancel's code, so a result of wxID_ABORT shows the act left the dialog open.
      dialog.SetReturnCode(wxID_ABORT);
    });
    return Run(polygon);
  }

  int Run(CConductorPolygon& polygon) {
    CDlgPolygon dialog(
        nullptr, *document, polygon, 0.0, false,
        PolygonDialogCore::ViewHooks{[this](int node) { highlighted = node; }, [this] { ++repaints; }},
        services.messages);
    return dialog.ShowModal();
  }

  FakeServices services;
  std::unique_ptr<FakeProjectDocument> document = NewProject(services);
  // Stays -2 until the highlight hook is called.
  int highlighted = -2;
  int repaints = 0;
};

TEST_F(CDlgPolygonWxTest, EditingANodeIsOneUndoStep) {
  CConductorPolygon& triangle = AddTriangle();
  const std::size_t undoSteps = document->UndoCount();
  double liveX = -1;
  WhenDialogShows<CDlgPolygon>([&](CDlgPolygon& dialog) {
    // Row 1 is the first node and column 1 its x; the 50 typed is stored as 50 * 2.54 = 127.
    EditCell(dialog, 1, 1, "50");
    // Read while the dialog is still open, so this sees the live edit before OK.
    liveX = triangle.GetNodes().GetAt(0)->x;
    auto* index = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CDlgPolygon::kIndexEdit));
    // "1.5" is refused with "Please enter an integer." and the dialog stays open; the "4" that
    // follows is accepted.
    index->SetValue("1.5");
    Press(dialog, wxID_OK);
    index->SetValue("4");
    Press(dialog, wxID_OK);
  });
  // Clears hints from building the document, so back() is the hint from this dialog.
  services.hints.clear();
  EXPECT_EQ(Run(triangle), wxID_OK);

  EXPECT_DOUBLE_EQ(liveX, 50 * 2.54);
  EXPECT_GT(repaints, 0);
  EXPECT_EQ(services.messages.shown, std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(triangle.conductorIndex, 4u);
  EXPECT_TRUE(triangle.IsClosed());
  // The node edit and the index change together add exactly one undo step.
  EXPECT_EQ(document->UndoCount(), undoSteps + 1);
  ASSERT_FALSE(services.hints.empty());
  EXPECT_EQ(services.hints.back().hint, UpdateHint::HintPolygonEdited);

  document->Undo();
  const CConductorPolygon& restored = *document->GetModel().GetLayerByIndex(0).GetShapes().back();
  // After the undo, the first node's x is back at 0 and the conductor index back at 0.
  EXPECT_DOUBLE_EQ(restored.GetNodes().GetAt(0)->x, 0);
  EXPECT_EQ(restored.conductorIndex, 0u);
}

// The nodes the grid has no rows for are named under it, on screen.
TEST_F(CDlgPolygonWxTest, APolygonBeyondTheGridsRowsSaysSo) {
  CConductorPolygon polygon;
  // 301 nodes, one more than the 300 rows the grid shows.
  for (int i = 0; i < 301; ++i) polygon.AddNode({i * 2.54, 0.0, 0.0});
  wxString said;
  bool shown = false;
  RunAndAct(document->AddObjectCopyAt(0.0, polygon), [&](CDlgPolygon& dialog) {
    // The label window may not exist, so the dynamic_cast result is checked before use.
    if (auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow(CDlgPolygon::kHiddenNodesLabel))) {
      said = label->GetLabel();
      // Shown on screen with a width above 0, so the text is actually visible and not only
      // created.
      shown = label->IsShownOnScreen() && label->GetSize().x > 0;
    }
  });
  EXPECT_EQ(said, "Only the first 300 of 301 nodes can be shown; the others stay as they are.");
  EXPECT_TRUE(shown);
  RunAndAct(AddTriangle(), [&](CDlgPolygon& dialog) {
    // Three nodes fit in the grid, so no label window is created.
    EXPECT_EQ(dialog.FindWindow(CDlgPolygon::kHiddenNodesLabel), nullptr);
  });
}

// "abc" typed into a node cell by hand: refused once the grid is done with
// the Enter that ended it, the cursor back on the cell, the node unchanged;
// OK refuses the cell again, then a negative conductor index.
TEST_F(CDlgPolygonWxTest, ACellTypedWithoutANumberIsRefusedWhereItStands) {
  CConductorPolygon& triangle = AddTriangle();
  std::string cell;
  int cursorRow = 0;
  const int ended = RunAndAct(triangle, [&](CDlgPolygon& dialog) {
    grid::GridHost& nodes = dialog.Grid();
    // An ASSERT here returns only from the act; RunAndAct then cancels the dialog.
    ASSERT_TRUE(grid::test::FocusGrid(nodes));
    // Row 2, column 2 is the second node's y.
    nodes.Send(grid::GRM_MOVECURSOR, 2, 2);
    // Real keystrokes go to the focused window, which is why the grid took focus first.
    wxUIActionSimulator().Text("abc");
    wxUIActionSimulator().Char(WXK_RETURN);
    // The refusal comes only after the grid has finished with the Enter, so events are pumped
    // until the message appears.
    ASSERT_TRUE(PumpUntil([this] { return !services.messages.shown.empty(); }));
    cell = grid::test::GridCell(nodes, 2, 2);
    cursorRow = static_cast<int>(nodes.Send(grid::GRM_GETCURSORROW));
    // OK checks the same cell again and gives the second "Please enter a number.".
    Press(dialog, wxID_OK);
    auto* index = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CDlgPolygon::kIndexEdit));
    index->SetValue("-1");
    Press(dialog, wxID_OK);
  });
  EXPECT_EQ(ended, wxID_ABORT);
  EXPECT_EQ(cell, "abc");
  EXPECT_EQ(cursorRow, 2);
  EXPECT_EQ(services.messages.shown,
            (std::vector<std::string>{"Please enter a number.", "Please enter a number.",
                                      "Please enter a positive integer"}));
  // The second node (254,0) keeps its y of 0.
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(1)->y, 0.0);
  EXPECT_EQ(triangle.conductorIndex, 0u);
}

// The refused cell is the one the cursor goes to: in the last node row, on
// OK too, and the y of a row added below the nodes.
TEST_F(CDlgPolygonWxTest, TheCursorGoesToTheCellWithoutANumberInTheLastAndAnAddedRow) {
  CConductorPolygon& triangle = AddTriangle();
  std::vector<std::pair<int, int>> cursors;
  RunAndAct(triangle, [&](CDlgPolygon& dialog) {
    grid::GridHost& nodes = dialog.Grid();
    // Records the cursor once exactly one more message has been shown for the act.
    const auto refusedAt = [&](const std::function<void()>& act) {
      const std::size_t shown = services.messages.shown.size();
      act();
      ASSERT_TRUE(PumpUntil([&] { return services.messages.shown.size() == shown + 1; }));
      cursors.emplace_back(static_cast<int>(nodes.Send(grid::GRM_GETCURSORROW)),
                           static_cast<int>(nodes.Send(grid::GRM_GETCURSORCOLUMN)));
    };
    // Row 3 is the third, last node; column 1 is its x.
    refusedAt([&] { EditCell(dialog, 3, 1, "abc"); });
    // Moves the cursor away, so the next refusal shows OK moving it back to (3,1).
    nodes.Send(grid::GRM_MOVECURSOR, 1, 2);
    refusedAt([&] { Press(dialog, wxID_OK); });
    EditCell(dialog, 3, 1, "5");
    // Row 4 lies below the three nodes; its y is then left without a number.
    grid::test::SetGridCell(nodes, 4, 1, "1");
    refusedAt([&] { EditCell(dialog, 4, 2, "abc"); });
  });
  EXPECT_EQ(cursors, (std::vector<std::pair<int, int>>{{3, 1}, {3, 1}, {4, 2}}));
  // After the cancel the triangle still has its three nodes; the added row did not stay.
  EXPECT_EQ(triangle.GetNodes().GetCount(), 3);
}

TEST_F(CDlgPolygonWxTest, CancelPutsThePolygonBack) {
  CConductorPolygon& triangle = AddTriangle();
  const std::size_t undoSteps = document->UndoCount();
  WhenDialogShows<CDlgPolygon>([&](CDlgPolygon& dialog) {
    // Editing row 4 adds a fourth node live, which Cancel must take away again.
    EditCell(dialog, 4, 2, "7");
    EXPECT_EQ(triangle.GetNodes().GetCount(), 4);
    Press(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(Run(triangle), wxID_CANCEL);
  EXPECT_EQ(triangle.GetNodes().GetCount(), 3);
  EXPECT_TRUE(triangle.IsClosed());
  // Cancel leaves no undo step behind.
  EXPECT_EQ(document->UndoCount(), undoSteps);
}

TEST_F(CDlgPolygonWxTest, EscapeCancelsTheNodeEditBeforeTheDialog) {
  CConductorPolygon& triangle = AddTriangle();
  const int ended = RunAndAct(triangle, [](CDlgPolygon& dialog) {
    grid::test::ExpectEscapeCancelsTheEditThenTheDialog(dialog, dialog.Grid());
  });
  // The first Escape ends the cell edit and the second closes the dialog; the node edited in
  // between is not applied.
  EXPECT_EQ(ended, wxID_CANCEL);
  EXPECT_EQ(triangle.GetNodes().GetCount(), 3);
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(0)->x, 0);
}

TEST_F(CDlgPolygonWxTest, EnterMovesDownTheNodesAndAltOPressesOk) {
  CConductorPolygon& triangle = AddTriangle();
  const int ended = RunAndAct(triangle, [](CDlgPolygon& dialog) {
    grid::test::ExpectEnterMovesDown(dialog, dialog.Grid());
    grid::test::ExpectAltOPressesOk(dialog, dialog.Grid());
  });
  // Alt+O closes the dialog as OK, so RunAndAct does not abort it.
  EXPECT_EQ(ended, wxID_OK);
  EXPECT_EQ(triangle.GetNodes().GetCount(), 3);
}

TEST_F(CDlgPolygonWxTest, TabAndShiftTabLeaveTheNodeGridBothWays) {
  CConductorPolygon& triangle = AddTriangle();
  RunAndAct(triangle, [](CDlgPolygon& dialog) {
    // Tab leaves the grid to the Closed check box and Shift+Tab comes back.
    grid::test::ExpectTabMovesBetween(dialog.Grid(), *dialog.FindWindow(CDlgPolygon::kClosedCheck));
  });
}

}  // namespace
}  // namespace quor::test
