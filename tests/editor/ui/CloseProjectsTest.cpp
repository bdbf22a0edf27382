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
#include "support/WxAssertionsFail.h"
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
  AssertionsFail assertions;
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

}  // namespace
}  // namespace quor::test
