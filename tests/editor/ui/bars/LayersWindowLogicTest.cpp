/*
 * Tests LayersWindowLogic against FakeLayersControls and the fixture's document, view and prompts.
 * Each test starts with three layers, one at z 0 plus Middle at 500 and Top at 1000, listed in
 * that row order. The view is already activated, so the rows are filled. The tests check cell
 * clicks, deleting, dialogs that stay with the project that opened them, selection in both
 * directions, and detaching when no view is active. The last test puts the info bar's layer combo
 * beside the list to show that both follow the same hints.
 */
#include "editor/ui/bars/LayersWindowLogic.h"

#include <initializer_list>

#include "BarFixture.h"
#include "editor/model/NumberFormat.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/bars/InfoBarLogic.h"
#include "platform/error/TextError.h"

namespace quor::test {
namespace {

using Logic = LayersWindowLogic;

class LayersWindowTest : public BarFixture {
 protected:
  // activeZ is set before activation so the filled list selects row 1, the layer at 500.
  LayersWindowTest() {
    AddLayer("Middle", 3.5, 500);
    AddLayer("Top", 1, 1000);
    view.activeZ = 500;
    Connect(window);
    window.OnHint(Hint::ViewActivated(&view));
  }

  // Keeps only hints delivered to the frame, in delivery order.
  std::vector<UpdateHint> FrameHints() const {
    std::vector<UpdateHint> hints;
    for (const auto& [to, hint] : Deliveries(services.hints)) {
      if (to == HintRecord::To::Frame) hints.push_back(hint);
    }
    return hints;
  }

  FakeLayersControls list;
  // list is declared first, so it exists before window binds to it.
  LayersWindowLogic window{list, prompts};
};

TEST_F(LayersWindowTest, OneRowPerLayerWithItsCells) {
  ASSERT_EQ(list.rows.size(), 3u);
  const auto& middle = list.rows[1];
  EXPECT_EQ(middle.layer, &LayerAt(500));
  EXPECT_EQ(middle.images[Logic::kVisibleColumn], Logic::kVisibleImage);
  EXPECT_EQ(middle.images[Logic::kLockedColumn], Logic::kUnlockedImage);
  EXPECT_EQ(middle.texts[Logic::kNameColumn], "Middle");
  // Column 4 shows AddLayer's 3.5 as text; column 5 shows z converted to display units, formatted
  // to 4 places.
  EXPECT_EQ(middle.texts[4], "3.5");
  EXPECT_EQ(middle.texts[5], FormatDouble(document->ToDisplayUnits(500), 4));
  EXPECT_EQ(list.selected, 1);
}

TEST_F(LayersWindowTest, CellClicksGoThroughTheDocument) {
  // Only the hints caused by the clicks below are counted.
  services.hints.clear();
  window.OnCellClick(1, Logic::kVisibleColumn);
  EXPECT_FALSE(LayerAt(500).visible);
  EXPECT_EQ(list.rows[1].images[Logic::kVisibleColumn], Logic::kHiddenImage);
  window.OnCellClick(1, Logic::kLockedColumn);
  EXPECT_TRUE(LayerAt(500).locked);
  EXPECT_EQ(list.rows[1].images[Logic::kLockedColumn], Logic::kLockedImage);

  // A cancelled colour dialog changes nothing; OK sets the colour and redraws.
  const COLORREF before = LayerAt(500).colour;
  // pickedColour is still empty, so this acts as a cancel: the colour is offered but no row is
  // redrawn.
  window.OnCellClick(1, Logic::kColourColumn);
  EXPECT_EQ(list.offeredColour, before);
  EXPECT_TRUE(list.redrawn.empty());
  list.pickedColour = 0x00FF00;
  window.OnCellClick(1, Logic::kColourColumn);
  EXPECT_EQ(LayerAt(500).colour, 0x00FF00u);
  EXPECT_EQ(list.redrawn, std::vector<int>{1});

  // One hint per accepted change in click order; the cancelled dialog added none.
  EXPECT_EQ(FrameHints(), (std::vector<UpdateHint>{UpdateHint::HintLayerVisible, UpdateHint::HintLayerLocked,
                                                   UpdateHint::HintLayerColor}));
  EXPECT_TRUE(document->modified);
}

TEST_F(LayersWindowTest, DeleteAsksAndShowsTheDocumentsRefusal) {
  // Row 0 is the z 0 layer: the question is shown, then the document's refusal text as a second
  // prompt, and nothing is removed.
  list.selected = 0;
  window.Delete();
  EXPECT_EQ(prompts.shown, (std::vector<std::string>{"Do you realy want to delete selected layer?",
                                                     "Layer z=0 cannot be deleted"}));
  EXPECT_EQ(document->GetModel().GetLayerCount(), 3);

  // No is no; Yes deletes, and the list is refilled at the view's layer.
  prompts.shown.clear();
  // Row 2 is Top at 1000.
  list.selected = 2;
  prompts.answer = false;
  window.OnDeleteKey();
  EXPECT_EQ(document->GetModel().GetLayerCount(), 3);
  prompts.answer = true;
  window.OnDeleteKey();
  EXPECT_EQ(document->GetModel().GetLayerCount(), 2);
  ASSERT_EQ(list.rows.size(), 2u);
  // Refilled with two rows, and row 1 is selected because the view's active z is still 500.
  EXPECT_EQ(list.selected, 1);
}

// While the question or the colour dialog is open a second start makes
// another project active: OK changes the project that asked.
TEST_F(LayersWindowTest, DialogsConfirmedBehindAnotherProjectChangeTheirOwn) {
  const auto other = NewProject(services);
  FakeBarView otherView(*other);
  const auto activateOther = [&] {
    window.OnHint(UpdateHint::HintViewDeactivated);
    window.OnHint(Hint::ViewActivated(&otherView));
  };
  const COLORREF otherColour = other->GetLayerColor(0);
  list.whilePicking = activateOther;
  // XOR flips all 24 colour bits, so the picked colour always differs from the other project's
  // colour.
  list.pickedColour = otherColour ^ 0xFFFFFFu;
  window.OnCellClick(0, Logic::kColourColumn);
  // The project that opened the dialog gets the colour, the other keeps its own, and no row is
  // redrawn because the list now shows the other project.
  EXPECT_EQ(LayerAt(0).colour, *list.pickedColour);
  EXPECT_EQ(other->GetLayerColor(0), otherColour);
  EXPECT_TRUE(list.redrawn.empty());

  window.OnHint(Hint::ViewActivated(&view));
  // This time the switch happens while the delete question is open.
  prompts.meanwhile = activateOther;
  list.selected = 1;
  window.Delete();
  EXPECT_FALSE(document->GetModel().HasLayerAtZ(500));
  EXPECT_EQ(other->GetModel().GetLayerCount(), 1);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"Do you realy want to delete selected layer?"});
}

TEST_F(LayersWindowTest, DeleteWithoutASelectedRowDoesNothing) {
  list.selected = LayersWindowControls::kNoRow;
  window.Delete();
  window.Properties();
  EXPECT_TRUE(prompts.shown.empty());
  // No enable calls means no dialog was opened.
  EXPECT_TRUE(list.enabled.empty());
}

TEST_F(LayersWindowTest, PropertiesAndNewLayerDisableTheWindowMeanwhile) {
  list.selected = 1;
  services.dialogs.layer = [](LayerDialogValues& values) {
    values.name = "Renamed";
    return true;
  };
  window.OnDoubleClick(1, Logic::kNameColumn);
  EXPECT_EQ(LayerAt(500).GetName(), "Renamed");
  EXPECT_EQ(list.rows[1].texts[Logic::kNameColumn], "Renamed");
  // A double click on the icons is no Properties.
  window.OnDoubleClick(1, Logic::kColourColumn);
  // Only one false/true pair: the double click on the colour column opened nothing.
  EXPECT_EQ(list.enabled, (std::vector<bool>{false, true}));

  // The key runs the view's new-layer command with the window disabled around it, like Properties.
  window.OnNewLayerKey();
  EXPECT_EQ(view.commands, std::vector<int>{cmd::kProjectNewLayer});
  EXPECT_EQ(list.enabled, (std::vector<bool>{false, true, false, true}));
}

TEST_F(LayersWindowTest, OnlyTheMouseSelectsAndAnActiveLayerChangeIsNotSentBack) {
  // AllowSelect refuses false and allows true; the test name ties true to the mouse.
  EXPECT_FALSE(window.AllowSelect(false));
  EXPECT_TRUE(window.AllowSelect(true));
  // Row 2 sets the view's active z to 1000.
  window.OnRowSelected(2);
  EXPECT_EQ(view.activeZ, 1000);

  // The view's active layer changed elsewhere: the row follows, quietly.
  view.activeZ = 0;
  view.activeLayerCalls.clear();
  const double zero = 0;
  window.OnHint(Hint::ActiveLayer(zero));
  // The row follows the hint, and no SetActiveLayer call goes back to the view.
  EXPECT_EQ(list.selected, 0);
  EXPECT_TRUE(view.activeLayerCalls.empty());
}

TEST_F(LayersWindowTest, MenusAndHintsWithoutAView) {
  EXPECT_EQ(window.MenuAt(1), Logic::ContextMenu::Layer);
  EXPECT_EQ(window.MenuAt(LayersWindowControls::kNoRow), Logic::ContextMenu::NewLayer);
  // Without a view the rows are emptied, no menu is offered, and GetDocument throws TextError; the
  // settings hint and the new-layer key then do nothing.
  window.OnHint(UpdateHint::HintViewDeactivated);
  EXPECT_TRUE(list.rows.empty());
  EXPECT_EQ(window.MenuAt(1), Logic::ContextMenu::None);
  EXPECT_THROW(window.GetDocument(), TextError);
  window.OnHint(UpdateHint::HintSettings);
  window.OnNewLayerKey();
  EXPECT_TRUE(list.rows.empty());
  EXPECT_TRUE(view.commands.empty());
}

// Both layer lists follow hints 16 and 17 through one piece: a view that is
// no bar view attaches neither, and a view that is one fills both at its
// active layer.
TEST_F(LayersWindowTest, BothLayerListsAttachOnlyToABarView) {
  FakeInfoBarControls combo;
  InfoBarLogic info{combo};
  RecordingEditingView plainView;
  for (LayerListBar* bar : std::initializer_list<LayerListBar*>{&window, &info}) {
    bar->OnHint(UpdateHint::HintViewDeactivated);
    // plainView is no bar view, so neither bar attaches to it.
    bar->OnHint(Hint::ViewActivated(&plainView));
  }
  EXPECT_FALSE(window.HasDocument());
  EXPECT_TRUE(list.rows.empty());
  EXPECT_EQ(info.GetView(), nullptr);
  EXPECT_TRUE(combo.entries.empty());

  // Activating at 1000 selects row 2 in the list and Top in the combo.
  view.activeZ = 1000;
  window.OnHint(Hint::ViewActivated(&view));
  info.OnHint(Hint::ViewActivated(&view));
  EXPECT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(list.selected, 2);
  ASSERT_EQ(combo.entries.size(), 3u);
  EXPECT_EQ(combo.entries.at(combo.selected), &LayerAt(1000));

  // A new or changed layer lists both afresh with it selected.
  for (LayerListBar* bar : std::initializer_list<LayerListBar*>{&window, &info}) {
    // Each bar lists its layers afresh with the layer at 500 selected.
    bar->OnHint(Hint::LayerProperties(LayerAt(500)));
  }
  EXPECT_EQ(list.selected, 1);
  EXPECT_EQ(combo.entries.at(combo.selected), &LayerAt(500));
  for (LayerListBar* bar : std::initializer_list<LayerListBar*>{&window, &info}) {
    bar->OnHint(UpdateHint::HintViewDeactivated);
  }
  EXPECT_TRUE(list.rows.empty());
  EXPECT_TRUE(combo.entries.empty());
  EXPECT_EQ(info.GetView(), nullptr);
}

}  // namespace
}  // namespace quor::test
