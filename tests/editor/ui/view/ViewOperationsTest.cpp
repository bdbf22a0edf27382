// The view operations the tools share: tolerances in pixels at the current
// zoom, tests restricted to the selection, and the resize as one undo step.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ViewTestProject.h"
#include "editor/model/CStructure.h"
#include "editor/model/Point3.h"

namespace quor::test {
namespace {

class ViewOperationsTest : public ::testing::Test, public ViewTestProject {
 protected:
  void SetUp() override { Model().AddLayer(CDielectric(2.0, 100.0), std::nullopt, true, false); }

  double Pixels(double n) const { return view->PixelsToUnits(n); }
};

TEST_F(ViewOperationsTest, HitTestUsesThreePixelsAtTheCurrentZoomAndPrefersVias) {
  CConductorPolygon& square = AddSquare(1000, 1000, 400, 100.0);
  CVia& via = AddVia(1300, 1300, 100.0);  // radius 10
  EXPECT_EQ(view->HitTest({1100, 1100, 100.0}), &square);
  EXPECT_EQ(view->HitTest({1300, 1300, 100.0}), &via);
  EXPECT_EQ(view->HitTest({1310 + Pixels(2.5), 1300, 100.0}), &via);
  EXPECT_EQ(view->HitTest({1300, 1310 + Pixels(3.5), 100.0}), &square);
  EXPECT_EQ(view->HitTest({1600, 1600, 100.0}), nullptr);
  // Zoomed in, the same world distance is more pixels away.
  const double nearAtFit = 10 + Pixels(2.5);
  view->SetZoom(4.0, {0, 0}, true);
  EXPECT_EQ(view->HitTest({1300 + nearAtFit, 1300, 100.0}), &square);
  EXPECT_EQ(view->HitTest({1310 + Pixels(2.5), 1300, 100.0}), &via);
}

TEST_F(ViewOperationsTest, SelectionQueriesAndRectangleSelectionAddWithoutDuplicates) {
  CConductorPolygon& a = AddSquare(100, 100, 100, 0.0);
  CConductorPolygon& b = AddSquare(1000, 1000, 100, 100.0);
  EXPECT_FALSE(view->IsSelected(&a));
  view->AddToSelection(a);
  EXPECT_TRUE(view->IsSelected(&a));
  EXPECT_FALSE(view->IsSelected(&b));
  // The rectangle adds to what is selected and lists nothing twice.
  view->SelectInRect({2000.0, 0.0, 0.0, 2000.0});
  EXPECT_EQ(view->GetSelection().GetCount(), 2);
  EXPECT_TRUE(view->IsSelected(&b));
}

TEST_F(ViewOperationsTest, SelectionHandleIsHitOnlyNearACornerOfOneSelectedPolygon) {
  CConductorPolygon& square = AddSquare(1000, 1000, 400, 100.0);
  int handle = -1;
  EXPECT_EQ(view->HitTestSelectionHandle({1000, 1000, 100.0}, handle), nullptr);
  view->AddToSelection(square);
  for (int corner = 4; corner <= 7; ++corner) {
    const Point2 at = square.GetHandlePoint(corner, Pixels(10));
    handle = -1;
    EXPECT_EQ(view->HitTestSelectionHandle({at.x + Pixels(5), at.y - Pixels(5), 100.0}, handle), &square);
    EXPECT_EQ(handle, corner);
  }
  const Point2 at = square.GetHandlePoint(4, Pixels(10));
  handle = -1;
  EXPECT_EQ(view->HitTestSelectionHandle({at.x + Pixels(7), at.y, 100.0}, handle), nullptr);
  EXPECT_EQ(handle, -1);
  // Two objects selected: no handles.
  view->AddToSelection(AddSquare(0, 0, 100, 0.0));
  EXPECT_EQ(view->HitTestSelectionHandle({at.x, at.y, 100.0}, handle), nullptr);
}

TEST_F(ViewOperationsTest, NodesAndEdgesAreFoundOnSelectedPolygonsAtTheirOwnHeight) {
  CConductorPolygon& low = AddSquare(0, 0, 400, 0.0);
  CConductorPolygon& high = AddSquare(1000, 1000, 400, 100.0);
  EXPECT_EQ(view->HitTestSelectedNode({1000, 1000}), nullptr);
  std::vector<Point3*> nodes;
  EXPECT_EQ(view->SelectNodesInRect({3000.0, -100.0, -100.0, 3000.0}, nodes), 0);
  Point3* first = nullptr;
  Point3* second = nullptr;
  EXPECT_FALSE(view->HitTestSelectedEdge({1200, 1000}, first, second));

  view->AddToSelection(low);
  view->AddToSelection(high);
  Point3* node = view->HitTestSelectedNode({1000 + Pixels(4), 1000 - Pixels(4)});
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(*node, (Point3{1000, 1000, 100.0}));
  EXPECT_EQ(view->HitTestSelectedNode({1000 + Pixels(7), 1000}), nullptr);

  // Every node of the low square and the one corner of the high square
  // inside the rectangle; a node on its border would not count.
  EXPECT_EQ(view->SelectNodesInRect({1300.0, -10.0, -10.0, 1300.0}, nodes), 5);
  // On the border: the low square's three corners on the axes drop out.
  EXPECT_EQ(view->SelectNodesInRect({1300.0, 0.0, 0.0, 1300.0}, nodes), 2);
  nodes.clear();
  EXPECT_EQ(view->SelectNodesInRect({1300.0, -10.0, -10.0, 1300.0}, nodes), 5);
  EXPECT_EQ(nodes.size(), 5u);

  ASSERT_TRUE(view->HitTestSelectedEdge({1200, 1000 + Pixels(3.5)}, first, second));
  EXPECT_EQ(first->y, 1000.0);
  EXPECT_EQ(second->y, 1000.0);
  EXPECT_FALSE(view->HitTestSelectedEdge({1200, 1000 + Pixels(4.5)}, first, second));
}

// Coordinates typed near the end of double are legal. A resize about such a
// corner once multiplied two huge extents into infinity, and a move beyond
// the end made the polygon one no project file can hold.
TEST_F(ViewOperationsTest, ResizesAndMovesKeepEveryCoordinateFinite) {
  constexpr double kFar = 2.54e307;
  CConductorPolygon& tall = AddSquare(0, 0, kFar, 100.0);
  view->AddToSelection(tall);
  const std::size_t steps = document->UndoCount();
  view->ResizeSelection({4199, kFar, 100.0}, {259, 673, 100.0}, {0, 0, 100.0});
  EXPECT_EQ(document->UndoCount(), steps + 1);
  // Across x the corner moves from 0 to 259; across y, 673 is lost beside kFar.
  const DoubleRect box = tall.GetBBox();
  EXPECT_NEAR(box.left, 259.0, 1e-6);
  EXPECT_DOUBLE_EQ(box.right, 4199.0 + (kFar - 4199.0) * (3940.0 / 4199.0));
  EXPECT_EQ(box.bottom, 0.0);
  EXPECT_EQ(box.top, kFar);

  const auto unchanged = [&](const std::function<void()>& edit) {
    const std::vector<Point3> before(tall.GetNodes().begin(), tall.GetNodes().end());
    const std::size_t undo = document->UndoCount();
    edit();
    EXPECT_EQ(std::vector<Point3>(tall.GetNodes().begin(), tall.GetNodes().end()), before);
    EXPECT_EQ(document->UndoCount(), undo);
  };
  unchanged([&] { view->ResizeSelection({0, 0, 100.0}, {1e300, 1e300, 100.0}, {1, 1, 100.0}); });
  unchanged([&] { view->GetSelection().Offset({0.0, 1.7e308, 0.0}); });

  // A via's centre stays finite in y as in x.
  CVia& via = AddVia(1.7e308, 1.7e308, 100.0);
  view->GetSelection().Clear();
  view->AddToSelection(via);
  const std::size_t undo = document->UndoCount();
  for (const Point3& delta : {Point3{1.7e308, 0.0, 0.0}, Point3{0.0, 1.7e308, 0.0}}) {
    view->GetSelection().Offset(delta);
    EXPECT_EQ(via.GetX(), 1.7e308);
    EXPECT_EQ(via.GetY(), 1.7e308);
  }
  EXPECT_EQ(document->UndoCount(), undo);
}

TEST_F(ViewOperationsTest, ResizeScalesTheFirstSelectedPolygonInOneUndoStep) {
  CConductorPolygon& square = AddSquare(1000, 1000, 400, 100.0);
  const std::size_t steps = document->UndoCount();
  view->ResizeSelection({1000, 1000, 100.0}, {1800, 1200, 100.0}, {1400, 1400, 100.0});
  EXPECT_EQ(document->UndoCount(), steps);  // nothing selected, nothing recorded

  view->AddToSelection(square);
  view->ResizeSelection({1000, 1000, 100.0}, {1800, 1200, 100.0}, {1400, 1400, 100.0});
  EXPECT_EQ(document->UndoCount(), steps + 1);
  const DoubleRect box = square.GetBBox();
  EXPECT_DOUBLE_EQ(box.right, 1800.0);
  EXPECT_DOUBLE_EQ(box.top, 1200.0);
  EXPECT_DOUBLE_EQ(box.left, 1000.0);
  // The scale keeps the selection: the tool goes on dragging the same polygon.
  EXPECT_TRUE(view->IsSelected(&square));
}

}  // namespace
}  // namespace quor::test
