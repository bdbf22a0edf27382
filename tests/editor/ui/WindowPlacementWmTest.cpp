// Where the main frame and the Layers window come back under a window
// manager, which frames them and places them by its own rules, as on a
// desktop: their moves and sizes come back late, so every check waits.
#include <wx/toplevel.h>

#include <memory>

#include "ShellFixture.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/WindowPlacement.h"
#include "editor/ui/bars/CDlgLayers.h"
#include "support/WindowManagerSession.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

class WindowPlacementWmTest : public ShellFixture {
 protected:
  static void SetUpTestSuite() { windowManager = std::make_unique<WindowManagerSession>(); }
  static void TearDownTestSuite() { windowManager.reset(); }
  void SetUp() override {
    if (!windowManager->Unavailable().empty()) GTEST_SKIP() << windowManager->Unavailable();
    ShellFixture::SetUp();
  }

  void StoreLayersRect(const wxRect& rect) {
    profile->WriteProfileInt("Settings", "LayersDlgLeft", rect.GetLeft());
    profile->WriteProfileInt("Settings", "LayersDlgTop", rect.GetTop());
    profile->WriteProfileInt("Settings", "LayersDlgRight", rect.GetRight() + 1);
    profile->WriteProfileInt("Settings", "LayersDlgBottom", rect.GetBottom() + 1);
  }
  wxRect StoredLayersRect() const {
    const int left = profile->GetProfileInt("Settings", "LayersDlgLeft", 0);
    const int top = profile->GetProfileInt("Settings", "LayersDlgTop", 0);
    return {left, top, profile->GetProfileInt("Settings", "LayersDlgRight", 0) - left,
            profile->GetProfileInt("Settings", "LayersDlgBottom", 0) - top};
  }
  wxRect StoredFrameRect() const {
    const auto bytes = profile->GetProfileBinary("Settings", "Position");
    const auto placement = bytes ? WindowPlacement::Unpack(*bytes) : std::nullopt;
    if (!placement) return {};
    EXPECT_EQ(placement->showCmd, SW_SHOWNORMAL);
    return {placement->left, placement->top, placement->right - placement->left,
            placement->bottom - placement->top};
  }

  // The window's outer rectangle is `rect`, and its client area is really
  // inside it on the screen (the server says where, not the toolkit).
  static testing::AssertionResult ComesTo(wxTopLevelWindow* window, const wxRect& rect) {
    if (window == nullptr) return testing::AssertionFailure() << "no window";
    const auto standsThere = [&] {
      const wxRect client(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
      return window->IsShownOnScreen() && window->GetRect() == rect && rect.Contains(client);
    };
    if (PumpUntil(standsThere)) return testing::AssertionSuccess();
    const wxRect is = window->GetRect();
    const wxPoint client = window->ClientToScreen(wxPoint(0, 0));
    return testing::AssertionFailure() << "at " << is.x << "," << is.y << " " << is.width << "x" << is.height
                                       << " with its client area at " << client.x << "," << client.y;
  }

  static std::unique_ptr<WindowManagerSession> windowManager;
};

std::unique_ptr<WindowManagerSession> WindowPlacementWmTest::windowManager;

TEST_F(WindowPlacementWmTest, WindowsComeBackWhereTheyWereAndAsLarge) {
  const wxRect frameRect(100, 80, 1100, 900);
  const wxRect layersRect(300, 200, 176, 420);
  WindowPlacement placement;
  placement.left = frameRect.GetLeft();
  placement.top = frameRect.GetTop();
  placement.right = frameRect.GetRight() + 1;
  placement.bottom = frameRect.GetBottom() + 1;
  profile->WriteProfileBinary("Settings", "Position", placement.Pack());
  StoreLayersRect(layersRect);
  CreateMainFrame();
  EXPECT_TRUE(ComesTo(frame, frameRect));
  EXPECT_TRUE(ComesTo(frame->GetLayersWindow(), layersRect));

  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(round);
    const wxWindow* const layers = frame->GetLayersWindow();
    Command(cmd::kViewLayers);
    // It writes its place when it is deleted, at idle time.
    ASSERT_TRUE(PumpUntil([&] { return !wxTopLevelWindows.Find(layers); }));
    EXPECT_EQ(StoredLayersRect(), layersRect);
    Command(cmd::kViewLayers);
    EXPECT_TRUE(ComesTo(frame->GetLayersWindow(), layersRect));
  }

  // Closed maximised: the rectangle it had before, not the screen's or one on the way.
  frame->Maximize();
  ASSERT_TRUE(PumpUntil([&] { return frame->IsMaximized() && frame->GetRect() != frameRect; }));
  DestroyMainFrame();
  EXPECT_EQ(StoredFrameRect(), frameRect);

  // The next start, with a Layers window stored partly beyond the screen's corner.
  const wxRect screen = wxGetClientDisplayRect();
  StoreLayersRect(wxRect(screen.GetRight() - 50, screen.GetBottom() - 100, 176, 420));
  CreateMainFrame();
  EXPECT_TRUE(ComesTo(frame, frameRect));
  EXPECT_TRUE(ComesTo(frame->GetLayersWindow(),
                      wxRect(screen.GetRight() + 1 - 176, screen.GetBottom() + 1 - 420, 176, 420)));
}

}  // namespace
}  // namespace quor::test
