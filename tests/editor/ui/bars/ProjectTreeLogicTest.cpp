/*
 * Checks ProjectTreeLogic against a FakeTree, which records the items it is given as indented text
 * lines and keeps the current selection. The fixture starts with "Layer 0" at z 0 and "Top" at z
 * 1000, each holding one square. It connects the logic to the document and then sends the
 * view-activated hint. Most tests change the document through its own commands (add, delete,
 * reorder, paste, undo, redo) and compare the fake's lines. The rest call the logic's handlers for
 * selection, right click, the Delete key and dragging, and check what reaches the stub view, the
 * prompts and the frame hints.
 */
#include "editor/ui/bars/ProjectTreeLogic.h"

#include "BarFixture.h"
#include "editor/document/ClipboardObject.h"
#include "editor/model/CVia.h"
#include "editor/ui/CommandIds.h"

namespace quor::test {
namespace {

using Lines = std::vector<std::string>;

class ProjectTreeTest : public BarFixture {
 protected:
  // Squares are numbered in creation order, so the one at z 0 becomes "Polygon 0" and the one at z
  // 1000 becomes "Polygon 1", names the tests rely on. The activation hint comes after Connect and
  // gives the tree its document, which the deactivation hint takes away again.
  ProjectTreeTest() {
    AddLayer("Top", 1, 1000);
    bottomSquare = &AddSquare(0);
    topSquare = &AddSquare(1000);
    Connect(tree);
    tree.OnHint(Hint::ViewActivated(&view));
  }

  // The via joins the layers at z 1000 and z 0, both made by the fixture, and shows under "Vias"
  // as "Via n".
  CVia& AddVia() { return document->AddObjectCopy(CVia(50, 500, 500, &LayerAt(1000), &LayerAt(0), true)); }
  // Looks an item up by its shown text, so every name a test looks up must be unique in the tree.
  TreeControl::Item Item(const std::string& text) const { return fake.Find(text); }

  FakeTree fake;
  // Declared after fake, so fake is already constructed when it is handed to the logic in this
  // initializer.
  ProjectTreeLogic tree{fake, services.frame, prompts};
  CConductorPolygon* bottomSquare = nullptr;
  CConductorPolygon* topSquare = nullptr;
};

TEST_F(ProjectTreeTest, ShowsLayersWithTheirPolygonsAndTheVias) {
  // Layers are listed by height with their polygons as children; the Vias root stays empty until a
  // via is added.
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "    Polygon 0", "  Top", "    Polygon 1", "Vias"}));
  EXPECT_EQ(tree.KindOf(Item("Layers")), ProjectTreeLogic::Kind::None);
  EXPECT_EQ(tree.KindOf(Item("Top")), ProjectTreeLogic::Kind::Layer);
  EXPECT_EQ(tree.KindOf(Item("Polygon 1")), ProjectTreeLogic::Kind::Polygon);
}

TEST_F(ProjectTreeTest, LayersStayInHeightOrderAndNewItemsAreSelected) {
  // Middle at z 500 lands between Layer 0 and Top, and Higher at z 2000 lands after Top, whatever
  // order they are added in; the last item added is selected.
  AddLayer("Middle", 2, 500);
  AddLayer("Higher", 2, 2000);
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "    Polygon 0", "  Middle", "  Top", "    Polygon 1",
                                 "  Higher", "Vias"}));
  EXPECT_EQ(fake.selection, Item("Higher"));

  // The polygon counter runs across layers, so the new square is "Polygon 2" and goes under its
  // own layer, Middle.
  AddSquare(500);
  EXPECT_EQ(fake.GetParent(fake.selection), Item("Middle"));
  EXPECT_EQ(fake.Text(fake.selection), "Polygon 2");
  AddVia();
  EXPECT_EQ(fake.Text(fake.selection), "Via 0");
  EXPECT_EQ(fake.GetParent(fake.selection), tree.GetViasRoot());
}

TEST_F(ProjectTreeTest, RemovalsReorderingAndLayerChanges) {
  CVia& via = AddVia();
  // Bringing the only polygon of Layer 0 to the front leaves the order unchanged.
  document->BringToFront(*bottomSquare);  // already last: stays
  CConductorPolygon& second = AddSquare(0);
  // Sending the new "Polygon 2" to the back puts it ahead of "Polygon 0", and it stays selected as
  // the newest item.
  document->SendToBack(second);
  const Lines reordered{"Layers", "  Layer 0",     "    Polygon 2", "    Polygon 0",
                        "  Top",  "    Polygon 1", "Vias",          "  Via 0"};
  EXPECT_EQ(fake.Lines(), reordered);
  EXPECT_EQ(fake.selection, Item("Polygon 2"));
  // The lowest layer's item comes back from its dialog with its polygons in drawing order.
  services.dialogs.layer = [](LayerDialogValues&) { return true; };
  // The accepting dialog stub makes the layer's item be rebuilt; the check shows that the polygon
  // order survives the rebuild.
  document->EditLayerProperties(0);
  EXPECT_EQ(fake.Lines(), reordered);

  document->DeleteVia(via);
  document->RemoveObjectAt(1000, *topSquare);
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "    Polygon 2", "    Polygon 0", "  Top", "Vias"}));

  // Deleting the selected polygon together with another one leaves the selection at kNoItem.
  document->DeleteObjects({bottomSquare, &second});
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "  Top", "Vias"}));
  EXPECT_EQ(fake.selection, TreeControl::kNoItem);

  // Deleting Top removes its item; the layer holds no polygons by now.
  document->DeleteLayer(1000);
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "Vias"}));
}

// A via that goes with its layer, by the deletion or by Undo and Redo,
// leaves the tree like one deleted by hand.
TEST_F(ProjectTreeTest, ViasGoingWithTheirLayerLeaveTheTree) {
  AddVia();
  const Lines all{"Layers", "  Layer 0", "    Polygon 0", "  Top", "    Polygon 1", "Vias", "  Via 0"};
  const Lines withoutTop{"Layers", "  Layer 0", "    Polygon 0", "Vias"};
  // Cleared so that only the hints of this deletion are compared: the frame gets the layer's two
  // hints first and then one for its via.
  services.hints.clear();
  document->DeleteLayer(1000);
  EXPECT_EQ(fake.Lines(), withoutTop);
  std::vector<UpdateHint> frameHints;
  for (const HintRecord& record : services.hints) {
    if (record.to == HintRecord::To::Frame) frameHints.push_back(record.hint);
  }
  EXPECT_EQ(frameHints, (std::vector<UpdateHint>{UpdateHint::HintBeforeLayerDelete,
                                                 UpdateHint::HintLayerDeleted, UpdateHint::HintDeleteVia}));
  // Undo brings back both the layer with its polygon and the via that went with it, and Redo takes
  // both away again.
  document->Undo();
  EXPECT_EQ(fake.Lines(), all);
  document->Redo();
  EXPECT_EQ(fake.Lines(), withoutTop);
}

TEST_F(ProjectTreeTest, PastingOneSelectsItPastingSeveralSelectsNothing) {
  std::vector<ClipboardObject> one;
  one.push_back(ClipboardObject::Copy(*bottomSquare));
  // A single pasted object lands on the layer at the given z, takes the next number (2) and is
  // selected.
  document->PasteObjects(std::move(one), 1000);
  EXPECT_EQ(fake.Text(fake.selection), "Polygon 2");
  EXPECT_EQ(fake.GetParent(fake.selection), Item("Top"));

  std::vector<ClipboardObject> two;
  two.push_back(ClipboardObject::Copy(*bottomSquare));
  two.push_back(ClipboardObject::Copy(*topSquare));
  // Several pasted objects take numbers 3 and 4 in clipboard order, go after Polygon 0, and leave
  // nothing selected.
  document->PasteObjects(std::move(two), 0);
  EXPECT_EQ(fake.selection, TreeControl::kNoItem);
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "    Polygon 0", "    Polygon 3", "    Polygon 4",
                                 "  Top", "    Polygon 1", "    Polygon 2", "Vias"}));
}

TEST_F(ProjectTreeTest, UndoKeepsTheBranchesAsTheyWere) {
  fake.Expand(tree.GetLayersRoot());
  fake.Collapse(tree.GetViasRoot());
  // The last undoable step is the square added on Top, so Undo removes "Polygon 1". The rebuilt
  // tree keeps each root expanded or collapsed as the user left it.
  document->Undo();  // the polygon on "Top"
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "    Polygon 0", "  Top", "Vias"}));
  EXPECT_TRUE(fake.IsExpanded(tree.GetLayersRoot()));
  EXPECT_FALSE(fake.IsExpanded(tree.GetViasRoot()));
}

TEST_F(ProjectTreeTest, SelectionReachesTheView) {
  // Cleared so that the single hint counted below comes from the layer selection alone.
  services.hints.clear();
  tree.OnSelChanged(Item("Polygon 1"));
  EXPECT_EQ(view.selection, std::vector<CShape*>{topSquare});

  // A layer item makes its z the view's active layer and sends exactly one HintActiveLayer hint.
  tree.OnSelChanged(Item("Top"));
  EXPECT_EQ(view.activeZ, 1000);
  ASSERT_EQ(services.hints.size(), 1u);
  EXPECT_EQ(services.hints[0].hint, UpdateHint::HintActiveLayer);

  // The active layer changes elsewhere: a selected other item is let go.
  fake.selection = Item("Polygon 0");
  const double zero = 0;
  tree.OnHint(Hint::ActiveLayer(zero));
  EXPECT_EQ(fake.selection, TreeControl::kNoItem);

  view.selection = {bottomSquare};
  fake.selection = Item("Polygon 0");
  // A click on empty space clears the view's selection as well as the tree's.
  tree.OnClickEmpty();
  EXPECT_TRUE(view.selection.empty());
  EXPECT_EQ(fake.selection, TreeControl::kNoItem);
}

TEST_F(ProjectTreeTest, ContextMenusAndKeys) {
  // Right click first selects the item, which also selects the shape in the view, and then picks
  // the menu from the item's kind; the Layers root gets none.
  EXPECT_EQ(tree.OnRightClick(Item("Polygon 1")), ProjectTreeLogic::ContextMenu::Polygon);
  EXPECT_EQ(fake.selection, Item("Polygon 1"));
  EXPECT_EQ(view.selection, std::vector<CShape*>{topSquare});
  EXPECT_EQ(tree.OnRightClick(Item("Layers")), ProjectTreeLogic::ContextMenu::None);
  EXPECT_EQ(tree.OnRightClick(Item("Top")), ProjectTreeLogic::ContextMenu::Layer);

  // Arrange commands go unchanged to the view. The Delete key on a polygon item also becomes an
  // Edit Delete command for the view rather than a deletion here.
  tree.ForwardToView(cmd::kArrangeBringToFront);
  fake.selection = Item("Polygon 1");
  tree.OnDeleteKey();
  EXPECT_EQ(view.commands, (std::vector<int>{cmd::kArrangeBringToFront, cmd::kEditDelete}));

  fake.selection = Item("Layer 0");
  // On a layer item the Delete key asks first. The prompts stub answers yes, so the refusal for
  // the layer at z 0 follows.
  tree.OnDeleteKey();
  EXPECT_EQ(prompts.shown, (std::vector<std::string>{"Do you realy want to delete selected layer?",
                                                     "Layer z=0 cannot be deleted"}));
  fake.selection = Item("Top");
  // Deleting Top removes it together with its polygon.
  tree.LayerDelete();
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "    Polygon 0", "Vias"}));
}

TEST_F(ProjectTreeTest, DeleteConfirmedBehindAnotherProjectDeletesItsOwnLayer) {
  const auto other = NewProject(services);
  FakeBarView otherView(*other);
  // meanwhile runs while the confirmation is shown and switches the active view to another
  // project, as a user could do behind the prompt.
  prompts.meanwhile = [&] {
    tree.OnHint(UpdateHint::HintViewDeactivated);
    tree.OnHint(Hint::ViewActivated(&otherView));
  };
  fake.SelectItem(Item("Top"));
  tree.LayerDelete();
  // The layer is deleted from the project whose item was selected; the other project keeps its
  // single layer.
  EXPECT_FALSE(document->GetModel().HasLayerAtZ(1000));
  EXPECT_EQ(other->GetModel().GetLayerCount(), 1);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"Do you realy want to delete selected layer?"});
}

TEST_F(ProjectTreeTest, DragMovesAPolygonToAnotherLayerOnly) {
  AddVia();
  // Only polygon items start a drag; a via or a layer is refused and leaves no drag going.
  EXPECT_FALSE(tree.BeginDrag(Item("Via 0")));
  EXPECT_FALSE(tree.BeginDrag(Item("Top")));
  EXPECT_FALSE(tree.IsDragging());

  AddSquare(1000);  // Polygon 2 beside Polygon 1
  ASSERT_TRUE(tree.BeginDrag(Item("Polygon 1")));
  // A drop target is offered only on another layer. Top, the sibling polygon, the via and the Vias
  // root all give kNoItem, while Polygon 0 maps to its parent, Layer 0.
  EXPECT_EQ(tree.DropTargetFor(Item("Top")), TreeControl::kNoItem);
  EXPECT_EQ(tree.DropTargetFor(Item("Polygon 2")), TreeControl::kNoItem);
  EXPECT_EQ(tree.DropTargetFor(Item("Via 0")), TreeControl::kNoItem);
  EXPECT_EQ(tree.DropTargetFor(Item("Vias")), TreeControl::kNoItem);
  const TreeControl::Item target = tree.DropTargetFor(Item("Polygon 0"));
  EXPECT_EQ(target, Item("Layer 0"));
  // Dropping ends the drag, moves the square to z 0 and places it after Polygon 0.
  tree.Drop(target);
  EXPECT_FALSE(tree.IsDragging());
  EXPECT_EQ(topSquare->GetZ(), 0);
  EXPECT_EQ(fake.Lines(), (Lines{"Layers", "  Layer 0", "    Polygon 0", "    Polygon 1", "  Top",
                                 "    Polygon 2", "Vias", "  Via 0"}));

  // A drop on its own layer does nothing.
  ASSERT_TRUE(tree.BeginDrag(Item("Polygon 2")));
  // DropTargetFor on the square's own layer gives kNoItem, so Drop has nowhere to move it.
  tree.Drop(tree.DropTargetFor(Item("Top")));
  EXPECT_EQ(LayerAt(1000).GetShapeCount(), 1);
}

TEST_F(ProjectTreeTest, DeactivationEmptiesTheTree) {
  // Deactivation empties the tree and drops the document, so later document changes no longer
  // reach it.
  tree.OnHint(UpdateHint::HintViewDeactivated);
  EXPECT_TRUE(fake.Lines().empty());
  EXPECT_FALSE(tree.HasDocument());
  AddLayer("Ignored", 1, 3000);
  EXPECT_TRUE(fake.Lines().empty());
}

}  // namespace
}  // namespace quor::test
