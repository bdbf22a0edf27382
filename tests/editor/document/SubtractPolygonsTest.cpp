// Polygon subtraction through the library's Subtract: one polygon with a
// hole in one undo step, keeping the conductor; every refusal leaves the
// project as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ComputeTestDoubles.h"
#include "DocumentBuilders.h"
#include "editor/model/CStructure.h"

namespace quor::test {
namespace {

// Each test builds a fresh fixture and an empty project. The constructor's library path defaults
// to the built libTessmor.so.
class SubtractPolygonsTest : public ::testing::Test {
 protected:
  explicit SubtractPolygonsTest(const std::string& library = QUOR_BIN_DIR "/libTessmor.so")
      : fixture(library) {}

  // Takes the polygon by value, sets its conductor, then adds a copy at z 0. The reference
  // returned is to the document's copy, not to the argument.
  CConductorPolygon& Add(CConductorPolygon polygon, std::uint32_t conductor) {
    polygon.conductorIndex = conductor;
    return document->AddObjectCopyAt(0.0, polygon);
  }
  // Every polygon in these tests lies on the layer at z 0.
  const CLayer::ShapeList& Shapes() const { return document->GetModel().FindLayerByZ(0.0).GetShapes(); }

  ComputeFixture fixture;
  std::unique_ptr<FakeProjectDocument> document = NewProject(fixture.services);
  std::vector<std::string>& shown = fixture.services.messages.shown;
};

TEST_F(SubtractPolygonsTest, ASquareInsideASquareBecomesOnePolygonWithAHoleInOneUndoStep) {
  CConductorPolygon& outer = Add(Square(0, 0, 100, 0.0), 3);
  CConductorPolygon& inner = Add(Square(40, 40, 20, 0.0), 3);
  const std::uint32_t outerId = outer.id;
  const std::uint32_t innerId = inner.id;
  // This is the undo count before subtracting; the whole operation must add exactly one step.
  const std::size_t undoSteps = document->UndoCount();
  fixture.services.hints.clear();
  // The step is filed before any of the hints goes out.
  std::vector<std::size_t> stepsAtHints;
  // `inspect` runs as each hint is recorded, so it sees the undo count at that moment.
  fixture.services.log.inspect = [&](const HintRecord&) { stepsAtHints.push_back(document->UndoCount()); };

  document->SubtractPolygons({&outer, &inner});
  // Three hints go to the views and three to the frame, and all six must see the one new step
  // already filed.
  EXPECT_EQ(stepsAtHints, std::vector<std::size_t>(6, undoSteps + 1));
  EXPECT_EQ(shown, std::vector<std::string>{});
  ASSERT_EQ(Shapes().size(), 1u);
  const CConductorPolygon& result = *Shapes().front();
  // The result has the four corners of each square plus two more nodes, 10 in all.
  EXPECT_EQ(result.GetNodes().GetCount(), 4 + 4 + 2);
  EXPECT_TRUE(result.IsClosed());
  EXPECT_EQ(result.conductorIndex, 3u);
  // The result is a new object whose id is above both inputs; neither input is reused.
  EXPECT_GT(result.id, innerId);
  // Each hint goes to the views and then to the frame: 3 with the new polygon, 4 with each input.
  std::vector<HintRecord> viewHints;
  for (const HintRecord& hint : fixture.services.hints) {
    if (hint.to == HintRecord::To::Views) viewHints.push_back(hint);
  }
  // The view hints come in a fixed order: the new polygon is added first, then the outer input and
  // then the inner input are removed.
  ASSERT_EQ(viewHints.size(), 3u);
  EXPECT_EQ(viewHints[0].hint, UpdateHint::HintAddObjectAt);
  EXPECT_EQ(viewHints[1].hint, UpdateHint::HintRemoveObject);
  EXPECT_EQ(viewHints[1].sent.RemovedObject(), &outer);
  EXPECT_EQ(viewHints[2].hint, UpdateHint::HintRemoveObject);
  EXPECT_EQ(viewHints[2].sent.RemovedObject(), &inner);

  EXPECT_EQ(document->UndoCount(), undoSteps + 1);
  // A single undo brings back both inputs with their old ids, outer first.
  document->Undo();
  ASSERT_EQ(Shapes().size(), 2u);
  EXPECT_EQ(Shapes().front()->id, outerId);
  EXPECT_EQ(Shapes().back()->id, innerId);
}

// Each case adds a fresh pair, with the outer polygon on conductor 1. It then expects exactly one
// message, two shapes and an unchanged undo count.
TEST_F(SubtractPolygonsTest, RefusalsLeaveTheProjectAsItWas) {
  // A 200-corner outline and a square need more than 200 result nodes.
  CConductorPolygon round;
  // Places 200 nodes evenly on a circle of radius 500 around (1000, 1000), one step of 2π/200
  // apart.
  for (int i = 0; i < 200; ++i) {
    const double angle = 2 * std::numbers::pi * i / 200;
    round.AddNode({1000 + 500 * std::cos(angle), 1000 + 500 * std::sin(angle), 0.0});
  }
  round.SetClosed(true);
  struct Case {
    CConductorPolygon outer, inner;
    std::uint32_t innerConductor;
    const char* text;
  };
  // The cases are, in turn: conductors 1 and 2 disagree, the inner square crosses the outer
  // outline, the inner square lies wholly outside, and the node limit is exceeded.
  const Case cases[] = {
      {Square(0, 0, 100, 0.0), Square(40, 40, 20, 0.0), 2,
       "Outer and inner polygon have different conductor indices"},
      {Square(0, 0, 100, 0.0), Square(90, 40, 20, 0.0), 1, "Error: polygons intersect"},
      {Square(0, 0, 100, 0.0), Square(200, 40, 20, 0.0), 1,
       "Error: there is no intersection between polygons"},
      {round, Square(990, 990, 20, 0.0), 1, "Number of nodes is less than 1 or greater than 200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CConductorPolygon& outer = Add(c.outer, 1);
    CConductorPolygon& inner = Add(c.inner, c.innerConductor);
    const std::size_t undoSteps = document->UndoCount();
    shown.clear();
    document->SubtractPolygons({&outer, &inner});
    EXPECT_EQ(shown, std::vector<std::string>{c.text});
    EXPECT_EQ(Shapes().size(), 2u);
    EXPECT_EQ(document->UndoCount(), undoSteps);
    // Deleting the pair leaves the layer empty, so the next case's shape count starts from zero
    // again.
    document->DeleteObjects({&outer, &inner});
  }
}

}  // namespace
}  // namespace quor::test
