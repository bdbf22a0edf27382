// Undo and redo of whole-model states through the document.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DocumentBuilders.h"
#include "editor/document/SettingsRecord.h"
#include "editor/model/CStructure.h"
#include "platform/error/TextError.h"

namespace quor::test {
namespace {

// Counts the shapes on the layer at height 0, where AddSquares puts its squares.
int PolygonsOnGround(const ProjectDocument& document) {
  return document.GetModel().FindLayerByZ(0.0).GetShapeCount();
}

// Square i sits 10 * i along x, so the squares never overlap. Each add is one undo step.
void AddSquares(ProjectDocument& document, int count) {
  for (int i = 0; i < count; ++i) document.AddObjectCopyAt(0.0, Square(10.0 * i, 0, 5, 0));
}

// 21 changes make 21 steps, but only 20 are kept and the oldest is dropped. Undoing everything
// therefore still leaves the first square, and all 20 steps move to redo.
TEST(UndoRedoTest, TwentyOneChangesKeepTwentyUndoSteps) {
  FakeServices services;
  auto document = NewProject(services);
  AddSquares(*document, 21);
  EXPECT_EQ(document->UndoCount(), 20u);
  while (document->CanUndo()) document->Undo();
  // The first change can no longer be undone.
  EXPECT_EQ(PolygonsOnGround(*document), 1);
  EXPECT_EQ(document->RedoCount(), 20u);
  // Dropping the oldest step shows no message box.
  EXPECT_TRUE(services.messages.shown.empty());
}

TEST(UndoRedoTest, UndoThenRedoWalksTheStatesAndANewChangeClearsRedo) {
  FakeServices services;
  auto document = NewProject(services);
  // With both lists empty, Undo and Redo send no hint.
  document->Undo();  // nothing to undo or redo yet: nothing happens
  document->Redo();
  EXPECT_TRUE(services.hints.empty());
  AddSquares(*document, 3);
  document->Undo();
  document->Undo();
  document->Undo();
  EXPECT_EQ(PolygonsOnGround(*document), 0);
  EXPECT_FALSE(document->CanUndo());
  // After three undos and two redos, two steps are undoable and one is still redoable.
  document->Redo();
  EXPECT_EQ(PolygonsOnGround(*document), 1);
  document->Redo();
  EXPECT_EQ(PolygonsOnGround(*document), 2);
  EXPECT_EQ(document->UndoCount(), 2u);
  EXPECT_EQ(document->RedoCount(), 1u);

  // A new change after undoing clears redo; the undo count goes from 2 to 3.
  AddSquares(*document, 1);
  EXPECT_FALSE(document->CanRedo());
  EXPECT_EQ(document->UndoCount(), 3u);
}

// Undo replaces the whole model, so it marks the project modified and sends HintReload. Settings
// applied after the change are not part of the stored state and survive the undo.
TEST(UndoRedoTest, UndoSendsReloadMarksModifiedAndKeepsTheSettings) {
  FakeServices services;
  auto document = NewProject(services);
  AddSquares(*document, 1);
  SettingsRecord record;
  record.Units = 0;
  document->ApplySettings(record);
  // Cleared here so that the check below proves Undo itself sets the flag.
  document->modified = false;
  services.hints.clear();

  document->Undo();
  EXPECT_TRUE(document->modified);
  EXPECT_EQ(document->GetSettings().Units, 0);
  EXPECT_EQ(services.hints.back().hint, UpdateHint::HintReload);
}

// The status bar shows "length x width mil". The dialog script changes only the length to 1400, so
// the width stays at 1000, and both undo and redo rewrite the text.
TEST(UndoRedoTest, UndoAndRedoOfAFootprintChangeShowTheFootprintInTheStatusBar) {
  FakeServices services;
  auto document = NewProject(services);
  services.dialogs.project = [](ProjectDialogValues& values) {
    values.length = 1400.0;
    return true;
  };
  RecordingEditingView view;
  document->EditFootprint(view);
  EXPECT_EQ(services.frame.statusText, "1400 x 1000 mil");
  document->Undo();
  EXPECT_EQ(services.frame.statusText, "1000 x 1000 mil");
  document->Redo();
  EXPECT_EQ(services.frame.statusText, "1400 x 1000 mil");
}

// Colour, visibility and lock mark the project modified but add no step: the count stays at the
// square's 1. Undoing that step restores the state taken before the square, which brings back the
// layer's colour, visibility and lock as well.
TEST(UndoRedoTest, LayerColourVisibilityAndLockTakeNoStepButUndoRestoresThem) {
  FakeServices services;
  auto document = NewProject(services);
  const COLORREF original = document->GetLayerColor(0.0);
  AddSquares(*document, 1);
  document->modified = false;

  document->SetLayerColor(0.0, Rgb(1, 2, 3));
  document->SetLayerVisible(0.0, false);
  document->SetLayerLocked(0.0, true);
  EXPECT_TRUE(document->modified);
  EXPECT_EQ(document->UndoCount(), 1u);

  document->Undo();
  const CLayer& ground = document->GetModel().FindLayerByZ(0.0);
  EXPECT_EQ(ground.colour, original);
  EXPECT_TRUE(ground.visible);
  EXPECT_FALSE(ground.locked);
  EXPECT_EQ(ground.GetShapeCount(), 0);
}

// A drag far out on a huge drawing can carry a node past double's range: a
// file refuses such a project, but undo steps bring back what they stored.
TEST(UndoRedoTest, StepsToAndFromACoordinateBeyondDoubleComeBack) {
  FakeServices services;
  auto document = NewProject(services);
  // 1.5e308 is near the top of double's range, which ends just below 1.8e308.
  document->AddObjectCopyAt(0.0, Square(1.5e308, 0, 5, 0));
  CShape& square = *document->GetModel().FindLayerByZ(0.0).GetShapes().back();
  // Moving the square a further 1.5e308 gives 3e308, which overflows to infinity. The snapshot is
  // taken before the move.
  document->ChangeModel(ProjectDocument::Snapshot::Take, ProjectDocument::Delivery::ViewsOnly, [&]() -> Hint {
    square.Offset({1.5e308, 0.0, 0.0});
    return UpdateHint::HintSelectionMoved;
  });
  // Going back and forth through the infinite state shows no message. The first square's
  // coordinate comes back as exactly 1.5e308.
  document->Undo();
  document->Redo();
  document->Undo();
  EXPECT_EQ(services.messages.shown, std::vector<std::string>{});
  const CShape& back = *document->GetModel().FindLayerByZ(0.0).GetShapes().back();
  EXPECT_EQ(back.GetBBox().left, 1.5e308);
  document->Redo();
  // Redo restores the stored infinite coordinate unchanged.
  EXPECT_TRUE(std::isinf(document->GetModel().FindLayerByZ(0.0).GetShapes().back()->GetBBox().left));
}

// The snapshot restored by the first undo is the one taken after the via was added. Reading it
// back throws TextError.
TEST(UndoRedoTest, AnUnreadableSnapshotLeavesTheModelAndTheListsAsTheyWere) {
  FakeServices services;
  auto document = NewProject(services);
  // A via whose layer belongs to another structure stores a height that
  // matches no layer here, so the snapshot holding it cannot be read back.
  CStructure elsewhere;
  CLayer& foreign = elsewhere.AddLayer(CDielectric(1.0, 7.0), std::nullopt, true, false);
  document->AddObjectCopy(CVia(1.0, 5.0, 5.0, &foreign, &foreign, true));
  AddSquares(*document, 1);
  AddSquares(*document, 1);
  const CStructure* before = &document->GetModel();
  services.hints.clear();

  EXPECT_THROW(document->Undo(), TextError);
  // Same address: the current model object was not replaced.
  EXPECT_EQ(&document->GetModel(), before);
  EXPECT_EQ(PolygonsOnGround(*document), 2);
  // The failed step stays on the undo list and nothing is moved to redo, so the lists hold what
  // they did before the throw.
  EXPECT_EQ(document->UndoCount(), 3u);
  EXPECT_EQ(document->RedoCount(), 0u);
  EXPECT_TRUE(services.hints.empty());
}

}  // namespace
}  // namespace quor::test
