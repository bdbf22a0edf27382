// The File commands as the menus give them to the main frame: whatever a
// failed Open, a cancelled New, Save As or Close do, the title, the bars and
// the recent files tell the truth about the projects that are open.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "ShellFixture.h"
#include "dialogs/ModalScript.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/model/CStructure.h"
#include "editor/ui/CAboutDlg.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/bars/CDlgLayers.h"
#include "editor/ui/bars/CDlgProjectTree.h"
#include "editor/ui/bars/CInfoBar.h"
#include "editor/ui/bars/CProjectBar.h"
#include "editor/ui/bars/LayerComboBox.h"
#include "support/TestFiles.h"
#include "support/WaitUntil.h"
#include "support/WxTestMain.h"
#include "support/WxTestPump.h"

namespace {

// Set in a child process: it is killed right after a project file is put in place.
bool killAfterProjectRename = false;

}  // namespace

// Every rename of the test program passes through here, the editor's too.
extern "C" int rename(const char* from, const char* to) noexcept {
  using Rename = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  const int result = real(from, to);
  if (killAfterProjectRename && std::string_view(to).ends_with(".qlx")) raise(SIGKILL);
  return result;
}

namespace quor::test {
namespace {

namespace fs = std::filesystem;

class FileCommandsTest : public ShellFixture {
 protected:
  // The file dialog's answer, as the user would choose it.
  static ModalScript::Step Choose(const fs::path& path) {
    return [path](wxDialog& dialog) {
      auto& files = dynamic_cast<wxFileDialog&>(dialog);
      files.SetPath(path.string());
      // The chooser reads the folder in the background, slowly on a busy machine.
      PumpUntil([&] { return files.GetPath() == path.string(); }, std::chrono::seconds(30));
      dialog.EndModal(wxID_OK);
    };
  }
  // Pumps until the tabs of the main frame are `count`.
  bool WaitForTabs(std::size_t count) {
    return PumpUntil([&] { return frame->GetClientWindow()->GetChildren().size() == count; },
                     std::chrono::seconds(20));
  }
  std::string ShownLayer() const {
    return std::string(frame->GetInfoBar()->GetLayerList().GetValue().utf8_str());
  }

  ModalScript script;
};

TEST_F(FileCommandsTest, AFailedOpenOrACancelledNewLeavesTheOpenProjectOnEveryBar) {
  CreateMainFrame();
  ASSERT_TRUE(WaitUntilActive(Open("microstrip.qlx")));
  const fs::path garbage = directory / "garbage.qlx";
  std::ofstream(garbage) << "not a project";
  script.Then(Choose(garbage));
  script.Then([](wxDialog& footprint) { footprint.EndModal(wxID_CANCEL); });
  for (const int command : {cmd::kFileOpen, cmd::kFileNew}) {
    Command(command);
    ASSERT_TRUE(WaitForTabs(1)) << command;
    PumpEvents(std::chrono::milliseconds(50));
    EXPECT_EQ(frame->GetTitle(), "QUOR - microstrip.qlx") << command;
    EXPECT_GT(frame->GetProjectBar()->GetTree().GetTree().GetCount(), 0u) << command;
    EXPECT_GT(frame->GetLayersWindow()->GetList().GetItemCount(), 0) << command;
    EXPECT_NE(ShownLayer(), "") << command;
    EXPECT_TRUE(IsCommandEnabled(cmd::kToolSelect) && IsCommandEnabled(cmd::kViewZoomIn)) << command;
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].rfind("Invalid file format", 0), 0u);
}

TEST_F(FileCommandsTest, SaveAsRetitlesCloseEmptiesTheInfoBarAndRecentFilesAreAbsolute) {
  profile->WriteProfileInt("Settings", "FootprintPromptOnStartup", 0);
  CreateMainFrame();
  Command(cmd::kFileNew);
  ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
  ASSERT_TRUE(WaitUntilActive(manager->GetDocumentsVector()[0]));
  const fs::path saved = directory / "saved.qlx";
  script.Then(Choose(saved));
  Command(cmd::kFileSaveAs);
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_EQ(frame->GetTitle(), "QUOR - saved.qlx");

  // Opened by a path relative to the working directory, as from the command line.
  const fs::path sample = fs::path(QUOR_SOURCE_DIR) / "examples" / "microstrip.qlx";
  ASSERT_NE(manager->CreateDocument(fs::relative(sample).string(), wxDOC_SILENT), nullptr);
  const wxFileHistory& history = *manager->GetFileHistory();
  EXPECT_EQ(history.GetHistoryFile(0), sample.lexically_normal().string());
  EXPECT_EQ(history.GetHistoryFile(1), saved.string());

  frame->GetInfoBar()->SetCoordinates(12.5, -3.0);
  for (std::size_t open = 2; open > 0; --open) {
    Command(cmd::kFileClose);
    ASSERT_TRUE(WaitForTabs(open - 1));
  }
  EXPECT_EQ(frame->GetTitle(), "QUOR");
  EXPECT_EQ(ShownLayer(), "");
  for (const int field : {1004, 1005})  // x and y
    EXPECT_EQ(dynamic_cast<wxTextCtrl&>(*frame->GetInfoBar()->FindWindow(field)).GetValue(), "0.00");
}

// Two windows on one file would each undo the other's saves.
TEST_F(FileCommandsTest, SaveAsOntoAProjectOpenInAnotherTabIsRefused) {
  CreateMainFrame();
  const fs::path other = CopySample("coupled_lines.qlx");
  ASSERT_NE(manager->CreateDocument(other.string(), wxDOC_SILENT), nullptr);
  CCrtanjeDoc* saving = Open("microstrip.qlx");
  ASSERT_TRUE(WaitUntilActive(saving));
  const std::uintmax_t size = fs::file_size(other);
  script.Then(Choose(other));
  Command(cmd::kFileSaveAs);
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{other.string() + " is open in another window. Close it first."});
  EXPECT_EQ(fs::file_size(other), size);
  EXPECT_NE(saving->GetFilename(), wxString(other.string()));

  // The refusal is for other tabs: Save As onto the project's own file saves it.
  const fs::path own = saving->GetFilename().utf8_string();
  saving->Modify(true);
  messages.shown.clear();
  script.Then(Choose(own));
  Command(cmd::kFileSaveAs);
  EXPECT_EQ(messages.shown, std::vector<std::string>{});
  EXPECT_FALSE(saving->IsModified());
  EXPECT_EQ(saving->GetFilename(), wxString(own.string()));
}

// Help > About, then a click on the project tree below its items and "-":
// the hidden root is no item to collapse (wx stops on it as a programming error).
TEST_F(FileCommandsTest, MinusOnTheProjectTreesEmptyAreaCollapsesNothing) {
  CreateMainFrame();
  ASSERT_TRUE(WaitUntilActive(Open("microstrip.qlx")));
  script.Then([](wxDialog& about) { about.EndModal(wxID_OK); });
  CAboutDlg(frame).ShowModal();  // as the application's Help > About shows it
  ASSERT_EQ(script.titles.size(), 1u);
  wxTreeCtrl& tree = frame->GetProjectBar()->GetTree().GetTree();
  const wxSize size = tree.GetClientSize();
  wxUIActionSimulator input;
  input.MouseMove(tree.ClientToScreen(wxPoint(size.x / 2, size.y - 5)));
  input.MouseClick();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == &tree; }));
  const int shown = static_cast<int>(tree.GetCount());
  input.Char('-');
  input.Char(WXK_NUMPAD_SUBTRACT);
  input.Char(WXK_LEFT);
  PumpEvents();
  EXPECT_EQ(static_cast<int>(tree.GetCount()), shown);
}

// A project file without layers shows empty layer lists, with nothing selected.
TEST_F(FileCommandsTest, AProjectWithoutLayersShowsAnEmptyLayerList) {
  CreateMainFrame();
  const fs::path hostile = fs::path(QUOR_SOURCE_DIR) / "tests/data/hostile/qlx_grid_straddles_2p53.qlx";
  wxDocument* document = manager->CreateDocument(hostile.string(), wxDOC_SILENT);
  ASSERT_TRUE(WaitUntilActive(document));
  EXPECT_EQ(frame->GetInfoBar()->GetLayerList().GetCount(), 0u);
  EXPECT_EQ(ShownLayer(), "");
}

// Whatever name is chosen, the project is written under a name ending in
// ".qlx", so that none of its result or plate files, nor another project, can
// stand where it is; and a file of any name opens as a project.
TEST_F(FileCommandsTest, AProjectIsWrittenUnderAQlxNameAndAFileOfAnyNameOpens) {
  CreateMainFrame();
  fs::rename(CopySample("coupled_lines.qlx"), directory / "twin.qlx");
  WriteFile(directory / "twin.dat", "twin's results");
  CCrtanjeDoc* document = Open("microstrip.qlx");
  ASSERT_TRUE(WaitUntilActive(document));
  for (const std::string chosen :
       {"board.dat", "board.lst", "board.ckt", "board.y2p", "plate.sg1", "twin.txt", "Upper.QLX"}) {
    const std::string written = chosen + ".qlx";
    script.Then(Choose(directory / chosen));
    Command(cmd::kFileSaveAs);
    EXPECT_EQ(document->GetFilename().utf8_string(), (directory / written).string()) << chosen;
    EXPECT_EQ(frame->GetTitle().utf8_string(), "QUOR - " + written) << chosen;
    EXPECT_TRUE(fs::exists(directory / written)) << chosen;
    EXPECT_EQ(fs::exists(directory / chosen), written == chosen) << chosen;
  }
  // The other project and its results are untouched.
  EXPECT_EQ(ReadFile(directory / "twin.qlx"),
            ReadFile(fs::path(QUOR_SOURCE_DIR) / "examples/coupled_lines.qlx"));
  EXPECT_EQ(ReadFile(directory / "twin.dat"), "twin's results");

  // Backups of a project, opened by their names as the command line and
  // File > Open give them, and saved: the backup stays.
  const fs::path backup = directory / "b.bak";
  fs::copy_file(directory / "board.dat.qlx", backup);
  fs::copy_file(backup, directory / "a.bak");
  WriteFile(directory / "notes.txt", "not a project");
  wxDocument* const opened = manager->CreateDocument((directory / "a.bak").string(), wxDOC_SILENT);
  ASSERT_NE(opened, nullptr);
  ASSERT_TRUE(WaitUntilActive(opened));
  // A file chosen by the test that the dialog's filter hides leaves the
  // chooser with no filter, which the toolkit's file dialog asserts on.
  const ToleratedAssertion unfiltered("bad filter index");
  script.Then(Choose(backup));
  Command(cmd::kFileOpen);
  ASSERT_TRUE(WaitForTabs(3));
  EXPECT_TRUE(PumpUntil([&] { return frame->GetTitle() == "QUOR - b.bak"; }));
  const std::string backupBytes = ReadFile(backup);
  script.Then(Choose(backup));
  Command(cmd::kFileSave);
  EXPECT_EQ(frame->GetTitle(), "QUOR - b.bak.qlx");
  EXPECT_EQ(ReadFile(directory / "b.bak.qlx"), backupBytes);
  EXPECT_EQ(ReadFile(backup), backupBytes);
  // What is no project, the project reader says so.
  script.Then(Choose(directory / "notes.txt"));
  Command(cmd::kFileOpen);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].rfind("Invalid file format", 0), 0u);
}

// A save killed between its two writes, with the new geometry in place,
// leaves none of the old geometry's results.
TEST_F(FileCommandsTest, ASaveKilledOnceTheProjectIsReplacedLeavesNoOldResult) {
  CreateMainFrame();
  const fs::path project = CopySample("microstrip.qlx");
  const std::vector<std::string> results = {"lst", "dat", "ckt", "y1p"};
  for (const std::string& extension : results) WriteFile(directory / ("microstrip." + extension), "old");
  auto* document = dynamic_cast<CCrtanjeDoc*>(manager->CreateDocument(project.string(), wxDOC_SILENT));
  ASSERT_TRUE(WaitUntilActive(document));
  ASSERT_TRUE(IsCommandEnabled(cmd::kListResults));
  const std::string before = ReadFile(project);
  document->DeleteLayer(document->GetModel().GetLayers().back()->GetZ());
  const pid_t child = fork();
  if (child == 0) {
    killAfterProjectRename = true;
    Command(cmd::kFileSave);
    _exit(0);
  }
  int status = 0;
  ASSERT_TRUE(WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, std::chrono::seconds(10)));
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_NE(ReadFile(project), before) << "the new geometry is in place";
  for (const std::string& extension : results)
    EXPECT_FALSE(fs::exists(directory / ("microstrip." + extension))) << extension;

  document->Modify(false);
  Command(cmd::kFileClose);
  ASSERT_TRUE(WaitForTabs(0));
  ASSERT_TRUE(WaitUntilActive(manager->CreateDocument(project.string(), wxDOC_SILENT)));
  EXPECT_FALSE(IsCommandEnabled(cmd::kListResults));
}

}  // namespace
}  // namespace quor::test
