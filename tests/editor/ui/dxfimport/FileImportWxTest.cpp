// File > Import on wx: a drawing through the Import DXF dialog, driven as a
// user would fill it, becomes a project that the document manager opens.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/docview.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "DocumentTestDoubles.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/document/CCrtanjeDocTemplate.h"
#include "editor/grid/GridCellRef.h"
#include "editor/grid/GridHost.h"
#include "editor/grid/GridMessages.h"
#include "editor/grid/GridWndProc.h"
#include "editor/model/CStructure.h"
#include "editor/ui/dxfimport/CDlgImportDxf.h"
#include "editor/ui/dxfimport/DxfTestDrawing.h"
#include "editor/ui/dxfimport/FileImport.h"
#include "editor/ui/dxfimport/ModalDialogDriver.h"
#include "platform/win/WindowSystem.h"
#include "support/TestFiles.h"
#include "support/WxTestPump.h"

namespace quor::test {

// A view that draws nothing, so the document template has a view class to create for each opened
// project.
class ImportTestView : public wxView {
 public:
  void OnDraw(wxDC*) override {}

 private:
  wxDECLARE_DYNAMIC_CLASS(ImportTestView);
};

// Registers the class info that wxCLASSINFO(ImportTestView) hands to the template in SetUp.
wxIMPLEMENT_DYNAMIC_CLASS(ImportTestView, wxView);

namespace {

namespace fs = std::filesystem;

// The cell reference goes as WPARAM and the C string as LPARAM; row 0 holds the headings, so layer
// rows start at 1.
void SetCell(CDlgImportDxf& dialog, int row, int column, const char* text) {
  grid::GridCellRef ref;
  grid::SetGridCellRef(ref, row, column);
  dialog.Grid().Send(grid::GRM_SETCELLTEXT, reinterpret_cast<win::WPARAM>(&ref),
                     reinterpret_cast<win::LPARAM>(text));
}

// The grid fills the std::string whose address is passed as LPARAM.
std::string GetCell(CDlgImportDxf& dialog, int row, int column) {
  grid::GridCellRef ref;
  grid::SetGridCellRef(ref, row, column);
  std::string text;
  dialog.Grid().Send(grid::GRM_GETCELLTEXT, reinterpret_cast<win::WPARAM>(&ref),
                     reinterpret_cast<win::LPARAM>(&text));
  return text;
}

// ProcessEvent runs the handler synchronously, so the dialog has reacted (kept open, closed,
// relabelled) before Press returns.
void Press(wxWindow& window, wxEventType type, int id) {
  wxCommandEvent event(type, id);
  event.SetEventObject(&window);
  window.GetEventHandler()->ProcessEvent(event);
}

// Permittivities and heights for the two layers of the drawing that Write makes, then OK.
void FillAndConfirm(CDlgImportDxf& dialog, const char* topHeight = "10") {
  // Row 1 is "top" and row 2 is "gnd"; column 2 is the permittivity and column 3 the height. The
  // z=0 layer gets permittivity 1, which the row checks require.
  SetCell(dialog, 1, 2, "4.5");
  SetCell(dialog, 1, 3, topHeight);
  SetCell(dialog, 2, 2, "1");
  SetCell(dialog, 2, 3, "0");
  Press(dialog, wxEVT_BUTTON, wxID_OK);
}

class FileImportWxTest : public ::testing::Test {
 protected:
  // The grid window class must be registered before any dialog creates its grid.
  static void SetUpTestSuite() { grid::RegisterGridClass(win::ThreadWindowSystem()); }

  void SetUp() override {
    manager = std::make_unique<wxDocManager>();
    // The manager takes the template, which makes CCrtanjeDoc the document type for projects
    // opened through it.
    new CCrtanjeDocTemplate(manager.get(), wxCLASSINFO(ImportTestView), services.services);
    directory = fs::path(testing::TempDir()) / "quor-file-import";
    // Clears anything left by an earlier run, so a board.qlx from before cannot change what a test
    // sees.
    fs::remove_all(directory);
    fs::create_directories(directory);
  }
  void TearDown() override {
    // Clears each modified flag first, so tearing down the manager finds no unsaved changes to ask
    // about.
    for (wxDocument* document : manager->GetDocumentsVector()) document->Modify(false);
    manager.reset();
    // Handles events that closing the documents queued before the directory they used is removed.
    PumpEvents();
    fs::remove_all(directory);
  }

  // Only gnd is in the layer table; the "frame" outline of 100 by 50 gives the footprint, "top"
  // gets two polylines (the last one three vertices) and gnd gets one.
  std::string Write(const char* name) {
    DxfTestDrawing dxf;
    dxf.TableLayer("gnd", 3)
        .Polyline("frame", {{0, 0}, {100, 0}, {100, 50}, {0, 50}})
        .Polyline("top", {{10, 10}, {20, 10}, {20, 20}, {10, 20}})
        .Polyline("gnd", {{0, 0}, {100, 0}, {100, 50}, {0, 50}})
        .Polyline("top", {{30, 10}, {40, 10}, {40, 20}});
    const fs::path path = directory / name;
    // Binary mode and the default LF line ends write the bytes exactly as Text built them.
    std::ofstream(path, std::ios::binary) << dxf.Text();
    return path.string();
  }

  FakeServices services;
  RecordingMessageBoxes messages;
  std::unique_ptr<wxDocManager> manager;
  fs::path directory;
};

TEST_F(FileImportWxTest, TheDialogsRowsBecomeTheNewProjectsLayers) {
  const std::string path = Write("board.dxf");
  std::vector<std::string> namesShown;
  WhenDialogShows<CDlgImportDxf>([&](CDlgImportDxf& dialog) {
    // Captured before anything is typed, so this records the rows the dialog filled in from the
    // drawing.
    namesShown = {GetCell(dialog, 1, 1), GetCell(dialog, 2, 1)};
    // OK with empty cells keeps the dialog open and says why.
    Press(dialog, wxEVT_BUTTON, wxID_OK);
    auto* units = dynamic_cast<wxChoice*>(dialog.FindWindow(CDlgImportDxf::kUnitCombo));
    units->SetSelection(3);
    // SetSelection sends no event, so the choice event is sent by hand for the dialog to relabel
    // the Z heading.
    Press(*units, wxEVT_CHOICE, CDlgImportDxf::kUnitCombo);
    EXPECT_EQ(GetCell(dialog, 0, 3), "Z [mil]");
    SetCell(dialog, 1, 2, "4.5");
    SetCell(dialog, 1, 3, "10");
    SetCell(dialog, 2, 2, "1");
    SetCell(dialog, 2, 3, "0");
    Press(dialog, wxEVT_BUTTON, wxID_OK);
  });
  // Shows the dialog modally; the handler given to WhenDialogShows acts on it while it is up.
  ImportDxfFile(path, nullptr, *manager, messages);

  EXPECT_EQ(namesShown, (std::vector<std::string>{"top", "gnd"}));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Please fill all fields"});
  ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
  auto* document = dynamic_cast<CCrtanjeDoc*>(manager->GetDocumentsVector().front());
  ASSERT_NE(document, nullptr);
  // The project is written beside the drawing, with the same stem and the extension .qlx.
  EXPECT_EQ(fs::path(document->GetFilename().utf8_string()), directory / "board.qlx");
  const CStructure& model = document->GetModel();
  ASSERT_EQ(model.GetLayerCount(), 2);
  // gnd (z 0) comes before top (z 10), so the layers are ordered by height and not by row.
  EXPECT_EQ(model.GetLayerByIndex(0).GetName(), "gnd");
  EXPECT_EQ(model.GetLayerByIndex(0).GetShapeCount(), 1);
  EXPECT_EQ(model.GetLayerByIndex(1).GetName(), "top");
  // The unit is mil, so a height of 10 is stored as 10 * 2.54 = 25.4.
  EXPECT_DOUBLE_EQ(model.GetLayerByIndex(1).GetZ(), 10 * 2.54);
  EXPECT_EQ(model.GetLayerByIndex(1).GetShapeCount(), 2);
  double length = 0, width = 0;
  model.GetFootprint(length, width);
  // The frame's 100 mil length is stored as 254, on the same scale as the heights.
  EXPECT_DOUBLE_EQ(length, 100 * 2.54);
}

TEST_F(FileImportWxTest, CancelOpensOnlyAnEarlierProjectAndAnUpperCaseExtensionIsRefused) {
  const std::string path = Write("board.dxf");
  const auto cancel = [](CDlgImportDxf& dialog) { Press(dialog, wxEVT_BUTTON, wxID_CANCEL); };
  WhenDialogShows<CDlgImportDxf>(cancel);
  ImportDxfFile(path, nullptr, *manager, messages);
  // With no earlier project, Cancel opens nothing, writes nothing and shows no message.
  EXPECT_TRUE(manager->GetDocumentsVector().empty());
  EXPECT_FALSE(fs::exists(directory / "board.qlx"));
  EXPECT_TRUE(messages.shown.empty());

  const fs::path earlier = directory / "board.qlx";
  // Puts an existing project at the path the import would write; Cancel then opens that project
  // unchanged.
  fs::copy_file(fs::path(QUOR_SOURCE_DIR) / "examples" / "microstrip.qlx", earlier);
  WhenDialogShows<CDlgImportDxf>(cancel);
  ImportDxfFile(path, nullptr, *manager, messages);
  ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
  EXPECT_EQ(fs::path(manager->GetDocumentsVector().front()->GetFilename().utf8_string()), earlier);
  EXPECT_TRUE(messages.shown.empty());

  // The upper-case extension is refused with "Invalid DXF file" while the lower-case one is
  // accepted, so the extension check is case-sensitive.
  ImportDxfFile(Write("board.DXF"), nullptr, *manager, messages);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Invalid DXF file"});
}

// The window that holds board.qlx would keep its old project and its next
// Save would overwrite the import unseen: such an import writes nothing.
TEST_F(FileImportWxTest, AProjectOpenInAWindowIsNotWrittenOver) {
  const std::string drawing = Write("board.dxf");
  const fs::path project = directory / "board.qlx";
  const std::string refusal = project.string() + " is open in another window. Close it first.";
  WhenDialogShows<CDlgImportDxf>([](CDlgImportDxf& dialog) { FillAndConfirm(dialog); });
  ImportDxfFile(drawing, nullptr, *manager, messages);
  ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
  wxDocument* opened = manager->GetDocumentsVector().front();
  // Marks the imported project as having unsaved changes in its window.
  opened->Modify(true);
  // Bytes of the first import, at height 10; later imports would write 20, so a match shows that
  // nothing was written.
  const std::string before = ReadFile(project);

  // Open and modified: refused before the dialog. The imports below would
  // write another height, so unchanged bytes show that nothing was written.
  bool caseOne = true;
  bool asked = false;
  WhenDialogShows<CDlgImportDxf>([&](CDlgImportDxf& dialog) {
    if (!caseOne) return;  // still looking when the next case's dialog shows
    asked = true;
    FillAndConfirm(dialog, "20");
  });
  ImportDxfFile(drawing, nullptr, *manager, messages);
  caseOne = false;
  // The refusal came before any dialog was shown.
  EXPECT_FALSE(asked);
  EXPECT_EQ(messages.shown, std::vector<std::string>{refusal});
  EXPECT_EQ(ReadFile(project), before);

  // Opened while the dialog was up, as a later start of the editor does: refused at OK.
  opened->Modify(false);
  // Modify(false) first, so closing has no unsaved changes to ask about.
  ASSERT_TRUE(manager->CloseDocument(opened));
  messages.shown.clear();
  WhenDialogShows<CDlgImportDxf>([&](CDlgImportDxf& dialog) {
    // Opens the project only after the import began, so just the check at OK can see it.
    manager->CreateDocument(wxString::FromUTF8(project.string()), wxDOC_SILENT);
    FillAndConfirm(dialog, "20");
  });
  ImportDxfFile(drawing, nullptr, *manager, messages);
  EXPECT_EQ(messages.shown, std::vector<std::string>{refusal});
  EXPECT_EQ(ReadFile(project), before);
  // Only the document opened inside the dialog remains; the refused import opened none of its own.
  EXPECT_EQ(manager->GetDocumentsVector().size(), 1u);
}

}  // namespace
}  // namespace quor::test
