// The main frame as the user meets it: its menus with and without a project,
// the commands it enables, the hints it relays, the shared clipboard and the
// values it keeps in the profile.
#include <gtest/gtest.h>
#include <wx/menu.h>

#include <filesystem>

#include "ShellFixture.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/model/CStructure.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/WindowPlacement.h"
#include "editor/ui/bars/CDlgLayers.h"
#include "editor/ui/bars/CDlgProjectTree.h"
#include "editor/ui/bars/CInfoBar.h"
#include "editor/ui/bars/CProjectBar.h"
#include "platform/profile/FileProfile.h"
#include "support/ScreenProbe.h"
#include "support/ScreenSettle.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

// Adds nothing to ShellFixture: each test works through the fixture's frame, manager, profile and
// directory, and calls CreateMainFrame itself.
class MainFrameTest : public ShellFixture {};

// Sums the shapes of every layer, so a model with no layers gives 0; the clipboard test uses it to
// see each paste add exactly one polygon.
std::size_t PolygonCount(const CStructure& model) {
  std::size_t count = 0;
  for (const auto& layer : model.GetLayers()) count += layer->GetShapes().size();
  return count;
}

// With no document the bar has four menus and no Edit menu; Save and Paste are off, while New,
// Open, Import and the Layers view stay available.
TEST_F(MainFrameTest, StartsWithNoProjectAndTheNoProjectMenu) {
  CreateMainFrame();
  EXPECT_TRUE(manager->GetDocumentsVector().empty());
  wxMenuBar* bar = VisibleMenuBar();
  ASSERT_EQ(bar->GetMenuCount(), 4u);
  EXPECT_EQ(bar->GetMenuLabelText(2), "Project");
  EXPECT_EQ(bar->FindMenu("Edit"), wxNOT_FOUND);
  EXPECT_EQ(frame->GetTitle(), "QUOR");
  EXPECT_TRUE(IsCommandEnabled(cmd::kFileNew));
  EXPECT_TRUE(IsCommandEnabled(cmd::kFileOpen));
  EXPECT_FALSE(IsCommandEnabled(cmd::kFileSave));
  EXPECT_TRUE(IsCommandEnabled(cmd::kFileImport));
  EXPECT_FALSE(IsCommandEnabled(cmd::kEditPaste));
  EXPECT_TRUE(IsCommandEnabled(cmd::kViewLayers));
}

TEST_F(MainFrameTest, OpeningASampleShowsItsWindowAndTheProjectMenu) {
  CreateMainFrame();
  CCrtanjeDoc* document = Open("microstrip.qlx");
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(WaitUntilActive(document));
  wxMenuBar* bar = VisibleMenuBar();
  // An open project swaps in the larger menu set: ten menus, with Edit second.
  ASSERT_EQ(bar->GetMenuCount(), 10u);
  EXPECT_EQ(bar->GetMenuLabelText(1), "Edit");
  EXPECT_EQ(bar->GetLabel(cmd::kListYParameters), "&Y  Parameters");
  EXPECT_EQ(frame->GetTitle(), "QUOR - microstrip.qlx");
  EXPECT_TRUE(IsCommandEnabled(cmd::kFileClose));

  // The status text is set before the shot so the saved image shows a filled status bar; the shot
  // waits until the frame's screen area stops changing.
  frame->SetStatusText(std::string("1000 x 500"), *document);
  EXPECT_TRUE(PumpUntilScreenSettles(frame->GetScreenRect()));
  // Screenshots go to a folder beside the build directory, made if it is missing.
  const std::filesystem::path shots = std::filesystem::path(QUOR_BIN_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(SaveScreenArea(frame->GetScreenRect(), (shots / "editor.png").string()));
}

TEST_F(MainFrameTest, TheRecentFilesMenuKeepsTheLastFourNewestFirst) {
  CreateMainFrame();
  // Six files go in oldest first, so the expected menu is f, e, d, c: the four added last, newest
  // first, numbered from 1.
  for (const char* name : {"a.qlx", "b.qlx", "c.qlx", "d.qlx", "e.qlx", "f.qlx"}) {
    manager->AddFileToHistory((directory / name).string());
  }
  wxMenuItem* recent = nullptr;
  // The loop keeps overwriting recent, so the last submenu of the first menu is taken as the
  // recent-files list.
  for (wxMenuItem* item : VisibleMenuBar()->GetMenu(0)->GetMenuItems()) {
    if (item->IsSubMenu()) recent = item;
  }
  ASSERT_NE(recent, nullptr);
  std::vector<std::string> shown;
  for (const wxMenuItem* item : recent->GetSubMenu()->GetMenuItems())
    shown.push_back(item->GetItemLabelText().utf8_string());
  EXPECT_EQ(shown, (std::vector<std::string>{"1 f.qlx", "2 e.qlx", "3 d.qlx", "4 c.qlx"}));
}

// Each RecordingBar logs the hint it gets, then passes it on to the real bar. The receivers are
// set as info, tree, layers, yet the log must read layers, tree, info, so the order comes from the
// slots and not from when they were set.
TEST_F(MainFrameTest, BarsHearHintsInTheirOrderAndTheLayersWindowOnlyWhileShown) {
  std::vector<RecordingBar::Entry> log;
  RecordingBar layers("layers", log);
  RecordingBar tree("tree", log);
  RecordingBar info("info", log);
  CreateMainFrame();
  ASSERT_TRUE(frame->IsShowLayers());
  CCrtanjeDoc* document = Open("microstrip.qlx");
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(WaitUntilActive(document));
  info.PassOnTo(frame->GetInfoBar());
  tree.PassOnTo(&frame->GetProjectBar()->GetTree());
  layers.PassOnTo(frame->GetLayersWindow());
  frame->SetHintReceiver(CMainFrame::HintSlot::InfoBar, &info);
  frame->SetHintReceiver(CMainFrame::HintSlot::ProjectTree, &tree);
  frame->SetHintReceiver(CMainFrame::HintSlot::LayersWindow, &layers);
  frame->BroadcastHint(Hint::ActiveLayer(2.5), *document);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].bar, "layers");
  EXPECT_EQ(log[1].bar, "tree");
  EXPECT_EQ(log[2].bar, "info");
  EXPECT_EQ(log[2].hint, UpdateHint::HintActiveLayer);
  EXPECT_EQ(log[2].sent.Z(), 2.5);

  log.clear();
  // The real layers window goes back into its slot before kViewLayers, so the command hides the
  // actual window rather than a recorder.
  frame->SetHintReceiver(CMainFrame::HintSlot::LayersWindow, frame->GetLayersWindow());
  Command(cmd::kViewLayers);
  ASSERT_FALSE(frame->IsShowLayers());
  frame->SetHintReceiver(CMainFrame::HintSlot::LayersWindow, &layers);
  // Once hidden the layers window is gone, so the recorder has nothing to pass to; the broadcast
  // must then reach only tree and info, though the layers slot still holds a receiver.
  layers.PassOnTo(nullptr);
  frame->BroadcastHint(UpdateHint::HintLayerColor, *document);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].bar, "tree");
  EXPECT_EQ(log[1].bar, "info");
  // The real receivers are restored and the layers slot cleared, so the frame holds no pointer to
  // the recorders once they go out of scope.
  frame->SetHintReceiver(CMainFrame::HintSlot::LayersWindow, nullptr);
  frame->SetHintReceiver(CMainFrame::HintSlot::ProjectTree, &frame->GetProjectBar()->GetTree());
  frame->SetHintReceiver(CMainFrame::HintSlot::InfoBar, frame->GetInfoBar());
}

TEST_F(MainFrameTest, TheViewCommandsShowAndHideTheBars) {
  CreateMainFrame();
  // Menu events go straight to the frame's event handler, bypassing the menus themselves.
  const auto command = [this](int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
  };
  ASSERT_NE(frame->GetLayersWindow(), nullptr);
  command(cmd::kViewLayers);
  EXPECT_FALSE(frame->IsShowLayers());
  // Hiding the layers window destroys it, while hiding the project or info bar only hides it.
  EXPECT_EQ(frame->GetLayersWindow(), nullptr);
  command(cmd::kViewLayers);
  EXPECT_NE(frame->GetLayersWindow(), nullptr);

  ASSERT_TRUE(frame->IsShowProjectBar());
  command(cmd::kViewProjectBar);
  EXPECT_FALSE(frame->IsShowProjectBar());
  EXPECT_FALSE(frame->GetProjectBar()->IsShown());
  command(cmd::kViewProjectBar);
  EXPECT_TRUE(frame->GetProjectBar()->IsShown());
  command(cmd::kProjectBarClose);
  EXPECT_FALSE(frame->IsShowProjectBar());

  command(cmd::kViewInfoBar);
  EXPECT_FALSE(frame->GetInfoBar()->IsShown());
  DestroyMainFrame();
  // The defaults are the opposite of the expected values, so a key the frame never wrote fails the
  // check.
  EXPECT_EQ(profile->GetProfileInt("Settings", "ShowProjectBar", 1), 0);
  EXPECT_EQ(profile->GetProfileInt("Settings", "ShowLayers", 0), 1);
}

TEST_F(MainFrameTest, ClipboardOutlivesItsProjectAndPastesIntoAnother) {
  CreateMainFrame();
  CCrtanjeDoc* source = Open("microstrip.qlx");
  CCrtanjeDoc* target = Open("coupled_lines.qlx");
  ASSERT_NE(source, nullptr);
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(WaitUntilActive(target));
  // Two projects are open but Paste is still off, because the clipboard is empty.
  EXPECT_FALSE(IsCommandEnabled(cmd::kEditPaste));

  const CConductorPolygon* copied = nullptr;
  for (const auto& layer : source->GetModel().GetLayers()) {
    // Ends with the first shape of the last layer that has any.
    if (!layer->GetShapes().empty()) copied = layer->GetShapes().front().get();
  }
  ASSERT_NE(copied, nullptr);
  std::vector<ClipboardObject> objects;
  objects.push_back(ClipboardObject::Copy(*copied));
  frame->SetClipboard(std::move(objects));
  EXPECT_EQ(frame->GetClipboardCount(), 1);

  // Cleared first so that closing the project asks no save question.
  source->Modify(false);
  ASSERT_TRUE(manager->CloseDocument(source, true));
  PumpEvents();
  // Paste stays on after the copied-from project is closed, since the clipboard belongs to the
  // frame.
  EXPECT_TRUE(IsCommandEnabled(cmd::kEditPaste));
  EXPECT_TRUE(IsCommandEnabled(cmd::kEditPasteOriginal));

  // Each paste takes fresh clones, so the clipboard can be pasted again.
  const std::size_t before = PolygonCount(target->GetModel());
  const double z = target->GetModel().GetLayers().back()->GetZ();
  // Each pass pastes fresh clones, so two passes add two polygons while the clipboard still counts
  // one.
  for (int paste = 0; paste < 2; ++paste) {
    std::vector<ClipboardObject> clones;
    for (const ClipboardObject& object : frame->GetClipboard()) clones.push_back(object.Clone());
    target->PasteObjects(std::move(clones), z);
  }
  EXPECT_EQ(PolygonCount(target->GetModel()), before + 2);
  EXPECT_EQ(frame->GetClipboardCount(), 1);

  // Emptying the clipboard turns Paste off again.
  frame->SetClipboard({});
  EXPECT_EQ(frame->GetClipboardCount(), 0);
  EXPECT_FALSE(IsCommandEnabled(cmd::kEditPaste));
}

TEST_F(MainFrameTest, BarVisibilityAndPlacementRoundTripThroughTheProfile) {
  // Written before the frame is created, so the frame reads it at start.
  profile->WriteProfileInt("Settings", "ShowProjectBar", 0);
  CreateMainFrame();
  EXPECT_FALSE(frame->IsShowProjectBar());
  EXPECT_TRUE(frame->IsShowLayers());
  // The frame notes its placement on its size and move events; GTK sends the
  // move within SetSize, a size event once the window has been configured.
  bool resized = false;
  const auto seeSize = [&](wxEvent& event) {
    // resized turns true on the first size or move event after which the frame is 700 by 500; Skip
    // lets the frame's own handlers still note the placement.
    resized = resized || frame->GetSize() == wxSize(700, 500);
    event.Skip();
  };
  frame->Bind(wxEVT_SIZE, seeSize);
  frame->Bind(wxEVT_MOVE, seeSize);
  frame->SetSize(30, 40, 700, 500);
  ASSERT_TRUE(PumpUntil([&] { return resized; }));
  DestroyMainFrame();

  // The file is read again from disk, so the check sees what the destroyed frame wrote, not what
  // the old profile object holds.
  const FileProfile reread(directory / "quor.conf");
  EXPECT_EQ(reread.GetProfileInt("Settings", "ShowProjectBar", -1), 0);
  EXPECT_EQ(reread.GetProfileInt("Settings", "ShowLayers", -1), 1);
  const auto bytes = reread.GetProfileBinary("Settings", "Position");
  ASSERT_TRUE(bytes.has_value());
  // Position is stored as a binary blob; once unpacked, width is right minus left and height is
  // bottom minus top.
  const auto placement = WindowPlacement::Unpack(*bytes);
  ASSERT_TRUE(placement.has_value());
  EXPECT_EQ(placement->showCmd, SW_SHOWNORMAL);
  EXPECT_EQ(placement->right - placement->left, 700);
  EXPECT_EQ(placement->bottom - placement->top, 500);

  // A fresh profile on the same file and a new frame must bring back both the size and the stored
  // top-left corner.
  profile = std::make_unique<FileProfile>(directory / "quor.conf");
  CreateMainFrame();
  EXPECT_EQ(frame->GetSize(), wxSize(700, 500));
  EXPECT_EQ(frame->GetPosition(), wxPoint(placement->left, placement->top));
}

TEST_F(MainFrameTest, AStoredPlacementBeyondIntIsFittedToTheScreen) {
  // A normal rectangle whose left edge is -2147483638: its width overflowed int.
  std::filesystem::copy_file(
      std::filesystem::path(QUOR_SOURCE_DIR) / "tests/data/hostile/profile_position_overflow.conf",
      directory / "quor.conf", std::filesystem::copy_options::overwrite_existing);
  profile = std::make_unique<FileProfile>(directory / "quor.conf");
  CreateMainFrame();
  const wxRect screen = wxGetClientDisplayRect();
  // On failure the message prints x and width, the values an int overflow would show.
  EXPECT_TRUE(screen.Contains(frame->GetRect())) << frame->GetRect().x << " " << frame->GetRect().width;
  EXPECT_EQ(frame->GetPosition().y, 20);
  EXPECT_EQ(frame->GetSize().y, 600);
}

TEST_F(MainFrameTest, ToolbarTogglesHideAndShowTheirBars) {
  CreateMainFrame();
  // An update-UI event reports the toggle's check state: the compute bar starts shown, one menu
  // event hides it, and a new update event then reads unchecked.
  wxUpdateUIEvent shown(cmd::kViewComputeBar);
  frame->ProcessWindowEvent(shown);
  EXPECT_TRUE(shown.GetChecked());
  wxCommandEvent toggle(wxEVT_MENU, cmd::kViewComputeBar);
  frame->ProcessWindowEvent(toggle);
  wxUpdateUIEvent hidden(cmd::kViewComputeBar);
  frame->ProcessWindowEvent(hidden);
  EXPECT_FALSE(hidden.GetChecked());
}

}  // namespace
}  // namespace quor::test
