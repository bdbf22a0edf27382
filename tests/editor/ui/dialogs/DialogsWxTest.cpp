// The dialogs on screen, driven as a user would through the editor's shell:
// File New asks for the footprint, the Settings sheet changes the unit,
// New Layer, New Via and Metallization change the project through their
// dialogs, and a page with a bad value cannot be left.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/propdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "../ShellFixture.h"
#include "ModalScript.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/document/EditSettings.h"
#include "editor/document/EditingView.h"
#include "editor/document/SettingsRecord.h"
#include "editor/document/WxMessageBoxes.h"
#include "editor/grid/GridWndProc.h"
#include "editor/model/CStructure.h"
#include "editor/model/LengthUnits.h"
#include "editor/model/NumberFormat.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/bars/LayerComboBox.h"
#include "editor/ui/dialogs/CDlgConductorIndex.h"
#include "editor/ui/dialogs/ConductorIndexValue.h"
#include "editor/ui/dialogs/EditorPageValues.h"
#include "editor/ui/dialogs/FrequenciesPageValues.h"
#include "editor/ui/dialogs/LayerPropertiesValues.h"
#include "editor/ui/dialogs/ProjectValues.h"
#include "editor/ui/dialogs/SegmentationPageValues.h"
#include "editor/ui/dialogs/ViaValues.h"
#include "editor/ui/dxfimport/CDlgImportDxf.h"
#include "editor/ui/polygondialog/CDlgPolygon.h"
#include "platform/win/WindowSystem.h"
#include "support/ScreenSettle.h"
#include "support/TestFiles.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

// Stands in for the view when NewLayer, NewVia and EditFootprint need an EditingView. It records
// the active layer's z and the selected shapes, and repaints nothing. activeZ stays -1 until a
// layer is set.
class StubEditingView : public EditingView {
 public:
  void SetActiveLayer(double z) override { activeZ = z; }
  void ClearSelection() override { selection.clear(); }
  void AddToSelection(CShape& shape) override { selection.push_back(&shape); }
  void Repaint() override {}

  double activeZ = -1.0;
  std::vector<CShape*> selection;
};

// Whether the keyboard focus of the dialog's window is on `field` or on a
// widget inside it. wx names no window for the focus that some controls give
// to an inner widget of their own (a wxChoice to its button), so this asks
// GTK, which wx is built on here, through its C interface.
bool GtkFocusIsIn(wxDialog& dialog, const wxWindow& field) {
  using WindowGetFocus = void* (*)(void* window);
  using WidgetIsAncestor = int (*)(void* widget, void* ancestor);
  // dlsym with RTLD_DEFAULT searches the libraries already loaded in the process, so no GTK header
  // or link is needed.
  const auto getFocus = reinterpret_cast<WindowGetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
  const auto isAncestor = reinterpret_cast<WidgetIsAncestor>(dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
  // If either function is not found the answer is false, and only the focus that wx reports
  // counts.
  if (getFocus == nullptr || isAncestor == nullptr) return false;
  // The dialog's handle is its top-level GTK window. The focus it holds may be the field itself or
  // any widget below it.
  void* focus = getFocus(dialog.GetHandle());
  return focus != nullptr && (focus == field.GetHandle() || isAncestor(focus, field.GetHandle()) != 0);
}

class DialogsWxTest : public ShellFixture {
 protected:
  // The grids of the Polygon and Import DXF dialogs, as the application registers them.
  static void SetUpTestSuite() { grid::RegisterGridClass(win::ThreadWindowSystem()); }

  void SetUp() override {
    ShellFixture::SetUp();
    CreateMainFrame();
  }

  // Uses EXPECT rather than ASSERT, because an ASSERT cannot return a value; callers assert on the
  // result themselves.
  CCrtanjeDoc* OpenSample() {
    CCrtanjeDoc* document = Open("microstrip.qlx");
    EXPECT_NE(document, nullptr);
    return document;
  }

  // Sends a menu command straight to the handler, without the menu bar, so a command can go to the
  // document, the frame or a view directly.
  static void Command(wxEvtHandler& handler, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    handler.ProcessEvent(event);
  }

  // Gives "(none)" for a missing window or one that is not a static text, so a failed lookup shows
  // up in the comparison instead of dereferencing null.
  static wxString LabelText(wxWindow& parent, int id) {
    auto* label = dynamic_cast<wxStaticText*>(parent.FindWindow(id));
    return label != nullptr ? label->GetLabel() : wxString("(none)");
  }

  ModalScript script;
};

TEST_F(DialogsWxTest, FileNewAsksForTheFootprintAndTheProjectTakesIt) {
  wxString shownWidth;
  wxString unitLabel;
  // The handler runs inside the dialog's modal loop. It reads the proposal before typing, so
  // shownWidth is what the user first saw.
  script.Then([&](wxDialog& dialog) {
    shownWidth = EditOf(dialog, project_dialog::kWidthEdit)->GetValue();
    unitLabel = LabelText(dialog, project_dialog::kLengthUnitLabel);
    Type(dialog, project_dialog::kLengthEdit, "500");
    PressOk(dialog);
  });
  wxCommandEvent fileNew(wxEVT_MENU, cmd::kFileNew);
  frame->ProcessWindowEvent(fileNew);

  ASSERT_EQ(script.titles, std::vector<std::string>{"New Project"});
  // The proposal shows 1000 in mil and is stored as 2540, so one mil is 2.54 internal units here,
  // and the typed 500 becomes 1270.
  EXPECT_EQ(shownWidth, "1000");
  EXPECT_EQ(unitLabel, "mil");
  ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
  auto* document = dynamic_cast<CCrtanjeDoc*>(manager->GetDocumentsVector().front());
  double length = 0.0;
  double width = 0.0;
  document->GetModel().GetFootprint(length, width);
  EXPECT_DOUBLE_EQ(length, 500 * 2.54);
  EXPECT_EQ(width, 2540.0);  // untouched: exactly the proposal
  EXPECT_EQ(document->GetModel().GetLayerCount(), 1);
}

TEST_F(DialogsWxTest, CancelInTheFootprintPromptMakesNoProject) {
  // Cancelling the footprint prompt leaves the manager with no document at all.
  script.Then([](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
  wxCommandEvent fileNew(wxEVT_MENU, cmd::kFileNew);
  frame->ProcessWindowEvent(fileNew);
  EXPECT_EQ(script.titles.size(), 1u);
  EXPECT_TRUE(manager->GetDocumentsVector().empty());
}

TEST_F(DialogsWxTest, TheSettingsSheetChangesTheUnitAndTheProjectTakesIt) {
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  const int oldUnit = document->GetSettings().Units;
  // Picks a unit other than the current one, 0 or 2, together with the radio button id the test
  // pairs with that unit.
  const int newUnit = oldUnit == 0 ? 2 : 0;
  const int newUnitButton = newUnit == 0 ? 1009 : 1033;
  const double spacing = document->GetSettings().GridSpacing;
  wxString editorUnit;
  wxString editorSpacing;
  script.Then([&](wxDialog& dialog) {
    wxBookCtrlBase* book = dynamic_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl();
    dynamic_cast<wxRadioButton*>(book->GetPage(0)->FindWindow(newUnitButton))->SetValue(true);
    // Going to page 3 before OK already shows the new unit there, so the sheet converts the
    // spacing when the page changes, not only on OK.
    book->SetSelection(3);
    wxWindow& editor = *book->GetPage(3);
    editorUnit = LabelText(editor, editor_page::kSpacingUnitLabel);
    editorSpacing = dynamic_cast<wxTextCtrl*>(editor.FindWindow(editor_page::kSpacingEdit))->GetValue();
    PressOk(dialog);
  });
  Command(*document, cmd::kProjectSettings);

  ASSERT_EQ(script.titles, std::vector<std::string>{"Settings"});
  EXPECT_EQ(editorUnit, LengthUnitName(newUnit));
  // The shown spacing is the stored one divided by the new unit's factor, formatted with four
  // decimals.
  EXPECT_EQ(editorSpacing, wxString(FormatDouble(spacing / LengthUnitFactor(newUnit), 4)));
  EXPECT_EQ(document->GetSettings().Units, newUnit);
  EXPECT_EQ(document->GetSettings().GridSpacing, spacing);  // shown in another unit, kept exact
  EXPECT_TRUE(document->IsModified());
  // The new unit is also written to the profile and named at the end of status bar field 1.
  EXPECT_EQ(profile->GetProfileInt("Settings", "Units", -1), newUnit);
  EXPECT_TRUE(frame->GetStatusBar()->GetStatusText(1).EndsWith(LengthUnitName(newUnit)));
}

TEST_F(DialogsWxTest, APageWithABadValueCannotBeLeft) {
  script.Then([&](wxDialog& dialog) {
    wxBookCtrlBase* book = dynamic_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl();
    book->SetSelection(2);
    auto* refine = dynamic_cast<wxTextCtrl*>(book->GetPage(2)->FindWindow(segmentation_page::kRefineEdit));
    // ChangeValue raises no text event, so MarkDirty is what flags the field as edited.
    refine->ChangeValue("0");
    refine->MarkDirty();
    book->SetSelection(3);   // refused
    PressOkRefused(dialog);  // the Segmentation page is still the one left
    dialog.EndModal(wxID_CANCEL);
  });
  // Opens the sheet with no document. Each refusal shows the range message, so there are two
  // messages. The profile has no Units entry (-1 is the default asked for), so nothing was
  // applied.
  EditSettings(nullptr, dialogs, *profile);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Please enter a number between 0 and 100",
                                                      "Please enter a number between 0 and 100"}));
  EXPECT_EQ(profile->GetProfileInt("Settings", "Units", -1), -1);  // nothing written
}

TEST_F(DialogsWxTest, AFootprintTypedAsInfIsRefusedAndKeptInItsEdit) {
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  double length = 0.0;
  double width = 0.0;
  document->GetModel().GetFootprint(length, width);
  script.Then([&](wxDialog& dialog) {
    wxTextCtrl* edit = EditOf(dialog, project_dialog::kLengthEdit);
    // Simulated keys go to the window that really has focus, so the dialog is raised, the edit
    // focused and its text selected, and "inf" replaces the text.
    dialog.Raise();
    edit->SetFocus();
    edit->SelectAll();
    wxUIActionSimulator().Text("inf");
    // Waits until the keystrokes have arrived through the event loop before pressing OK.
    EXPECT_TRUE(PumpUntil([edit] { return edit->GetValue() == "inf"; }));
    PressOkRefused(dialog);
    EXPECT_EQ(edit->GetValue(), "inf");
    // Ends the dialog only if the refusal left it open, so the test neither hangs nor ends a
    // dialog twice.
    if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
  });
  // The command goes to the frame rather than the document, so the test first waits until the
  // sample's document is active.
  ASSERT_TRUE(WaitUntilActive(document));
  Command(*frame, cmd::kProjectFootprint);
  EXPECT_EQ(script.titles, std::vector<std::string>{"Project Properties"});
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Please enter number greater than zero"});
  double newLength = 0.0;
  document->GetModel().GetFootprint(newLength, width);
  // The refused "inf" leaves both the footprint and the modified flag untouched.
  EXPECT_EQ(newLength, length);
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DialogsWxTest, AProjectHoldingAnInfinityIsNotSavedAndItsFileStays) {
  // Works on a copy so that the sample file itself is never written.
  const std::filesystem::path path = CopySample("microstrip.qlx");
  const std::string before = ReadFile(path);
  auto* document = dynamic_cast<CCrtanjeDoc*>(manager->CreateDocument(path.string(), wxDOC_SILENT));
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(WaitUntilActive(document));
  double length = 0.0;
  double width = 0.0;
  document->GetModel().GetFootprint(length, width);
  // The infinity is set on the model directly, past the dialog's checks, and Modify(true) gives
  // Save something to do.
  document->GetModel().SetFootprint(std::numeric_limits<double>::infinity(), width);
  document->Modify(true);
  Command(*frame, cmd::kFileSave);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Project not saved: invalid value in the footprint"});
  // The file is byte for byte the same and the document is still modified, so the save stopped
  // before writing anything.
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_TRUE(document->IsModified());
}

// The Start frequency emptied from the keyboard is no number: neither
// another page nor OK is taken, and the old value is not stored again.
TEST_F(DialogsWxTest, AnEmptiedStartFrequencyAsksForANumber) {
  // Unlike ChangeValue, real clicks and keys make the page see the emptied field as an edit by the
  // user.
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  script.Then([&](wxDialog& dialog) {
    wxBookCtrlBase* book = dynamic_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl();
    wxTextCtrl* start = EditOf(dialog, frequencies_page::kStartEdit);
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    // Finds a tab's position by scanning along the row at y 10 until HitTest names the wanted
    // page. If no point does, the result is the book's right edge.
    const auto tab = [book](int page) {
      wxPoint at{0, 10};
      while (at.x < book->GetSize().x && book->HitTest(at) != page) ++at.x;
      return at;
    };
    EXPECT_TRUE(ClickUntil(*book, tab(1), [book] { return book->GetSelection() == 1; }));
    EXPECT_TRUE(ClickUntil(*start, {5, 5}, [start] { return wxWindow::FindFocus() == start; }));
    wxUIActionSimulator input;
    // Ctrl+A selects the whole text and Backspace erases it.
    input.Char('A', wxMOD_CONTROL);
    input.Char(WXK_BACK);
    EXPECT_TRUE(PumpUntil([start] { return start->IsEmpty(); }));
    // The click on the tab of page 2 is refused with the first message, and page 1 stays selected.
    EXPECT_TRUE(ClickUntil(*book, tab(2), [this] { return messages.shown.size() == 1; }));
    EXPECT_EQ(book->GetSelection(), 1);
    // OK is refused as well with the second message, and the dialog stays modal.
    EXPECT_TRUE(
        ClickUntil(*ok, wxPoint() + ok->GetClientSize() / 2, [this] { return messages.shown.size() == 2; }));
    EXPECT_TRUE(dialog.IsModal());
    dialog.EndModal(wxID_CANCEL);
  });
  Command(*document, cmd::kProjectSettings);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Please enter a number.", "Please enter a number."}));
  EXPECT_FALSE(document->IsModified());
}

// A frequency that overflows, in the unit chosen or in hertz, is never taken:
// neither a unit change that would make it infinite nor a typed one.
TEST_F(DialogsWxTest, AFrequencyThatOverflowsIsRefusedByUnitAndByHand) {
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  SettingsRecord record;
  CopyProjectSettings(document->GetSettings(), record);
  // Stores a start of 1 GHz and a stop of 1.5e300 GHz directly through ApplySettings, past the
  // dialog.
  record.FrequencyUnits = 2;  // GHz
  record.FrequencyStart = 1.0;
  record.FrequencyStop = 1.5e300;
  record.FrequencySteps = 1;
  document->ApplySettings(record);
  // Clears the modified flag so the final check sees only what the dialog did.
  document->Modify(false);
  script.Then([&](wxDialog& dialog) {
    wxBookCtrlBase* book = dynamic_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl();
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    const auto tab = [book](int page) {
      wxPoint at{0, 10};
      while (at.x < book->GetSize().x && book->HitTest(at) != page) ++at.x;
      return at;
    };
    // The kHz and GHz buttons of page 0, as the variable names give them.
    auto& kHz = *dynamic_cast<wxRadioButton*>(book->GetPage(0)->FindWindow(1037));
    auto& GHz = *dynamic_cast<wxRadioButton*>(book->GetPage(0)->FindWindow(1035));
    // With kHz chosen, the tab click is refused with the first message and page 0 stays selected;
    // OK is refused with the second.
    EXPECT_TRUE(ClickUntil(kHz, {5, 5}, [&kHz] { return kHz.GetValue(); }));
    EXPECT_TRUE(ClickUntil(*book, tab(1), [this] { return messages.shown.size() == 1; }));
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_TRUE(
        ClickUntil(*ok, wxPoint() + ok->GetClientSize() / 2, [this] { return messages.shown.size() == 2; }));
    // Back in GHz, the page can be left again.
    EXPECT_TRUE(ClickUntil(GHz, {5, 5}, [&GHz] { return GHz.GetValue(); }));
    EXPECT_TRUE(ClickUntil(*book, tab(1), [book] { return book->GetSelection() == 1; }));
    // 1e308 GHz is a double, but no frequency in hertz.
    wxTextCtrl* start = EditOf(dialog, frequencies_page::kStartEdit);
    EXPECT_TRUE(ClickUntil(*start, {5, 5}, [start] { return wxWindow::FindFocus() == start; }));
    wxUIActionSimulator input;
    input.Char('A', wxMOD_CONTROL);
    input.Text("1e308");
    EXPECT_TRUE(PumpUntil([start] { return start->GetValue() == "1e308"; }));
    // OK refuses the typed start value with the third message.
    EXPECT_TRUE(
        ClickUntil(*ok, wxPoint() + ok->GetClientSize() / 2, [this] { return messages.shown.size() == 3; }));
    EXPECT_TRUE(dialog.IsModal());
    dialog.EndModal(wxID_CANCEL);
  });
  Command(*document, cmd::kProjectSettings);
  EXPECT_EQ(messages.shown, std::vector<std::string>(3, "Please enter a number."));
  // After Cancel the stored stop frequency is unchanged and the document is unmodified.
  EXPECT_EQ(document->GetSettings().FrequencyStop, 1.5e300);
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DialogsWxTest, NewLayerThroughItsDialogAddsALayer) {
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  const int layers = document->GetModel().GetLayerCount();
  // The dialog proposes "Layer " followed by the model's layer counter as the name.
  const std::string proposed = "Layer " + std::to_string(document->GetModel().GetLayerCounter());
  wxString shownName;
  script.Then([&](wxDialog& dialog) {
    shownName = EditOf(dialog, layer_dialog::kNameEdit)->GetValue();
    // A height of -5 is refused as not greater than zero; a valid height and Er follow.
    Type(dialog, layer_dialog::kHeightEdit, "-5");
    PressOkRefused(dialog);
    Type(dialog, layer_dialog::kHeightEdit, "1000");
    Type(dialog, layer_dialog::kErEdit, "4.5");
    // A pasted line break would break the model text file's lines.
    Type(dialog, layer_dialog::kNameEdit, "two\nlines");
    // The name with a line break is refused with the control-character message; the proposed name
    // is then put back and accepted.
    PressOkRefused(dialog);
    Type(dialog, layer_dialog::kNameEdit, proposed.c_str());
    PressOk(dialog);
  });
  StubEditingView view;
  document->NewLayer(view);

  ASSERT_EQ(script.titles, std::vector<std::string>{"New Layer"});
  EXPECT_EQ(shownName, proposed);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"Please enter number greater than zero",
                                                      "Layer name cannot contain control characters"}));
  ASSERT_EQ(document->GetModel().GetLayerCount(), layers + 1);
  // The height is typed in display units, so z is its internal value; the new layer also becomes
  // the view's active layer.
  const double z = ToInternalUnits(1000.0, document->GetSettings().Units);
  ASSERT_TRUE(document->GetModel().HasLayerAtZ(z));
  const CLayer& added = document->GetModel().FindLayerByZ(z);
  EXPECT_EQ(added.GetName(), proposed);
  EXPECT_EQ(added.GetEr(), 4.5);
  EXPECT_EQ(view.activeZ, z);
}

TEST_F(DialogsWxTest, ANewViaStartsLikeThePreviousOne) {
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  CStructure& model = document->GetModel();
  ASSERT_GE(model.GetLayerCount(), 2);
  // The back of GetLayers is taken as the top layer and the front as the bottom, as the checks
  // below expect.
  const CLayer* top = model.GetLayers().back().get();
  const CLayer* bottom = model.GetLayers().front().get();
  // The first dialog starts with a radius of "1". The handler picks the last entry of the
  // top-layer combo, types 7.5 and accepts.
  script.Then([&](wxDialog& dialog) {
    EXPECT_EQ(EditOf(dialog, via_dialog::kRadiusEdit)->GetValue(), "1");
    auto* topCombo = dynamic_cast<LayerComboBox*>(dialog.FindWindow(via_dialog::kTopLayerCombo));
    topCombo->SetSelection(topCombo->GetCount() - 1);
    Type(dialog, via_dialog::kRadiusEdit, "7.5");
    PressOk(dialog);
  });
  CLayer* secondTop = nullptr;
  wxString secondRadius;
  // The second NewVia opens with the previous radius and top layer already filled in. It is
  // cancelled, so only one via exists.
  script.Then([&](wxDialog& dialog) {
    secondRadius = EditOf(dialog, via_dialog::kRadiusEdit)->GetValue();
    auto* topCombo = dynamic_cast<LayerComboBox*>(dialog.FindWindow(via_dialog::kTopLayerCombo));
    secondTop = topCombo->LayerAt(topCombo->GetSelection());
    dialog.EndModal(wxID_CANCEL);
  });
  StubEditingView view;
  document->NewVia(view);
  document->NewVia(view);

  ASSERT_EQ(model.GetViaCount(), 1);
  const CVia& via = *model.GetVias().front();
  // The radius was typed in display units and is stored converted.
  EXPECT_DOUBLE_EQ(via.GetRadius(), document->FromDisplayUnits(7.5));
  EXPECT_EQ(via.GetTopLayer(), top);
  EXPECT_EQ(via.GetBottomLayer(), bottom);
  EXPECT_EQ(secondRadius, "7.5");
  EXPECT_EQ(secondTop, top);
  EXPECT_EQ(script.titles.size(), 2u);
}

TEST_F(DialogsWxTest, MetallizationTakesTheSidesOfThePressedButtons) {
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  bool top = false;
  bool left = false;
  bool bottom = false;
  bool right = false;
  document->GetModel().GetMetallization(top, left, bottom, right);
  // Toggles a single button and accepts; the checks expect the top side to flip and the other
  // three to stay as they were.
  script.Then([&](wxDialog& dialog) {
    auto* button = dynamic_cast<wxBitmapToggleButton*>(dialog.FindWindow(1028));
    button->SetValue(!button->GetValue());
    PressOk(dialog);
  });
  Command(*document, cmd::kProjectMetallization);
  bool newTop = top;
  bool newLeft = left;
  bool newBottom = bottom;
  bool newRight = right;
  document->GetModel().GetMetallization(newTop, newLeft, newBottom, newRight);
  EXPECT_EQ(script.titles, std::vector<std::string>{"Metallization"});
  EXPECT_EQ(newTop, !top);
  EXPECT_EQ(newLeft, left);
  EXPECT_EQ(newBottom, bottom);
  EXPECT_EQ(newRight, right);
}

TEST_F(DialogsWxTest, ConductorIndexRefusesANegativeIndexAndReadsTextAsZero) {
  // "3" is the value given to the constructor. "-1" is refused with one message, and "abc" is
  // accepted and read as an index of 0.
  script.Then([](wxDialog& dialog) {
    EXPECT_EQ(EditOf(dialog, conductor_index_dialog::kIndexEdit)->GetValue(), "3");
    Type(dialog, conductor_index_dialog::kIndexEdit, "-1");
    PressOkRefused(dialog);
    Type(dialog, conductor_index_dialog::kIndexEdit, "abc");
    PressOk(dialog);
  });
  CDlgConductorIndex dialog(frame, "3", messages);
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.Index(), 0);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Please enter a positive integer"});
}

// Each dialog opens with the keyboard in its first field, so typing goes
// there at once.
TEST_F(DialogsWxTest, EveryDialogOpensWithTheKeyboardInItsFirstField) {
  CCrtanjeDoc* document = OpenSample();
  ASSERT_NE(document, nullptr);
  wxView& view = *document->GetFirstView();
  StubEditingView editingView;
  ImportDxfLayerValues layers{{"top"}};
  CDlgImportDxf importDialog(frame, messages);
  importDialog.SetLayers(layers);
  // Builds a check that the window wx reports as focused has the given id.
  const auto focusIs = [](int id) {
    return
        [id](wxDialog&) { return wxWindow::FindFocus() != nullptr && wxWindow::FindFocus()->GetId() == id; };
  };
  // A key typed at once, and what it must have done: a digit is the conductor
  // index, Down picks the next unit of the drawing to import (whose list gives
  // the focus to an inner window that the toolkit does not name), and Tab from
  // Er reaches the height it stands beside, not the height's unit.
  struct Case {
    const char* dialog;
    std::function<void()> open;
    int firstField;
    int key = 0;
    std::function<bool(wxDialog&)> took = nullptr;
  };
  // Cases with key 0 check only where the focus starts; the others also send that key and wait for
  // its effect.
  const Case cases[] = {
      {"New Project", [&] { Command(*frame, cmd::kFileNew); }, project_dialog::kLengthEdit},
      {"Project Properties", [&] { document->EditFootprint(editingView); }, project_dialog::kLengthEdit},
      {"New Layer", [&] { document->NewLayer(editingView); }, layer_dialog::kErEdit, WXK_TAB,
       focusIs(layer_dialog::kHeightEdit)},
      {"Layer Properties", [&] { document->EditLayerProperties(0.0); }, layer_dialog::kNameEdit},
      {"Via", [&] { document->NewVia(editingView); }, via_dialog::kXEdit},
      {"Metallization", [&] { Command(*document, cmd::kProjectMetallization); }, 1028},
      {"Settings", [&] { Command(*document, cmd::kProjectSettings); }, 1009},
      {"Conductor Index", [&] { CDlgConductorIndex(frame, "", messages).ShowModal(); },
       conductor_index_dialog::kIndexEdit, '7',
       [](wxDialog& dialog) {
         return EditOf(dialog, conductor_index_dialog::kIndexEdit)->GetValue() == "7";
       }},
      {"Polygon", [&] { Command(view, cmd::kProjectNewPolygon); }, CDlgPolygon::kIndexEdit},
      {"Import DXF", [&] { importDialog.ShowModal(); }, CDlgImportDxf::kUnitCombo, WXK_DOWN,
       [](wxDialog& dialog) {
         return dynamic_cast<wxChoice&>(*dialog.FindWindow(CDlgImportDxf::kUnitCombo)).GetSelection() == 1;
       }},
  };
  for (const Case& test : cases) {
    int focused = wxID_NONE;
    bool took = false;
    // One handler is queued per case before the dialog opens, because open blocks in the modal
    // loop until the handler ends the dialog.
    script.Then([&](wxDialog& dialog) {
      const wxWindow* field = dialog.FindWindow(test.firstField);
      // FocusOnceShown gives the window wx names as focused once the dialog is shown. When it
      // names none, the GTK check credits the first field if the focus is inside it.
      if (wxWindow* focus = FocusOnceShown(dialog)) {
        focused = focus->GetId();
      } else if (field != nullptr && GtkFocusIsIn(dialog, *field)) {
        focused = test.firstField;  // on a widget inside the field
      }
      if (test.key != 0) wxUIActionSimulator().Char(test.key);
      // The || skips calling took for cases with no key, where it is null.
      took = test.key == 0 || PumpUntil([&] { return test.took(dialog); });
      dialog.EndModal(wxID_CANCEL);
    });
    test.open();
    EXPECT_EQ(focused, test.firstField) << test.dialog;
    EXPECT_TRUE(took) << test.dialog;
  }
}

// Message boxes carry the program's name, whatever the process is called.
TEST_F(DialogsWxTest, MessageBoxesAreTitledWithTheProgramsName) {
  // The app name is changed only around the two boxes and then restored; each box's title is that
  // name in capitals.
  const wxString appName = wxTheApp->GetAppName();
  wxTheApp->SetAppName("quor");
  // The queued answers go to the two boxes in order: OK for the message, Yes for the question.
  script.ThenAnswer(wxID_OK);
  script.ThenAnswer(wxID_YES);
  // One box has no parent and the other has the frame; both get the same title.
  WxMessageBoxes boxes;
  boxes.ShowMessage("Layer does not exist");
  WxMessageBoxes(frame).AskYesNo("Do you realy want to delete selected layer?");
  wxTheApp->SetAppName(appName);
  EXPECT_EQ(script.titles, (std::vector<std::string>{"QUOR", "QUOR"}));
}

// A full name typed over the proposed one (whose extension the file chooser
// leaves out of the selection) and a bare name both give one ".qlx"; the
// file dialogs name their filter once.
TEST_F(DialogsWxTest, SaveAsSavesTheTypedNameWithOneExtension) {
  // Opens a copy in the test directory, which the listing below reads.
  ASSERT_NE(manager->CreateDocument(CopySample("microstrip.qlx").string(), wxDOC_SILENT), nullptr);
  std::vector<std::string> filters;
  struct Typing {
    bool selectAll;
    const char* name;
  };
  // Names that begin like no file there, which the dialog would complete.
  for (const Typing& typing : {Typing{false, "new_ms.qlx"}, Typing{true, "bare"}}) {
    // Records the dialog's wildcard, then raises the dialog and waits until it is active and the
    // screen settles, so the simulated keys land in the name field. The first name is typed over
    // the chooser's own selection, the second over everything after Ctrl+A, and Return accepts.
    script.Then([&filters, typing](wxDialog& dialog) {
      filters.emplace_back(dynamic_cast<wxFileDialog&>(dialog).GetWildcard().utf8_str());
      dialog.Raise();
      PumpUntil([&dialog] { return dialog.IsActive(); });
      PumpUntilScreenSettles(dialog.GetScreenRect());
      wxUIActionSimulator input;
      if (typing.selectAll) input.Char('A', wxMOD_CONTROL);
      input.Text(typing.name);
      input.Char(WXK_RETURN);
    });
    Command(*frame, wxID_SAVEAS);
  }
  std::vector<std::string> files;
  // Entries ending in ".conf" are skipped, so only project files are compared.
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() != ".conf") files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"bare.qlx", "microstrip.qlx", "new_ms.qlx"}));
  // Both Save As dialogs offer the same wildcard, which names the filter once.
  EXPECT_EQ(filters, (std::vector<std::string>(2, "QUOR Files (*.qlx)|*.qlx")));
}

}  // namespace
}  // namespace quor::test
