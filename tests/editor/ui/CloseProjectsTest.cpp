// Projects going away while another stays: a view closed with the mouse held
// in it ends its tool's gesture and gives the mouse back, however it is
// closed; an exit that the user cancels at any save question closes nothing.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/mdi.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ToolsGuiFixture.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/ui/CCrtanjeView.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/ViewCanvas.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

class CloseProjectsTest : public ToolsGuiFixture {
 protected:
  // The pointer and keys go to this view now. A counter stays bound to its
  // canvas, so it is kept as long as the test runs.
  void UseView(CCrtanjeView* shown) {
    view = shown;
    bound.push_back(std::exchange(counter, std::make_unique<InputCounter>(*view->GetCanvas())));
  }
  static ModalScript::Step Cancel() {
    return [](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); };
  }
  bool WaitForProjects(std::size_t count) {
    return PumpUntil([&] { return manager->GetDocumentsVector().size() == count; });
  }

  std::vector<std::unique_ptr<InputCounter>> bound;
};

TEST_F(CloseProjectsTest, AProjectClosedWhileTheMouseIsHeldInItsViewLeavesTheOthersWorking) {
  CCrtanjeView* const staying = view;
  const std::vector<std::pair<std::string, std::function<void()>>> closers = {
      {"Ctrl+W", [] { wxUIActionSimulator().Char('w', wxMOD_CONTROL); }},
      {"the window's close", [this] { view->GetFrame()->Close(); }},
      {"File > Exit", [this] { Command(cmd::kAppExit); }},
  };
  for (const auto& [name, close] : closers) {
    SCOPED_TRACE(name);
    const bool exit = name == "File > Exit";
    UseView(NewProject());
    ASSERT_TRUE(MoveTo(Free(1, 1)));
    ASSERT_TRUE(Press());
    ASSERT_TRUE(MoveTo(Free(2, 2)));
    close();
    ASSERT_TRUE(WaitForProjects(exit ? 0 : 1));
    wxUIActionSimulator().MouseUp();
    EXPECT_TRUE(PumpUntil([] { return wxWindow::GetCapture() == nullptr; }));
    if (exit) {
      wxWindow* const destroyed = std::exchange(frame, nullptr);
      ASSERT_TRUE(PumpUntil([destroyed] { return !wxTopLevelWindows.Find(destroyed); }));
      script.Then(Cancel());
      wxDialog dialog(nullptr, wxID_ANY, "after the exit");
      dialog.ShowModal();
      break;
    }
    // The pointer and the dialogs work on with the project left.
    UseView(staying);
    ASSERT_TRUE(WaitUntilActive(view->GetDocument()));
    Click(Free(0, 0));
    Click(Free(3, 1));
    script.Then(Cancel());
    Command(cmd::kFileOpen);
  }
  EXPECT_EQ(script.titles.size(), 3u);
}

TEST_F(CloseProjectsTest, ACancelAtAnyQuestionOfAnExitLeavesEveryProjectOpenAsItWas) {
  std::vector<CCrtanjeDoc*> projects;
  for (const char* sample : {"microstrip.qlx", "coupled_lines.qlx", "plate.qlx"}) {
    projects.push_back(
        dynamic_cast<CCrtanjeDoc*>(manager->CreateDocument(CopySample(sample).string(), wxDOC_SILENT)));
    ASSERT_NE(projects.back(), nullptr);
    ASSERT_TRUE(WaitUntilActive(projects.back()));
  }
  // The last two are changed by hand.
  for (CCrtanjeDoc* changed : {projects[1], projects[2]}) {
    static_cast<wxMDIChildFrame*>(changed->GetFirstView()->GetFrame())->Activate();
    ASSERT_TRUE(WaitUntilActive(changed));
    UseView(dynamic_cast<CCrtanjeView*>(changed->GetFirstView()));
    WaitUntilLaidOut(*view);
    DrawRectangle(Free(0, 0), Free(1, 1));
    ASSERT_TRUE(changed->IsModified());
  }
  const auto fileOf = [](const CCrtanjeDoc* project) {
    return std::filesystem::path(project->GetFilename().utf8_string());
  };
  const std::uintmax_t savedSize = std::filesystem::file_size(fileOf(projects[1]));
  const std::vector<std::vector<int>> answers = {
      {wxID_CANCEL}, {wxID_NO, wxID_CANCEL}, {wxID_YES, wxID_CANCEL}};
  for (const std::vector<int>& sequence : answers) {
    SCOPED_TRACE(testing::PrintToString(sequence));
    for (const int answer : sequence) script.ThenAnswer(answer);
    const std::size_t asked = script.texts.size();
    Command(cmd::kAppExit);
    const std::vector<std::string> questions = {"Do you want to save changes to coupled_lines.qlx?",
                                                "Do you want to save changes to plate.qlx?"};
    ASSERT_EQ(std::vector<std::string>(script.texts.begin() + asked, script.texts.end()),
              std::vector<std::string>(questions.begin(), questions.begin() + sequence.size()));
    EXPECT_EQ(manager->GetDocumentsVector().size(), 4u);
    EXPECT_EQ(frame->GetClientWindow()->GetChildren().size(), 4u);
    const bool saved = sequence[0] == wxID_YES;
    EXPECT_EQ(projects[1]->IsModified(), !saved);
    EXPECT_EQ(std::filesystem::file_size(fileOf(projects[1])) != savedSize, saved);
    EXPECT_TRUE(projects[2]->IsModified());
    EXPECT_FALSE(projects[0]->IsModified());
  }
  // Declined for the rest, the exit goes on.
  script.ThenAnswer(wxID_NO);
  wxWindow* const closing = frame;
  Command(cmd::kAppExit);
  EXPECT_TRUE(manager->GetDocumentsVector().empty());
  EXPECT_TRUE(PumpUntil([closing] { return !wxTopLevelWindows.Find(closing); }));
  frame = nullptr;
}

}  // namespace
}  // namespace quor::test
