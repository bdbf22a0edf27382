// The editing tools on the X screen, driven by the pointer and the keyboard
// as a user drives them (wxUIActionSimulator): after each gesture the model,
// the selection and the undo list are checked.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "ToolsGuiFixture.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/document/SettingsRecord.h"
#include "editor/grid/GridWndProc.h"
#include "editor/model/CConductorPolygon.h"
#include "editor/model/CDielectric.h"
#include "editor/model/CLayer.h"
#include "editor/model/CStructure.h"
#include "editor/model/CVia.h"
#include "editor/ui/CCrtanjeView.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/CursorArt.h"
#include "editor/ui/ViewCanvas.h"
#include "editor/ui/bars/LayerComboBox.h"
#include "editor/ui/dialogs/ViaValues.h"
#include "editor/ui/tools/ViewTools.h"
#include "editor/ui/tools/XorFigures.h"
#include "editor/ui/view/ViewCore.h"
#include "platform/win/WindowSystem.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

// Adds grid-class registration to the shared tool fixture. That fixture supplies the pointer
// gestures, the grid cells given by Free and the ModalScript that answers dialogs.
class ToolsGuiTest : public ToolsGuiFixture {
 protected:
  // The Polygon dialog, which a double click opens, holds a grid control.
  static void SetUpTestSuite() { grid::RegisterGridClass(win::ThreadWindowSystem()); }
};

// The check mark the menus and the Tools toolbar show for a command.
bool IsChecked(wxWindow& frame, int id) {
  // Sends an update-UI event for the id through the frame's handlers, as the menus and toolbar
  // ask. The result is true only when some handler set a check state and set it on; with no
  // handler it is false.
  wxUpdateUIEvent event(id);
  event.SetEventObject(&frame);
  frame.ProcessWindowEvent(event);
  return event.GetSetChecked() && event.GetChecked();
}

TEST_F(ToolsGuiTest, KeysF2ToF8ChooseTheToolsWhoseButtonsAloneAreChecked) {
  // The keys come in a shuffled order, so each press must switch away from a different tool.
  const std::vector<std::pair<int, int>> keys{
      {WXK_F5, cmd::kToolRectangle}, {WXK_F4, cmd::kToolPolyline}, {WXK_F6, cmd::kToolVia},
      {WXK_F7, cmd::kViewPan},       {WXK_F8, cmd::kViewZoom},     {WXK_F3, cmd::kToolPolylineNode},
      {WXK_F2, cmd::kToolSelect},
  };
  // The seven commands whose check marks are compared after every key.
  const std::vector<int> commands{cmd::kToolSelect,    cmd::kToolPolylineNode, cmd::kToolPolyline,
                                  cmd::kToolRectangle, cmd::kToolVia,          cmd::kViewPan,
                                  cmd::kViewZoom};
  ASSERT_TRUE(MoveTo(Free(2, 2)));
  // A click in free space gives the view the focus, so the function keys reach it.
  Click(Free(2, 2));  // the view has the focus
  for (const auto& [key, command] : keys) {
    SCOPED_TRACE(command);
    wxUIActionSimulator().Char(key);
    // The tools name their current tool by the id that ResourceCommandId gives for the command.
    const int resourceId = ResourceCommandId(command);
    EXPECT_TRUE(PumpUntil([&] { return view->GetTools().IsCurrent(resourceId); }));
    // Exactly one check mark may be on: the chosen command's.
    for (const int other : commands) EXPECT_EQ(IsChecked(*frame, other), other == command) << other;
    EXPECT_TRUE(IsCommandEnabled(command));
  }
  // Without a project the tools are off.
  ASSERT_TRUE(manager->CloseDocument(view->GetDocument(), true));
  PumpEvents();
  // Every one of the seven commands must now be disabled.
  for (const int command : commands) EXPECT_FALSE(IsCommandEnabled(command)) << command;
}

TEST_F(ToolsGuiTest, TheIdlePointerOverAnObjectDescribesItInTheStatusBar) {
  const CConductorPolygon& square = DrawRectangle(Free(0, 0), Free(1, 1));
  // The centre of the cell is halfway between the two corners. For example, (100, 200) and (140,
  // 160) give (120, 180).
  ASSERT_TRUE(MoveTo({(Free(0, 0).x + Free(1, 1).x) / 2, (Free(0, 0).y + Free(1, 1).y) / 2}));
  const std::string description = square.GetDescription(Document().GetSettings());
  ASSERT_FALSE(description.empty());
  // Pane 0 is the message pane.
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0).utf8_string(), description);
  ASSERT_TRUE(MoveTo(Free(3, 3)));
  // Over free space the message pane falls back to "Ready".
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Ready");
}

TEST_F(ToolsGuiTest, RectangleDragAddsOneClosedPolygonInOneUndoStepAndABackDragNothing) {
  Command(cmd::kToolRectangle);
  EXPECT_TRUE(view->GetTools().IsCurrent(32831));
  // Baselines for the shape count and the undo count, which the checks below compare against.
  const int shapes = ActiveLayer().GetShapeCount();
  const std::size_t undo = Document().UndoCount();
  // Drags three cells across and two down.
  Drag(Free(0, 0), Free(3, 2));
  ASSERT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
  const CConductorPolygon& added = *ActiveLayer().GetShapes().back();
  EXPECT_TRUE(added.IsClosed());
  // A rectangle is stored as four nodes, one per corner.
  EXPECT_EQ(added.GetNodes().GetCount(), 4);
  // The new polygon sits at the view's active Z.
  EXPECT_EQ(added.GetZ(), Core().GetActiveZ());
  // The whole drag adds a single undo step.
  EXPECT_EQ(Document().UndoCount(), undo + 1);
  EXPECT_TRUE(Core().IsSelected(&added));

  // Back to the start's grid line in x: nothing.
  Drag(Free(0, 0), {Free(0, 0).x + 2, Free(0, 3).y});
  // The two-pixel x offset snaps back to the start's grid line, which gives a rectangle of zero
  // width. Neither a shape nor an undo step is added.
  EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
  EXPECT_EQ(Document().UndoCount(), undo + 1);
}

// With a 10 mil grid a line is 10 x 25.4 units, reached from the left or the right.
TEST_F(ToolsGuiTest, RectanglesMeetingOnAGridLineStoreOneNumberFromEitherSide) {
  constexpr double kSpacing = 25.4;
  // With kSpacing 25.4, the line is at 254 units.
  constexpr double kLine = 10 * kSpacing;
  // The project's settings are copied, only the grid spacing is changed, and the result is applied
  // back.
  SettingsRecord settings;
  CopyProjectSettings(Document().GetSettings(), settings);
  settings.GridSpacing = kSpacing;
  Document().ApplySettings(settings);
  // Four grid steps up: 101.6 units.
  const double y = 4 * kSpacing;
  // Zooms to 4 centred on the pixel of the shared line, so both rectangles are on screen near it.
  Core().SetZoom(4.0, Pixel(kLine, y), false);
  // At least 10 pixels per step puts the 0.3-step offsets at least 3 pixels off the line. The two
  // clicks then fall on pixels on either side of it.
  ASSERT_GE(Core().UnitsToPixels(kSpacing), 10);
  // 0.3 × 25.4 = 7.62 units, which the grid must snap to the line from either side.
  const double near = 0.3 * kSpacing;
  // The left rectangle runs from 203.2 to 246.38; the right one from 261.62 to 304.8. Each inner
  // edge lies 7.62 units from 254.
  const CConductorPolygon& left =
      DrawRectangle(Pixel(kLine - 2 * kSpacing, y), Pixel(kLine - near, y - 2 * kSpacing));
  const CConductorPolygon& right =
      DrawRectangle(Pixel(kLine + near, y), Pixel(kLine + 2 * kSpacing, y - 2 * kSpacing));
  ASSERT_NE(&left, &right);
  // Exact equality is required: both sides must store the same double, not merely close ones.
  EXPECT_EQ(left.GetBBox().right, kLine);
  EXPECT_EQ(right.GetBBox().left, kLine);
}

TEST_F(ToolsGuiTest, ThreeClicksAndCCloseATriangleThatCtrlZRemovesWhole) {
  Command(cmd::kToolPolyline);
  const int shapes = ActiveLayer().GetShapeCount();
  Click(Free(0, 0));
  Click(Free(4, 0));
  Click(Free(2, 3));
  // With three nodes placed, the 'c' key closes the polygon.
  ASSERT_TRUE(Key('c'));
  ASSERT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
  const CConductorPolygon& triangle = *ActiveLayer().GetShapes().back();
  EXPECT_TRUE(triangle.IsClosed());
  EXPECT_EQ(triangle.GetNodes().GetCount(), 3);
  EXPECT_TRUE(Core().IsSelected(&triangle));
  // Ctrl+Z must remove the whole triangle as one step, not its last node.
  ASSERT_TRUE(Key('z', wxMOD_CONTROL));
  // Undo is handled through events, so the test pumps until the count drops before checking.
  PumpUntil([&] { return ActiveLayer().GetShapeCount() == shapes; });
  EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes);
}

// Closing on the first node is offered from the third node on: with two, a
// release there is one more node.
TEST_F(ToolsGuiTest, ThePolylineClosesOnItsFirstNodeOnlyWithMoreThanTwoNodes) {
  Command(cmd::kToolPolyline);
  const int shapes = ActiveLayer().GetShapeCount();
  const DevicePoint first = Free(0, 0);
  Click(first);
  Click(Free(3, 0));
  // After two clicks the open polygon is already in the layer, so `polygon` refers to it on both
  // passes.
  ASSERT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
  const CConductorPolygon& polygon = *ActiveLayer().GetShapes().back();
  // Two nodes: no close cursor near the first, and the release adds a node;
  // with three, the cursor offers to close and the release closes.
  for (const auto& [nodes, closes] : {std::pair{2, false}, {3, true}}) {
    // Only the second pass adds a node, at Free(2, 3).
    if (nodes == 3) Click(Free(2, 3));
    // Moves to within a couple of pixels of the first node, where a closable polygon changes the
    // cursor.
    ASSERT_TRUE(MoveTo({first.x + 2, first.y - 1}));
    EXPECT_EQ(view->GetToolCursor(), closes ? cursor::kPolylineClose : cursor::kPolyline) << nodes;
    Click({first.x + 1, first.y});
    EXPECT_EQ(polygon.IsClosed(), closes) << nodes;
    // The first pass's release adds a third node and leaves the shape open. The second pass clicks
    // a fourth node, and the closing release adds none, so the count stays at 4.
    EXPECT_EQ(polygon.GetNodes().GetCount(), closes ? 4 : 3) << nodes;
  }
}

TEST_F(ToolsGuiTest, SwitchingToolsAfterOneNodeRemovesThePolygonAfterTwoLeavesItOpen) {
  Command(cmd::kToolPolyline);
  const int shapes = ActiveLayer().GetShapeCount();
  Click(Free(0, 0));
  Command(cmd::kToolSelect);
  // Switching tools after a single node removes that polygon altogether.
  EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes);

  // Not where the last click was: a second press there would be a double click.
  Command(cmd::kToolPolyline);
  Click(Free(0, 1));
  Click(Free(3, 1));
  // With two nodes, a tool switch keeps the polygon but leaves it open.
  Command(cmd::kToolRectangle);
  ASSERT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
  EXPECT_FALSE(ActiveLayer().GetShapes().back()->IsClosed());
  EXPECT_EQ(ActiveLayer().GetShapes().back()->GetNodes().GetCount(), 2);
}

TEST_F(ToolsGuiTest, ViaDialogAcceptedAddsOneSelectedViaAndCancelledNone) {
  Model().AddLayer(CDielectric(4.5, 100.0), std::nullopt, true, false);
  Command(cmd::kToolVia);
  const std::size_t vias = Model().GetVias().size();
  // The first dialog is cancelled.
  script.Then([](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
  Drag(Free(0, 0), Free(1, 1));
  // The cancelled dialog adds no via.
  EXPECT_EQ(Model().GetVias().size(), vias);

  script.Then([](wxDialog& dialog) {
    auto* top = dynamic_cast<LayerComboBox*>(dialog.FindWindow(via_dialog::kTopLayerCombo));
    auto* bottom = dynamic_cast<LayerComboBox*>(dialog.FindWindow(via_dialog::kBottomLayerCombo));
    // Top takes the combo's last entry and bottom its first.
    top->SetSelection(top->GetCount() - 1);
    bottom->SetSelection(0);
    Type(dialog, via_dialog::kRadiusEdit, "2");
    PressOk(dialog);
  });
  // Pressed elsewhere than before: a second press there would be a double click.
  Drag(Free(2, 0), Free(3, 1));
  ASSERT_EQ(Model().GetVias().size(), vias + 1);
  const CVia& via = *Model().GetVias().back();
  EXPECT_NEAR(via.GetX(), 4 * GridStep(), 1e-6);
  // The new via alone becomes the selection.
  EXPECT_EQ(Core().GetSelection().GetObjects(), (std::vector<CShape*>{Model().GetVias().back().get()}));
  // Two dialogs were shown: the cancelled one and the accepted one.
  EXPECT_EQ(script.titles.size(), 2u);
}

TEST_F(ToolsGuiTest, EveryExclusiveOrFigureDrawnTwiceLeavesTheBufferByteIdentical) {
  ViewCanvas& canvas = *view->GetCanvas();
  // A snapshot of the canvas buffer before any figure is drawn.
  const wxImage before = canvas.GetBuffer().Image();
  // Each figure is drawn from the world points of two grid cells.
  const Point2 a = Core().ScreenToWorld(Free(0, 0));
  const Point2 b = Core().ScreenToWorld(Free(3, 2));
  const std::vector<std::function<void()>> figures{
      [&] { DrawXorRect(*view, kXorRed, a, b); }, [&] { DrawXorFrame(*view, kXorBlue, RectBetween(a, b)); },
      [&] { DrawXorSegment(*view, a, b); },       [&] { DrawXorCross(*view, kXorBlue, a); },
      [&] { DrawXorMarker(*view, kXorRed, b); },
  };
  for (std::size_t i = 0; i < figures.size(); ++i) {
    SCOPED_TRACE(i);
    figures[i]();
    const wxImage drawn = canvas.GetBuffer().Image();
    // Only width × height × 3 bytes are compared, the RGB data of the image. The first drawing
    // must change at least one of them.
    EXPECT_FALSE(std::equal(before.GetData(), before.GetData() + before.GetWidth() * before.GetHeight() * 3,
                            drawn.GetData()));
    // Drawing the same figure again over itself must restore every byte.
    figures[i]();
    const wxImage after = canvas.GetBuffer().Image();
    // Sizes are checked first, so the byte range is valid in both images.
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_TRUE(std::equal(before.GetData(), before.GetData() + before.GetWidth() * before.GetHeight() * 3,
                           after.GetData()));
  }
}

TEST_F(ToolsGuiTest, RubberBandSelectsExactlyTheObjectsInside) {
  const CConductorPolygon& first = DrawRectangle(Free(0, 0), Free(1, 1));
  const CConductorPolygon& second = DrawRectangle(Free(3, 0), Free(4, 1));
  // Around the first only; the band stops short of the second.
  Drag({Free(0, 0).x - 10, Free(0, 0).y - 10}, {Free(2, 1).x, Free(2, 1).y + 10});
  EXPECT_EQ(Core().GetSelection().GetObjects(),
            (std::vector<CShape*>{const_cast<CConductorPolygon*>(&first)}));
  // Clear of the first one's corner handles, which stand 10 pixels out.
  Drag({Free(0, 0).x - 25, Free(0, 0).y - 25}, {Free(4, 1).x + 10, Free(4, 1).y + 10});
  // The wider band encloses both squares.
  EXPECT_EQ(Core().GetSelection().GetCount(), 2);
  EXPECT_TRUE(Core().IsSelected(&second));
}

TEST_F(ToolsGuiTest, DragOfTwoPixelsMovesNothingAndALongerOneMovesBySnappedDelta) {
  const CConductorPolygon& square = DrawRectangle(Free(0, 0), Free(1, 1));
  const Point3 start = FirstNode(square);
  const std::size_t undo = Document().UndoCount();
  const DevicePoint inside{(Free(0, 0).x + Free(1, 1).x) / 2, (Free(0, 0).y + Free(1, 1).y) / 2};
  // A two-pixel drag stays in the dead zone: nothing moves and no undo step is added.
  Drag(inside, {inside.x + 2, inside.y + 2});
  EXPECT_EQ(FirstNode(square), start);
  EXPECT_EQ(Document().UndoCount(), undo);

  // Two grid steps right and a little: snapping puts the box back on the grid.
  Drag({inside.x + 1, inside.y}, {inside.x + 1 + 2 * (Free(1, 0).x - Free(0, 0).x) + 3, inside.y - 2});
  // The drag went two cells plus 3 pixels right and 2 pixels up. Snapping rounds this to exactly
  // two grid steps in x and none in y.
  const double s = GridStep();
  ASSERT_EQ(Document().UndoCount(), undo + 1);
  // The moved square is read back as the layer's last shape.
  const CConductorPolygon& after = *ActiveLayer().GetShapes().back();
  EXPECT_NEAR(FirstNode(after).x, start.x + 2 * s, 1e-6);
  EXPECT_NEAR(FirstNode(after).y, start.y, 1e-6);
}

// A drag narrower and lower than 3 pixels moves nothing; 3 pixels across or
// down moves, with the Select tool as with the Polyline Node tool.
TEST_F(ToolsGuiTest, ADragOfTwoPixelsStaysInTheDeadZoneAndOfThreeMoves) {
  const CConductorPolygon& square = DrawRectangle(Free(0, 0), Free(2, 2));
  // With snapping off, a move equals the pixel delta converted to units.
  Core().SetSnapToGrid(false);
  const DevicePoint inside{(Free(0, 0).x + Free(2, 2).x) / 2, (Free(0, 0).y + Free(2, 2).y) / 2};
  struct Case {
    int tool;
    int dx;
    int dy;
    bool moves;
  };
  // A case moves only when |dx| or |dy| reaches 3. For example, (3, 0) moves, while (2, 2) and
  // (-2, 1) stay put.
  const Case cases[] = {
      {cmd::kToolSelect, 2, 2, false},       {cmd::kToolSelect, 3, 0, true},
      {cmd::kToolSelect, 0, -3, true},       {cmd::kToolSelect, -2, 1, false},
      {cmd::kToolPolylineNode, 2, 2, false}, {cmd::kToolPolylineNode, -3, 0, true},
      {cmd::kToolPolylineNode, 0, 3, true},  {cmd::kToolPolylineNode, 1, -2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tool << " by " << c.dx << ", " << c.dy);
    // Each case first selects the square with the Select tool, then switches to the case's tool.
    Command(cmd::kToolSelect);
    Click(inside);
    Command(c.tool);
    // The node tool takes the first node, the select tool the whole square.
    const Point3 before = FirstNode(square);
    // The node tool presses on the first node's pixel; the select tool presses inside the square.
    const DevicePoint from = c.tool == cmd::kToolSelect ? inside : Pixel(before.x, before.y);
    const std::size_t undo = Document().UndoCount();
    Drag(from, {from.x + c.dx, from.y + c.dy});
    EXPECT_EQ(Document().UndoCount(), c.moves ? undo + 1 : undo);
    const Point3 after = FirstNode(square);
    EXPECT_NEAR(after.x - before.x, c.moves ? Core().PixelsToUnits(c.dx) : 0.0, 1e-6);
    // The sign of y flips because screen y runs downward: a 3-pixel drag down lowers the node by
    // PixelsToUnits(3).
    EXPECT_NEAR(after.y - before.y, c.moves ? Core().PixelsToUnits(-c.dy) : 0.0, 1e-6);
  }
}

TEST_F(ToolsGuiTest, CornerHandleDragScalesThePolygonAboutTheOppositeCorner) {
  DrawRectangle(Free(0, 0), Free(1, 1));
  const double s = GridStep();
  const CConductorPolygon& square = *ActiveLayer().GetShapes().back();
  const DoubleRect box = square.GetBBox();
  // A click inside selects the square, so its handles appear.
  Click({(Free(0, 0).x + Free(1, 1).x) / 2, (Free(0, 0).y + Free(1, 1).y) / 2});
  ASSERT_EQ(Core().GetSelection().GetCount(), 1);
  // The bottom-right handle, 10 pixels outside the corner, one grid step right.
  const DevicePoint corner = Pixel(box.right, box.bottom);
  const std::size_t undo = Document().UndoCount();
  // Drags the handle one cell width to the right.
  Drag({corner.x + 10, corner.y + 10}, {corner.x + 10 + (Free(1, 0).x - Free(0, 0).x), corner.y + 10});
  ASSERT_EQ(Document().UndoCount(), undo + 1);
  const DoubleRect scaled = ActiveLayer().GetShapes().back()->GetBBox();
  // The opposite corner stays fixed, and only the right edge moves by one step.
  EXPECT_NEAR(scaled.left, box.left, 1e-6);
  EXPECT_NEAR(scaled.top, box.top, 1e-6);
  EXPECT_NEAR(scaled.right, box.right + s, 1e-6);
  EXPECT_NEAR(scaled.bottom, box.bottom, 1e-6);
}

TEST_F(ToolsGuiTest, NodeDragMovesOneNodeAndAToolChangeMidDragPutsItBack) {
  DrawRectangle(Free(0, 0), Free(2, 2));
  const CConductorPolygon& square = *ActiveLayer().GetShapes().back();
  Click({(Free(0, 0).x + Free(2, 2).x) / 2, (Free(0, 0).y + Free(2, 2).y) / 2});
  // With the node tool, the view switches to showing nodes.
  Command(cmd::kToolPolylineNode);
  EXPECT_EQ(Core().GetNodeDisplay(), 1);
  const std::vector<Point3> before(square.GetNodes().begin(), square.GetNodes().end());
  const std::size_t undo = Document().UndoCount();
  // The first node is the rectangle's anchor, the drag's start.
  const DevicePoint node = Pixel(before[0].x, before[0].y);
  // Drags the first node 30 pixels left and 40 pixels down.
  Drag(node, {node.x - 30, node.y + 40});
  EXPECT_NE(FirstNode(square), before[0]);
  // The second node stays where it was.
  EXPECT_EQ(*std::next(square.GetNodes().begin()), before[1]);
  EXPECT_EQ(Document().UndoCount(), undo + 1);

  const Point3 moved = FirstNode(square);
  const DevicePoint now = Pixel(moved.x, moved.y);
  // Presses one pixel right of the moved node and drags it far off.
  ASSERT_TRUE(MoveTo({now.x + 1, now.y}));
  ASSERT_TRUE(Press());
  ASSERT_TRUE(MoveTo({now.x + 60, now.y - 50}));
  EXPECT_NE(FirstNode(square), moved);
  Command(cmd::kToolSelect);
  // Switching tools mid-drag puts the node back at once and stops showing nodes.
  EXPECT_EQ(FirstNode(square), moved);
  EXPECT_EQ(Core().GetNodeDisplay(), 0);
  ASSERT_TRUE(Release());
  EXPECT_EQ(FirstNode(square), moved);
  // The abandoned drag adds no undo step.
  EXPECT_EQ(Document().UndoCount(), undo + 1);
}

TEST_F(ToolsGuiTest, PanStopsAtScrollPositionZero) {
  // Zooming in first gives room to scroll, and the view is scrolled to (40, 30).
  Core().ZoomIn({Core().GetClientSize().cx / 2, Core().GetClientSize().cy / 2});
  Core().ScrollTo({40, 30});
  Command(cmd::kViewPan);
  ASSERT_TRUE(MoveTo(Free(1, 1)));
  EXPECT_EQ(view->GetToolCursor(), cursor::kOpenHand);
  // The drag runs 200 by 150 pixels, past the 40 by 30 of scroll room, so the position stops at
  // zero.
  Drag(Free(0, 0), {Free(0, 0).x + 200, Free(0, 0).y + 150});
  EXPECT_EQ(Core().GetScrollBars().position, (DevicePoint{0, 0}));
}

TEST_F(ToolsGuiTest, ZoomDragOfTenPixelsIsAClickAndOfElevenARectangleZoom) {
  Command(cmd::kViewZoom);
  const float zoom = Core().GetZoom();
  // A 10-pixel drag counts as a click and doubles the zoom.
  Drag(Free(1, 1), {Free(1, 1).x + 10, Free(1, 1).y + 10});
  EXPECT_FLOAT_EQ(Core().GetZoom(), 2.0f * zoom);

  Core().ZoomAll();
  // From the zoomed-out view, an 11 by 3 pixel drag is the first size taken as a rectangle.
  Drag(Free(0, 2), {Free(0, 2).x + 11, Free(0, 2).y + 3});
  // Eleven pixels wide: zoomed to fit them, to the limit.
  EXPECT_FLOAT_EQ(Core().GetZoom(), ViewCore::kMaxZoom);

  // Shift turns the cursor at once; a click then zooms out.
  ASSERT_TRUE(Input([](wxUIActionSimulator& s) { s.KeyDown(WXK_SHIFT); }));
  // Holding Shift changes the cursor without moving the pointer.
  EXPECT_EQ(view->GetToolCursor(), cursor::kZoomOut);
  // The footprint's points are far off the window now: the client's middle.
  Click({Core().GetClientSize().cx / 2, Core().GetClientSize().cy / 2});
  EXPECT_LT(Core().GetZoom(), ViewCore::kMaxZoom);
  ASSERT_TRUE(Input([](wxUIActionSimulator& s) { s.KeyUp(WXK_SHIFT); }));
  // Releasing Shift brings the zoom-in cursor back.
  EXPECT_EQ(view->GetToolCursor(), cursor::kZoomIn);
}

TEST_F(ToolsGuiTest, ReleaseOutsideTheWindowStillEndsTheDrag) {
  Command(cmd::kToolRectangle);
  const int shapes = ActiveLayer().GetShapeCount();
  ASSERT_TRUE(MoveTo(Free(0, 0)));
  ASSERT_TRUE(Press());
  ASSERT_TRUE(MoveTo(Free(1, 1)));
  // Beyond the canvas's left edge: the capture brings the release back.
  ASSERT_TRUE(MoveTo({-30, Free(1, 1).y}));
  // The release happens off the canvas, yet the rectangle is added.
  ASSERT_TRUE(Release());
  EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
  // The rectangle tool is back at Idle after the outside release.
  EXPECT_EQ(const_cast<ViewTools&>(view->GetTools()).Rectangle().GetState(), CRectangleTool::State::Idle);
}

TEST_F(ToolsGuiTest, DoubleClickOnEmptySpaceClearsTheSelectionAndOpensNothing) {
  DrawRectangle(Free(0, 0), Free(1, 1));
  ASSERT_FALSE(Core().GetSelection().IsEmpty());
  ASSERT_TRUE(MoveTo(Free(3, 3)));
  ASSERT_TRUE(Input([](wxUIActionSimulator& s) { s.MouseDblClick(); }, 3));
  PumpEvents();
  // A double click on free space clears the selection and opens no dialog.
  EXPECT_TRUE(Core().GetSelection().IsEmpty());
  EXPECT_TRUE(script.titles.empty());
}

TEST_F(ToolsGuiTest, DoubleClickOnAnObjectSelectsItAloneAndOpensItsProperties) {
  const CConductorPolygon& first = DrawRectangle(Free(0, 0), Free(1, 1));
  DrawRectangle(Free(3, 0), Free(4, 1));
  const std::size_t undo = Document().UndoCount();
  // The Polygon dialog is cancelled.
  script.Then([](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
  ASSERT_TRUE(MoveTo({(Free(0, 0).x + Free(1, 1).x) / 2, (Free(0, 0).y + Free(1, 1).y) / 2}));
  ASSERT_TRUE(Input([](wxUIActionSimulator& s) { s.MouseDblClick(); }, 3));
  PumpUntil([&] { return !script.titles.empty(); });
  EXPECT_EQ(script.titles, std::vector<std::string>{"Polygon"});
  // Of the two squares, only the one under the pointer is selected.
  EXPECT_EQ(Core().GetSelection().GetObjects(),
            (std::vector<CShape*>{const_cast<CConductorPolygon*>(&first)}));
  // The cancelled dialog adds no undo step.
  EXPECT_EQ(Document().UndoCount(), undo);
}

TEST_F(ToolsGuiTest, EscInTheMiddleOfEveryGestureLeavesNothingHalfMade) {
  const CConductorPolygon& square = DrawRectangle(Free(0, 0), Free(2, 2));
  const std::vector<Point3> nodes(square.GetNodes().begin(), square.GetNodes().end());
  const int shapes = ActiveLayer().GetShapeCount();
  // The baselines that every gesture below must leave unchanged.
  const std::size_t undo = Document().UndoCount();
  const float zoom = Core().GetZoom();
  const DevicePoint inside{(Free(0, 0).x + Free(2, 2).x) / 2, (Free(0, 0).y + Free(2, 2).y) / 2};
  struct Gesture {
    int command;
    DevicePoint from;
    DevicePoint to;
  };
  // Seven gestures. Some start on free cells, and one presses inside the square to start a move.
  const std::vector<Gesture> gestures{
      {cmd::kToolRectangle, Free(4, 0), Free(5, 1)}, {cmd::kToolVia, Free(4, 0), Free(5, 1)},
      {cmd::kToolSelect, inside, Free(4, 3)},        {cmd::kToolSelect, Free(4, 0), Free(5, 2)},
      {cmd::kViewZoom, Free(4, 0), Free(5, 1)},      {cmd::kViewPan, Free(4, 0), Free(5, 1)},
      {cmd::kToolPolyline, Free(4, 0), Free(5, 1)},
  };
  for (const Gesture& gesture : gestures) {
    SCOPED_TRACE(gesture.command);
    Command(gesture.command);
    ASSERT_TRUE(MoveTo(gesture.from));
    ASSERT_TRUE(Press());
    ASSERT_TRUE(MoveTo(gesture.to));
    // Esc is pressed while the button is still held.
    ASSERT_TRUE(Key(WXK_ESCAPE));
    EXPECT_TRUE(view->GetTools().IsCurrent(32830));
    ASSERT_TRUE(Release());
    // Nothing half-made may remain: no new shape, no via, the square unmoved, the zoom unchanged
    // and no dialog opened.
    EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes);
    EXPECT_TRUE(Model().GetVias().empty());
    EXPECT_EQ(std::vector<Point3>(square.GetNodes().begin(), square.GetNodes().end()), nodes);
    EXPECT_FLOAT_EQ(Core().GetZoom(), zoom);
    EXPECT_TRUE(script.titles.empty());
  }
  // The polygon of one node went again, in a step of its own.
  EXPECT_EQ(Document().UndoCount(), undo + 2);

  // A node drag: the node goes back where it was.
  Click(inside);
  Command(cmd::kToolPolylineNode);
  // The node drag starts on the square's first node.
  const DevicePoint node = Pixel(nodes[0].x, nodes[0].y);
  ASSERT_TRUE(MoveTo(node));
  ASSERT_TRUE(Press());
  ASSERT_TRUE(MoveTo({node.x + 40, node.y - 40}));
  ASSERT_TRUE(Key(WXK_ESCAPE));
  ASSERT_TRUE(Release());
  EXPECT_EQ(std::vector<Point3>(square.GetNodes().begin(), square.GetNodes().end()), nodes);
  // After Esc, nodes are no longer shown.
  EXPECT_EQ(Core().GetNodeDisplay(), 0);
}

}  // namespace
}  // namespace quor::test
