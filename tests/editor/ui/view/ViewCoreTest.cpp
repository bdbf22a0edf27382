// The view core's mapping, zoom, snapping, grid, active layer, profile values
// and paint sequence, against the reference values of a 96-pixels-per-inch
// display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ViewTestProject.h"
#include "editor/document/SettingsProfile.h"
#include "editor/model/CStructure.h"
#include "editor/model/Point3.h"
#include "editor/ui/view/MouseFlags.h"
#include "platform/draw/RecordingDrawContext.h"

namespace quor::test {
namespace {

using Kind = RecordingDrawContext::Kind;

// Each test gets a fresh project, fake host, memory profile and view core from ViewTestProject, so
// settings and selections never carry over from one test to the next.
class ViewCoreTest : public ::testing::Test, public ViewTestProject {
 protected:
  // A new recording context on each call means the returned calls come from this one paint only.
  RecordingDrawContext Paint() {
    RecordingDrawContext dc;
    view->OnDraw(dc);
    return dc;
  }
};

TEST_F(ViewCoreTest, MapsAt96PixelsPerInchAndFitsTheFootprintIntoTheClientArea) {
  FakeViewHost host2;
  MemoryProfile profile2;
  // A second core on its own host and profile checks the density alone: 96 pixels per inch over
  // 2540 units gives 96 / 2540 ≈ 0.0377953 pixels per unit.
  EXPECT_NEAR(ViewCore(host2, profile2).PixelsPerUnit(), 0.0377953, 1e-7);

  // 840 x (620 + label height 20): 800 x 600 pixels inside the margins.
  EXPECT_FLOAT_EQ(view->GetFitScale(), 6.25f);
  // At scale 1 the 2540-unit footprint is 96 pixels, and 600 / 96 = 6.25. The world origin lands
  // bottom-left inside the 20-pixel margin, 20 + 600 = 620 down, because screen rows grow downward
  // while world y grows up.
  EXPECT_EQ(view->WorldToScreen({0.0, 0.0}), (DevicePoint{20, 620}));
  EXPECT_EQ(view->WorldToScreen({2540.0, 2540.0}), (DevicePoint{620, 20}));
  EXPECT_EQ(view->WorldRectToScreen({2540.0, 0.0, 2540.0, 0.0}), (DeviceRect{20, 20, 620, 620}));
  // This is the inverse at the centre pixel: (320 - 20) / 600 × 2540 = 1270 units on each axis.
  const Point2 world = view->ScreenToWorld({320, 320});
  EXPECT_NEAR(world.x, 1270.0, 1e-9);
  EXPECT_NEAR(world.y, 1270.0, 1e-9);
  // Display units are mil: 1270 units are 500 mil.
  EXPECT_NEAR(view->GetDisplayCoordinates({320, 320}).x, 500.0, 1e-9);
  // The footprint with its margins is 640 x 640 pixels: page a tenth, line a hundredth.
  EXPECT_EQ(host.bars.total, (DeviceSize{640, 640}));
  EXPECT_EQ(host.bars.page, (DeviceSize{64, 64}));
  // 640 / 100 = 6.4, which comes out as a line step of 6 pixels.
  EXPECT_EQ(host.bars.line, (DeviceSize{6, 6}));
}

// A client area of 30 x 10 pixels is smaller than the two 20-pixel margins. Even so, the fit scale
// must stay positive, x must still grow left to right, and no call may use the axes colour.
TEST_F(ViewCoreTest, ClientNarrowerThanTheMarginsKeepsAPositiveScaleAndShowsNoAxes) {
  view->SetClientSize({30, 10});
  view->ZoomAll();
  EXPECT_GT(view->GetFitScale(), 0.0f);
  EXPECT_LT(view->WorldToScreen({0.0, 0.0}).x, view->WorldToScreen({2540.0, 0.0}).x);
  const RecordingDrawContext dc = Paint();
  EXPECT_FALSE(std::any_of(dc.Calls().begin(), dc.Calls().end(),
                           [](const auto& call) { return call.pen.colour == ViewCore::kAxesColour; }));
}

TEST_F(ViewCoreTest, ZoomStepsAndWheelStayWithinTheLimits) {
  // From 1, one step in gives 2 and one step out gives 0.75. From 100 and from 0.01 the steps land
  // on the limits 16 and 0.1.
  view->ZoomIn({0, 0});
  EXPECT_EQ(view->GetZoom(), 2.0f);
  view->SetZoom(1.0, {0, 0}, true);
  view->ZoomOut({0, 0});
  EXPECT_EQ(view->GetZoom(), 0.75f);
  view->SetZoom(100.0, {0, 0}, true);
  view->ZoomIn({0, 0});
  EXPECT_EQ(view->GetZoom(), 16.0f);
  view->SetZoom(0.01, {0, 0}, true);
  view->ZoomOut({0, 0});
  EXPECT_EQ(view->GetZoom(), 0.1f);

  view->SetZoom(1.0, {0, 0}, true);
  // A notch is 120. One notch in from 1 gives 1.5 and one out gives 0.9, yet one in from 0.9 gives
  // exactly 1, so the wheel does not apply one fixed factor.
  view->OnMouseWheel(0, 120, {100, 100});
  EXPECT_EQ(view->GetZoom(), 1.5f);
  view->SetZoom(1.0, {0, 0}, true);
  view->OnMouseWheel(0, -120, {100, 100});
  EXPECT_EQ(view->GetZoom(), 0.9f);
  view->OnMouseWheel(0, 120, {100, 100});
  EXPECT_EQ(view->GetZoom(), 1.0f);
}

TEST_F(ViewCoreTest, WheelZoomKeepsThePointUnderTheCursorAndModifiersScroll) {
  // With false the zoom is about the given pixel, so the world point under (400, 300) maps back to
  // that same pixel.
  const Point2 world = view->ScreenToWorld({400, 300});
  view->SetZoom(2.0, {400, 300}, false);
  EXPECT_EQ(view->WorldToScreen(world), (DevicePoint{400, 300}));

  const DevicePoint before = host.bars.position;
  // Control turns a forward notch into a horizontal scroll, and Shift turns a backward notch into
  // a vertical one; each moves three line steps.
  view->OnMouseWheel(MK_CONTROL, 120, {0, 0});
  EXPECT_EQ(host.bars.position, (DevicePoint{before.x - 3 * host.bars.line.cx, before.y}));
  view->OnMouseWheel(MK_SHIFT, -120, {0, 0});
  EXPECT_EQ(host.bars.position.y, before.y + 3 * host.bars.line.cy);
  // A pan far beyond the scroll range ends with the position at {0, 0}.
  view->PanBy(10000, 10000);
  EXPECT_EQ(host.bars.position, (DevicePoint{0, 0}));
}

TEST_F(ViewCoreTest, ZoomToRectFillsTheTighterDimensionAndIgnoresAnEmptyRectangle) {
  // 300 x 300 pixels; the client height of 640 less room for a bar, plus it back: 639 / 300.
  view->ZoomToRect({1270.0, 0.0, 0.0, 1270.0});
  EXPECT_FLOAT_EQ(view->GetZoom(), 639.0f / 300.0f);
  const float zoom = view->GetZoom();
  // A rectangle with no width or height leaves the zoom as it was.
  view->ZoomToRect({500.0, 500.0, 500.0, 500.0});
  EXPECT_EQ(view->GetZoom(), zoom);
}

TEST_F(ViewCoreTest, SnapsBothSignsTiesDownAndTurnsOffWithoutAPositiveSpacing) {
  SetGridSpacing(1000.0);
  // Ties go toward negative infinity for both signs: 1500 snaps to 1000 but -1500 snaps to -2000,
  // while 1501 goes up to 2000.
  EXPECT_EQ(view->SnapPoint({1500.0, -1500.0}), (Point2{1000.0, -2000.0}));
  EXPECT_EQ(view->SnapPoint({1501.0, 2000.0}), (Point2{2000.0, 2000.0}));
  EXPECT_EQ(view->SnapDelta(0.0, 0.0, {2350.0, 100.0, 100.0, 2350.0}), (Point3{-100.0, -100.0, 0.0}));
  EXPECT_EQ(view->SnapDelta(50.0, 0.0, {0.0, 0.0, 100.0, 1400.0}), (Point3{-150.0, 0.0, 0.0}));

  // A zero or negative spacing turns snapping off: points come back as given and deltas are zero.
  for (double spacing : {0.0, -5.0}) {
    SetGridSpacing(spacing);
    EXPECT_EQ(view->SnapPoint({1234.5, -3.0}), (Point2{1234.5, -3.0}));
    EXPECT_EQ(view->SnapDelta(7.0, 7.0, {20.0, 10.0, 10.0, 20.0}), Point3());
  }
  SetGridSpacing(1000.0);
  view->SetSnapToGrid(false);
  EXPECT_EQ(view->SnapPoint({1500.0, 1.0}), (Point2{1500.0, 1.0}));
}

// A spacing the settings take (tiny, yet above zero) once made a drag's
// snapped delta infinite: the line count overflowed and the moved polygon
// could no longer be saved.
TEST_F(ViewCoreTest, SnapToAGridTooFineToCountLeavesPointsAndDeltasFinite) {
  // 1e-320 is a subnormal double above zero, so it passes as a spacing, yet 1500 / 1e-320 already
  // overflows double.
  SetGridSpacing(1e-320);
  EXPECT_EQ(view->SnapPoint({1500.0, -1500.0}), (Point2{1500.0, -1500.0}));
  EXPECT_EQ(view->SnapDelta(-258.25, 372.5, {-4854.5, 3271.8, 4781.7, -2634.3}), Point3());
}

TEST_F(ViewCoreTest, GridIsDrawnFromThreePixelsAndOnlyInsideTheFootprint) {
  // Grid lines are the calls drawn with the dotted pen.
  const auto gridLines = [this] {
    const RecordingDrawContext dc = Paint();
    std::vector<std::vector<DevicePoint>> lines;
    for (const auto& call : dc.Calls()) {
      if (call.pen.style == PenStyle::Dot) lines.push_back(call.points);
    }
    return lines;
  };
  // At scale 6.25 one unit is 0.0377953 × 6.25 ≈ 0.236 pixels, so 8.5 units come to about 2 pixels
  // and 12.7 units to 3.
  SetGridSpacing(8.5);  // 2 pixels
  EXPECT_TRUE(gridLines().empty());
  SetGridSpacing(12.7);  // 3 pixels
  EXPECT_FALSE(gridLines().empty());
  SetGridSpacing(1270.0);
  // With a spacing of 1270, only the two lines through the centre pixel 320 are drawn, each
  // spanning the footprint from edge to edge; the footprint's own edges are not drawn as grid
  // lines.
  const std::vector<std::vector<DevicePoint>> expected{{{320, 620}, {320, 20}}, {{20, 320}, {620, 320}}};
  EXPECT_EQ(gridLines(), expected);
  view->SetShowGrid(false);
  EXPECT_TRUE(gridLines().empty());
}

TEST_F(ViewCoreTest, PaintsBackgroundFootprintLayersGridAxesSelectionThenOverlay) {
  SetGridSpacing(1270.0);
  view->AddToSelection(AddSquare(100.0, 100.0, 500.0, 0.0));
  const RecordingDrawContext dc = Paint();
  std::vector<std::string> order;
  for (const auto& call : dc.Calls()) {
    // Each call is classed by the rules below, with later rules overriding earlier ones; any call
    // they leave unmatched counts as footprint drawing.
    std::string part = "footprint";
    if (call.kind == Kind::FillRect) part = "background";
    if (call.kind == Kind::Polygon) part = "layers";
    if (call.pen.style == PenStyle::Dot) part = "grid";
    if (call.pen.colour == ViewCore::kAxesColour || call.kind == Kind::Text) part = "axes";
    if (call.kind == Kind::Rectangle && call.pen.style == PenStyle::Solid) part = "selection";
    // The ellipse is the mark FakeViewHost leaves when no tool draws an overlay.
    if (call.kind == Kind::Ellipse) part = "overlay";
    // Runs of one part collapse to a single entry, so a part that showed up again after another
    // part would fail the comparison.
    if (order.empty() || order.back() != part) order.push_back(part);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"background", "footprint", "layers", "grid", "axes", "selection",
                                             "overlay"}));
  EXPECT_EQ(dc.Calls().front().brush.colour, ViewCore::kBackgroundColour);
}

TEST_F(ViewCoreTest, PaintFailureIsReportedOnce) {
  // Only the first report reaches the host; a repeat of it and a different later failure show
  // nothing.
  view->ReportPaintFailure("Function CreateCompatibleBitmap failed");
  view->ReportPaintFailure("Function CreateCompatibleBitmap failed");
  view->ReportPaintFailure("Function BitBlt failed");
  EXPECT_EQ(host.messages, std::vector<std::string>{"Function CreateCompatibleBitmap failed"});
}

TEST_F(ViewCoreTest, DeletingTheActiveLayerActivatesTheLayerBelow) {
  // Layers at 100 and 200 are added above the one at 0.
  Model().AddLayer(CDielectric(2.0, 100.0), std::nullopt, true, false);
  Model().AddLayer(CDielectric(2.0, 200.0), std::nullopt, true, false);
  view->SetActiveLayer(200.0);
  // Deleting a layer that is not active keeps the active height.
  document->DeleteLayer(100.0);
  EXPECT_EQ(view->GetActiveZ(), 200.0);
  host.broadcast.clear();
  // Deleting the active layer makes the nearest layer below, at 0, active and broadcasts exactly
  // one active-layer hint.
  document->DeleteLayer(200.0);
  EXPECT_EQ(view->GetActiveZ(), 0.0);
  EXPECT_EQ(host.broadcast, std::vector<UpdateHint>{UpdateHint::HintActiveLayer});
}

TEST_F(ViewCoreTest, UndoingNewLayerMovesTheActiveLayerToOneThatExists) {
  Model().AddLayer(CDielectric(2.0, 100.0), std::nullopt, true, false);
  services.dialogs.layer = [](LayerDialogValues& values) {
    values.height = 300.0;
    values.unitIndex = 3;  // mil: 762 units
    return true;
  };
  document->NewLayer(*view);
  // The new layer at 762 becomes active; undoing it removes that height, so the view falls back to
  // 100.
  EXPECT_EQ(view->GetActiveZ(), 762.0);
  document->Undo();
  EXPECT_EQ(view->GetActiveZ(), 100.0);
}

TEST_F(ViewCoreTest, ProfileValuesAreReadAtConstructionAndWrittenAtDestruction) {
  // With nothing stored, the defaults are render mode 0, snap and grid on, and grid colour
  // 0xC8C8C8.
  EXPECT_EQ(view->GetRenderMode(), 0);
  EXPECT_TRUE(view->IsSnapToGrid());
  EXPECT_TRUE(view->IsShowGrid());
  EXPECT_EQ(view->GetGridColor(), 0xC8C8C8u);
  view->SetRenderMode(1);
  view->SetShowGrid(false);
  // Resetting the pointer destroys the core, which writes its values to the profile.
  view.reset();
  EXPECT_EQ(profile.GetProfileInt(kSettingsSection, "RenderMode", -1), 1);
  EXPECT_EQ(profile.GetProfileInt(kSettingsSection, "ShowGrid", -1), 0);
  EXPECT_EQ(profile.GetProfileInt(kSettingsSection, "SnapToGrid", -1), 1);
  // Any nonzero stored value reads back as on.
  profile.WriteProfileInt(kSettingsSection, "SnapToGrid", 7);
  EXPECT_TRUE(ViewCore(host, profile).IsSnapToGrid());
}

}  // namespace
}  // namespace quor::test
