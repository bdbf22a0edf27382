// Two projects open: a dialog of the first, confirmed after a second start
// handed over the second project and made it active, changes the first one
// only; the bars and the footprint pane keep showing the active project.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/listctrl.h>
#include <wx/propdlg.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "ViewFixture.h"
#include "dialogs/ModalScript.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/grid/GridWndProc.h"
#include "editor/model/CStructure.h"
#include "editor/model/CVia.h"
#include "editor/ui/CCrtanjeView.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/ViewCanvas.h"
#include "editor/ui/bars/CDlgLayers.h"
#include "editor/ui/bars/LayerComboBox.h"
#include "editor/ui/dialogs/ConductorIndexValue.h"
#include "editor/ui/dialogs/LayerPropertiesValues.h"
#include "editor/ui/dialogs/ProjectValues.h"
#include "editor/ui/dialogs/ViaValues.h"
#include "editor/ui/polygondialog/CDlgPolygon.h"
#include "editor/ui/view/ViewCore.h"
#include "platform/win/WindowSystem.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

namespace fs = std::filesystem;

class ProjectsApartWxTest : public ViewFixture {
 protected:
  static void SetUpTestSuite() { grid::RegisterGridClass(win::ThreadWindowSystem()); }

  // True only when the document's first view sits in the child frame the main frame reports as
  // active. A null document, which OpenProject returns for a path not yet open, counts as
  // inactive, so PumpUntil can poll before the second project exists.
  bool IsActive(const wxDocument* document) const {
    return document != nullptr && frame->GetActiveChild() == document->GetFirstView()->GetFrame();
  }
  // Compares each open document's file name, taken as a path, with the given path and returns the
  // first match cast to CCrtanjeDoc. It returns null when no document has that path, or when the
  // match is another document type.
  CCrtanjeDoc* OpenProject(const fs::path& path) const {
    for (wxDocument* open : manager->GetDocumentsVector()) {
      if (fs::path(open->GetFilename().utf8_string()) == path) return dynamic_cast<CCrtanjeDoc*>(open);
    }
    return nullptr;
  }
  // The ASSERT fails the current test but returns only from this helper, so callers continue after
  // a failed activation.
  void Activate(const CCrtanjeDoc& document) {
    static_cast<wxMDIChildFrame*>(document.GetFirstView()->GetFrame())->Activate();
    ASSERT_TRUE(WaitUntilActive(const_cast<CCrtanjeDoc*>(&document)));
  }
  // The tree, the Layers window, the info bar and the footprint pane.
  void ExpectEveryBarShows(const CCrtanjeDoc& document) const {
    // Pending events are handled first, so the bars have caught up with the last activation or
    // edit before they are compared.
    PumpEvents();
    ExpectBarsShow(document.GetModel());
    // Pane 1 of the status bar holds the footprint text.
    EXPECT_EQ(FootprintPane(), document.FootprintStatusText());
  }
  // Double-clicks the name of the layer in the Layers window.
  void DoubleClickLayer(const std::string& name) const {
    wxListCtrl& list = frame->GetLayersWindow()->GetList();
    for (int row = 0; row < list.GetItemCount(); ++row) {
      wxRect rect;
      // Rows of another layer are skipped, and so are rows whose rectangle the list cannot give.
      if (frame->GetLayersWindow()->RowLayer(row)->GetName() != name || !list.GetItemRect(row, rect))
        continue;
      // The Layers window is raised so the simulated pointer lands on it and not on a window above
      // it.
      frame->GetLayersWindow()->Raise();
      wxUIActionSimulator input;
      // Aims 10 pixels past three times the first column's width, at the row's vertical middle,
      // converted to screen coordinates for the simulator. For example, width 40 and a row at y 20
      // with height 16 give client point (130, 28).
      input.MouseMove(list.ClientToScreen({3 * list.GetColumnWidth(0) + 10, rect.y + rect.height / 2}));
      input.MouseDblClick();
      return;
    }
    // Reached only when no row lists a layer of that name.
    ADD_FAILURE() << "no layer " << name;
  }
  void Choose(const CShape& object) const {
    // Chooses by the label "Polygon <id>", so id 3 is looked up as "Polygon 3".
    ASSERT_TRUE(ViewFixture::Choose("Polygon " + std::to_string(object.id)));
  }

  std::string FootprintPane() const { return frame->GetStatusBar()->GetStatusText(1).utf8_string(); }

  ModalScript script;
};

TEST_F(ProjectsApartWxTest, ADialogConfirmedBehindAnotherActiveProjectChangesItsOwnProjectOnly) {
  // A copy is opened so the edits never reach the example file.
  CCrtanjeView* firstView = OpenCopy(QUOR_SOURCE_DIR "/examples/coupled_lines.qlx");
  ASSERT_NE(firstView, nullptr);
  CCrtanjeDoc& first = Document(*firstView);
  CStructure& model = first.GetModel();
  // This path is opened only from inside each dialog, by the simulated second start.
  const fs::path secondPath = CopySample("microstrip.qlx");
  ASSERT_FALSE(model.GetLayers().front()->GetShapes().empty());
  CConductorPolygon& polygon =
      static_cast<CConductorPolygon&>(*model.GetLayers().front()->GetShapes().front());
  // The counts and footprint are taken once, before any case. Every later `changed` check compares
  // against these values, while the cases run one after another on the same model.
  const int layers = model.GetLayerCount();
  const int vias = model.GetViaCount();
  double length = 0.0;
  double width = 0.0;
  model.GetFootprint(length, width);
  // Picks a unit other than the current one: 0 becomes 2, and any other value becomes 0.
  const int newUnit = first.GetSettings().Units == 0 ? 2 : 0;

  // Each case holds the expected dialog title, the action that opens the dialog, the edit made
  // inside it, and a predicate that turns true once the first project shows the change.
  struct Case {
    const char* dialog;
    std::function<void()> open;
    std::function<void(wxDialog&)> edit;
    std::function<bool()> changed;
  };
  // Renaming a layer keeps the layer count, so the New Layer case can still expect exactly layers
  // + 1 after the first case has run.
  const Case cases[] = {
      {"Layer Properties", [&] { DoubleClickLayer("FR-4"); },
       [](wxDialog& dialog) { Type(dialog, layer_dialog::kNameEdit, "Renamed"); },
       [&] {
         const auto& all = model.GetLayers();
         return std::any_of(all.begin(), all.end(),
                            [](const auto& layer) { return layer->GetName() == "Renamed"; });
       }},
      {"New Layer", [&] { Command(cmd::kProjectNewLayer); },
       [](wxDialog& dialog) { Type(dialog, layer_dialog::kHeightEdit, "777"); },
       [&] { return model.GetLayerCount() == layers + 1; }},
      {"Via", [&] { Command(cmd::kProjectNewVia); },
       [](wxDialog& dialog) {
         auto& top = dynamic_cast<LayerComboBox&>(*dialog.FindWindow(via_dialog::kTopLayerCombo));
         // Picks the combo's last entry as the top layer.
         top.SetSelection(top.GetCount() - 1);
       },
       [&] { return model.GetViaCount() == vias + 1; }},
      {"Project Properties", [&] { Command(cmd::kProjectFootprint); },
       [&](wxDialog& dialog) {
         // Types twice the current length converted to display units, so the new length must
         // exceed the old one.
         Type(dialog, project_dialog::kLengthEdit, std::to_string(2 * first.ToDisplayUnits(length)).c_str());
       },
       [&] {
         double now = 0.0;
         // `width` is read back as well, but only the length is compared.
         model.GetFootprint(now, width);
         return now > length;
       }},
      {"Settings", [&] { Command(cmd::kProjectSettings); },
       [&](wxDialog& dialog) {
         wxBookCtrlBase* book = dynamic_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl();
         dynamic_cast<wxRadioButton&>(*book->GetPage(0)->FindWindow(newUnit == 0 ? 1009 : 1033))
             .SetValue(true);
       },
       [&] { return first.GetSettings().Units == newUnit; }},
      {"Polygon",
       [&] {
         // The polygon is chosen first so that the command acts on it.
         Choose(polygon);
         Command(cmd::kPolygonProperties);
       },
       [](wxDialog& dialog) { Type(dialog, CDlgPolygon::kIndexEdit, "5"); },
       [&] { return polygon.conductorIndex == 5; }},
      {"Conductor Index",
       [&] {
         Choose(polygon);
         Command(cmd::kObjectIndex);
       },
       [](wxDialog& dialog) { Type(dialog, conductor_index_dialog::kIndexEdit, "7"); },
       [&] { return polygon.conductorIndex == 7; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.dialog);
    Activate(first);
    ExpectEveryBarShows(first);
    // The script runs when the next dialog shows, inside its modal loop. Only after the second
    // project has opened, or come forward from an earlier pass, and has become active are the edit
    // made and OK pressed. The dialog therefore closes while its own project is behind.
    script.Then([&](wxDialog& dialog) {
      // A second start hands over the other project: it opens, or comes
      // forward, behind the dialog.
      frame->OnOpenFileAtom(secondPath.string());
      EXPECT_TRUE(PumpUntil([&] { return IsActive(OpenProject(secondPath)); }));
      test.edit(dialog);
      PressOk(dialog);
    });
    // Opening the dialog enters the modal loop, where the script above runs.
    test.open();
    // Polls until the first project's model shows the edit, whichever project is active by then.
    ASSERT_TRUE(PumpUntil(test.changed));
    // The last recorded title confirms that the dialog opened is the one this case means.
    EXPECT_EQ(script.titles.back(), test.dialog);
    CCrtanjeDoc* second = OpenProject(secondPath);
    // After the dialog closes, the second project must stay active, and every bar must show it
    // rather than the project that was just edited.
    ASSERT_TRUE(WaitUntilActive(second));
    ExpectEveryBarShows(*second);
  }
  // Ends by bringing the first project back, so the bars are checked once more against it.
  Activate(first);
  ExpectEveryBarShows(first);
}

// A project that fails to open, or is never made, takes nothing from the
// status bar of the project that stays active; the message pane drops the
// description of a via that went with its layer.
TEST_F(ProjectsApartWxTest, TheStatusBarKeepsToTheActiveProjectsObjects) {
  CCrtanjeView* view = OpenCopy(QUOR_SOURCE_DIR "/examples/coupled_lines.qlx");
  ASSERT_NE(view, nullptr);
  CCrtanjeDoc& document = Document(*view);
  // The active project's footprint text, which the pane must keep through both failed attempts.
  const std::string footprint = document.FootprintStatusText();
  EXPECT_EQ(FootprintPane(), footprint);

  // The only scripted answer cancels the next dialog. The titles check below shows that only New
  // Project raised one.
  script.Then([](wxDialog& prompt) { prompt.EndModal(wxID_CANCEL); });
  const std::pair<const char*, std::function<void()>> attempts[] = {
      {"a second start with a missing file",
       [&] { frame->OnOpenFileAtom((directory / "missing.qlx").string()); }},
      {"File > New cancelled", [&] { Command(cmd::kFileNew); }},
  };
  for (const auto& [attempt, run] : attempts) {
    run();
    // Waits until a single document remains, so neither attempt leaves an extra project open.
    ASSERT_TRUE(PumpUntil([&] { return manager->GetDocumentsVector().size() == 1; })) << attempt;
    PumpEvents();
    EXPECT_TRUE(IsActive(&document)) << attempt;
    EXPECT_EQ(FootprintPane(), footprint) << attempt;
  }
  EXPECT_EQ(script.titles, std::vector<std::string>{"New Project"});
  // The missing file is reported through the message list, not through a dialog.
  ASSERT_EQ(messages.shown.size(), 1u);
  // rfind with start 0 is a prefix test: the message must begin with "File error".
  EXPECT_EQ(messages.shown[0].rfind("File error", 0), 0u) << messages.shown[0];

  // The pointer over a via of FR-4 describes it; FR-4 deleted, the via is gone.
  const auto& vias = document.GetModel().GetVias();
  // Takes the first via whose top or bottom layer is FR-4, so deleting that layer takes the via
  // with it.
  const auto via = std::find_if(vias.begin(), vias.end(), [](const auto& candidate) {
    return candidate->GetTopLayer()->GetName() == "FR-4" || candidate->GetBottomLayer()->GetName() == "FR-4";
  });
  ASSERT_NE(via, vias.end());
  // The description is built with the document's settings, as the status bar builds it under the
  // pointer.
  const std::string description = (*via)->GetDescription(document.GetSettings());
  // The via's centre is converted to canvas client pixels, then to screen pixels for the
  // simulator.
  const DevicePoint centre = view->GetCore()->WorldToScreen({(*via)->GetX(), (*via)->GetY()});
  frame->Raise();
  wxUIActionSimulator input;
  input.MouseMove(view->GetCanvas()->ClientToScreen({centre.x, centre.y}));
  ASSERT_TRUE(StatusShows(description));
  ASSERT_TRUE(ViewFixture::Choose("FR-4"));
  // Answers Yes to the deletion prompt that the Del key brings up.
  script.ThenAnswer(wxID_YES);
  const int layers = document.GetModel().GetLayerCount();
  // Del is held down until the layer is gone and released afterwards, as a hand would do it.
  input.KeyDown(WXK_DELETE);
  EXPECT_TRUE(PumpUntil([&] { return document.GetModel().GetLayerCount() == layers - 1; }));
  input.KeyUp(WXK_DELETE);
  // The pointer still rests where the via was. With the via gone, the pane falls back to "Ready".
  EXPECT_TRUE(StatusShows("Ready"));
}

}  // namespace
}  // namespace quor::test
