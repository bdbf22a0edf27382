// The Polygon dialog's node editing on a real grid control and a document
// whose framework is faked.
#include <gtest/gtest.h>

#include <utility>

#include "DocumentBuilders.h"
#include "editor/grid/GridMessages.h"
#include "editor/grid/GridTestHarness.h"
#include "editor/model/CStructure.h"
#include "editor/ui/polygondialog/GridNumberText.h"
#include "editor/ui/polygondialog/PolygonDialogCore.h"

namespace quor::test {
namespace {

using grid::test::GridHarness;

// Fixture that pairs a real grid control, reached through the harness, with a dialog core over a
// document built on faked services; each test gets a fresh document and grid.
class PolygonDialogCoreTest : public ::testing::Test {
 protected:
  // Returns the document's copy, not the local triangle, so the dialog's edits show through this
  // reference. The nodes (0,0), (254,0) and (254,508) read as 0, 100 and 200 in the project's mil
  // display.
  CConductorPolygon& AddTriangle() {
    CConductorPolygon triangle;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {254.0, 0.0}, {254.0, 508.0}})
      triangle.AddNode({x, y, 0.0});
    triangle.SetClosed(true);
    triangle.conductorIndex = 2;
    return document->AddObjectCopyAt(0.0, triangle);
  }

  // The core reaches the grid only through the send callback, which passes each message to the
  // harness. The two view hooks record the last highlighted node and count repaints, so tests can
  // see what the dialog asked of the view.
  std::unique_ptr<PolygonDialogCore> Open(CConductorPolygon& polygon, bool isNew = false) {
    auto core = std::make_unique<PolygonDialogCore>(
        *document, polygon, 0.0, isNew,
        [this](win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
          return harness.Send(message, wParam, lParam);
        },
        PolygonDialogCore::ViewHooks{[this](int node) { highlighted = node; }, [this] { ++repaints; }});
    core->Init(330);
    return core;
  }

  // Does what the grid does when a user leaves a cell: the text goes in first, then the
  // edit-finished notice makes the core read it back.
  void Edit(PolygonDialogCore& core, int row, int column, const std::string& text) {
    harness.SetCell(row, column, text);
    core.OnGridNotify(grid::GRN_EDITFINISHED, row, column);
  }

  // Row 0 is the header, so row r shows node r - 1.
  void PutCursorOn(int row) { harness.Send(grid::GRM_MOVECURSOR, row, 1); }

  FakeServices services;
  std::unique_ptr<FakeProjectDocument> document = NewProject(services);
  GridHarness harness;
  // Starts at -2 so that a later check for a node index shows the highlight hook really ran.
  int highlighted = -2;
  int repaints = 0;
};

TEST_F(PolygonDialogCoreTest, FillsTheGridInDisplayUnits) {
  ASSERT_STREQ(document->GetUnitName(), "mil");
  CConductorPolygon& triangle = AddTriangle();
  auto core = Open(triangle);
  EXPECT_EQ(harness.Text(0, 1), "x [mil]");
  EXPECT_EQ(harness.Text(0, 2), "y [mil]");
  // Row 2 is node 1, whose x of 254 reads as 100 mil; row 3 is node 2, whose y of 508 reads as 200
  // mil.
  EXPECT_EQ(harness.Text(2, 1), "100.");
  EXPECT_EQ(harness.Text(3, 2), "200.");
  EXPECT_EQ(core->GetNodeRows(), 3);
  EXPECT_TRUE(core->IsClosedChecked());
  EXPECT_TRUE(core->IsClosedEnabled());
  EXPECT_EQ(core->GetConductorIndex(), 2);
}

TEST_F(PolygonDialogCoreTest, ANewPolygonGrowsRowByRow) {
  CConductorPolygon polygon;
  auto core = Open(polygon, true);
  EXPECT_FALSE(core->IsOkEnabled());
  EXPECT_FALSE(core->IsClosedEnabled());
  // After both edits row 1 holds (10, 20) mil: one node, too few for OK.
  Edit(*core, 1, 1, "10");
  Edit(*core, 1, 2, "20");
  EXPECT_EQ(polygon.GetNodes().GetCount(), 1);
  EXPECT_FALSE(core->IsOkEnabled());
  // The empty cell is read as 0 and written back as "0"; editing only row 2's y still adds a
  // second node, which is enough to enable OK.
  Edit(*core, 2, 2, "");
  EXPECT_EQ(harness.Text(2, 2), "0");
  EXPECT_EQ(polygon.GetNodes().GetCount(), 2);
  EXPECT_TRUE(core->IsOkEnabled());
  EXPECT_DOUBLE_EQ(polygon.GetNodes().GetAt(0)->y, document->FromDisplayUnits(20));
}

TEST_F(PolygonDialogCoreTest, EditingBelowTheLastNodeAddsTheRowsBetween) {
  CConductorPolygon& triangle = AddTriangle();
  auto core = Open(triangle);
  // Rows 1 to 3 hold the nodes, so editing row 5 adds a zero node for row 4 and then row 5's node
  // with x = 3 mil, or 3 × 2.54.
  Edit(*core, 5, 1, "3");
  ASSERT_EQ(triangle.GetNodes().GetCount(), 5);
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(3)->x, 0.0);
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(3)->y, 0.0);
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(4)->x, 3 * 2.54);
  EXPECT_TRUE(triangle.IsClosed());
}

TEST_F(PolygonDialogCoreTest, InsertAndDeleteNodes) {
  CConductorPolygon& triangle = AddTriangle();
  auto core = Open(triangle);
  PutCursorOn(2);
  // With the cursor on row 2, a zero node goes in at index 1 and the old node 1 moves down to row
  // 3; the view is asked to highlight node 1.
  core->InsertBefore();
  ASSERT_EQ(triangle.GetNodes().GetCount(), 4);
  EXPECT_EQ(harness.Text(2, 1), "0");
  EXPECT_EQ(harness.Text(3, 1), "100.");
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(2)->x, 254);
  EXPECT_EQ(highlighted, 1);

  // Each delete takes the node in the cursor's row: first the inserted zero node, then (254, 0),
  // leaving (0, 0) and (254, 508).
  core->DeleteNode();
  core->DeleteNode();
  // Two nodes left: the path opens and Closed is off, OK stays.
  EXPECT_EQ(triangle.GetNodes().GetCount(), 2);
  EXPECT_FALSE(triangle.IsClosed());
  EXPECT_FALSE(core->IsClosedEnabled());
  EXPECT_TRUE(core->IsOkEnabled());
  EXPECT_EQ(harness.Text(2, 1), "100.");
  EXPECT_EQ(harness.Kind(3, 1), 0);
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(1)->y, 508);

  // Row 3 is past the last node, so the delete has nothing to take and the count stays 2.
  PutCursorOn(3);
  EXPECT_FALSE(core->IsCursorOnNode());
  core->DeleteNode();
  EXPECT_EQ(triangle.GetNodes().GetCount(), 2);
}

TEST_F(PolygonDialogCoreTest, UntouchedValuesKeepTheirExactValue) {
  CConductorPolygon polygon;
  // Each y = x / 3 has no short decimal form, so reading back the shown text would change it;
  // cells that are not edited must keep the stored double.
  for (const double x : {1234567.0, 1.0, 7.0}) polygon.AddNode({x, x / 3, 0.0});
  CConductorPolygon& added = document->AddObjectCopyAt(0.0, polygon);
  auto core = Open(added);
  Edit(*core, 1, 2, "5");
  Edit(*core, 4, 1, "1");
  EXPECT_DOUBLE_EQ(added.GetNodes().GetAt(0)->x, 1234567.0);
  EXPECT_DOUBLE_EQ(added.GetNodes().GetAt(1)->y, 1.0 / 3);
  // Only the edited cell changes: row 1's y of 5 mil becomes 5 × 2.54.
  EXPECT_DOUBLE_EQ(added.GetNodes().GetAt(0)->y, 5 * 2.54);
}

// A node cell left without a number a project holds (mil: 1e308 overflows)
// changes no node, keeps what was typed and stays named until it is mended.
TEST_F(PolygonDialogCoreTest, ACellWithoutAStorableNumberChangesNoNode) {
  CConductorPolygon& triangle = AddTriangle();
  auto core = Open(triangle);
  // The texts are tried on the same cell in turn, and each must be refused the same way whatever
  // the cell held before.
  for (const char* text : {"inf", "-inf", "nan", "1e400", "1e308", "abc"}) {
    harness.SetCell(2, 2, text);
    const auto refused = core->OnGridNotify(grid::GRN_EDITFINISHED, 2, 2);
    ASSERT_TRUE(refused) << text;
    // The refusal names the cell itself: row 2, column 2, which is node 1's y.
    EXPECT_EQ(std::pair(refused->row, refused->column), std::pair(2, 2)) << text;
    EXPECT_EQ(triangle.GetNodes().GetAt(1)->y, 0.0) << text;
    EXPECT_EQ(harness.Text(2, 2), text);
    ASSERT_TRUE(core->FindUnreadableNode()) << text;
    EXPECT_EQ(core->FindUnreadableNode()->row, 2);
  }
  // Nor does an edit below the nodes add rows when one of them holds no number.
  harness.SetCell(4, 1, "x");
  // Finishing row 5 would first add a node for row 4, but the refusal points at row 4 and no node
  // is added.
  harness.SetCell(5, 1, "1");
  EXPECT_EQ(core->OnGridNotify(grid::GRN_EDITFINISHED, 5, 1)->row, 4);
  EXPECT_EQ(triangle.GetNodes().GetCount(), 3);
  // Large, negative and empty texts are all storable, so none is refused; the empty one is read as
  // 0.
  for (const char* text : {"99999999999", "-1", ""}) {
    harness.SetCell(2, 2, text);
    EXPECT_FALSE(core->OnGridNotify(grid::GRN_EDITFINISHED, 2, 2)) << text;
  }
  // Row 2 ended on the empty text, so node 1's y is 0 again, and the "x" left in row 4, below the
  // nodes, is not reported as unreadable.
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(1)->y, 0.0);
  EXPECT_FALSE(core->FindUnreadableNode());
}

TEST_F(PolygonDialogCoreTest, OkFilesOneUndoStepAndCancelRestores) {
  CConductorPolygon& triangle = AddTriangle();
  // Taken after the triangle is added, so the counts below measure only the dialog's own steps.
  const std::size_t undoSteps = document->UndoCount();
  {
    auto core = Open(triangle);
    Edit(*core, 1, 1, "50");
    core->SetClosed(false);
    EXPECT_FALSE(triangle.IsClosed());
    // Cancel undoes the x edit and the closed change, which had been made live on the model, and
    // files no undo step.
    core->Cancel();
  }
  EXPECT_DOUBLE_EQ(triangle.GetNodes().GetAt(0)->x, 0);
  EXPECT_TRUE(triangle.IsClosed());
  EXPECT_EQ(triangle.conductorIndex, 2u);
  EXPECT_EQ(document->UndoCount(), undoSteps);

  auto core = Open(triangle);
  Edit(*core, 1, 1, "50");
  // Without a layer height, Ok returns a message instead of applying; the next call with height
  // 0.0 applies.
  EXPECT_EQ(core->Ok(3, std::nullopt), "Please select a layer");
  services.hints.clear();
  EXPECT_EQ(core->Ok(3, 0.0), std::nullopt);
  EXPECT_EQ(triangle.conductorIndex, 3u);
  EXPECT_EQ(document->UndoCount(), undoSteps + 1);
  ASSERT_EQ(services.hints.size(), 1u);
  EXPECT_EQ(services.hints[0].hint, UpdateHint::HintPolygonEdited);

  document->Undo();
  // Read back from the layer after the undo rather than through triangle.
  const CConductorPolygon& restored = *document->GetModel().GetLayerByIndex(0).GetShapes().back();
  EXPECT_DOUBLE_EQ(restored.GetNodes().GetAt(0)->x, 0);
  EXPECT_EQ(restored.conductorIndex, 2u);
}

TEST_F(PolygonDialogCoreTest, ManyNodesFillAsManyRows) {
  CConductorPolygon polygon;
  for (int i = 0; i < 120; ++i) polygon.AddNode({i * 2.54, 0.0, 0.0});
  CConductorPolygon& added = document->AddObjectCopyAt(0.0, polygon);
  auto core = Open(added);
  EXPECT_GE(harness.Send(grid::GRM_GETROWCOUNT), 120);
  // Row 120 shows node 119, at x 119 × 2.54, or 119 mil; all 120 nodes fit, so there is no
  // hidden-nodes text.
  EXPECT_EQ(harness.Text(120, 1), "119.");
  EXPECT_EQ(core->HiddenNodesText(), std::nullopt);
}

// Nodes beyond the grid's last row are never changed by rows it cannot
// show: a deleted node brings the next one into the last row.
TEST_F(PolygonDialogCoreTest, NodesBeyondTheLastRowStayAsTheyAre) {
  CConductorPolygon polygon;
  for (int i = 0; i < 350; ++i) polygon.AddNode({i * 2.54, 1.0, 0.0});
  CConductorPolygon& added = document->AddObjectCopyAt(0.0, polygon);
  auto core = Open(added);
  EXPECT_EQ(core->HiddenNodesText(),
            "Only the first 300 of 350 nodes can be shown; the others stay as they are.");
  PutCursorOn(5);
  core->DeleteNode();
  // Deleting node 4 (row 5) pulls node 300, at x 300 mil, up into row 300, the last row shown.
  EXPECT_EQ(harness.Text(300, 1), "300.");
  PutCursorOn(2);
  core->InsertBefore();
  // Inserting a zero node at index 1 pushes the old node 299 back into row 300.
  EXPECT_EQ(harness.Text(300, 1), "299.");
  Edit(*core, 300, 2, "7");
  EXPECT_FALSE(core->FindUnreadableNode());
  ASSERT_FALSE(core->Ok(0, 0.0));

  // Replays the same edits on the original nodes: drop index 4, insert a zero node at 1, then set
  // index 299's y. Nodes 300 to 349 stay as they were.
  std::vector<Point3> expected(polygon.GetNodes().begin(), polygon.GetNodes().end());
  expected.erase(expected.begin() + 4);
  expected.insert(expected.begin() + 1, Point3{0.0, 0.0, 0.0});
  EXPECT_DOUBLE_EQ(added.GetNodes().GetAt(299)->y, 7 * 2.54);
  expected[299].y = added.GetNodes().GetAt(299)->y;
  EXPECT_EQ(std::vector<Point3>(added.GetNodes().begin(), added.GetNodes().end()), expected);
}

}  // namespace
}  // namespace quor::test
