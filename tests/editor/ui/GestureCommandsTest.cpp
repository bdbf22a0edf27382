// A command that changes the model while a tool holds the mouse ends the
// tool's gesture first: the drag is put back, the command is one undo step of
// its own, and the state before the drag stays within reach of Undo.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ToolsGuiFixture.h"
#include "ViewFixture.h"
#include "editor/document/CCrtanjeDoc.h"
#include "editor/document/ModelSnapshot.h"
#include "editor/model/CConductorPolygon.h"
#include "editor/model/CLayer.h"
#include "editor/model/CStructure.h"
#include "editor/model/DocumentSettings.h"
#include "editor/model/Point3.h"
#include "editor/model/QlxProjectFile.h"
#include "editor/ui/CCrtanjeView.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/ViewCanvas.h"
#include "editor/ui/bars/CDlgProjectTree.h"
#include "editor/ui/bars/CProjectBar.h"
#include "editor/ui/dialogs/ConductorIndexValue.h"
#include "editor/ui/view/ViewCore.h"
#include "support/WxTestPump.h"

namespace quor::test {
namespace {

using GestureCommandsTest = ToolsGuiFixture;

TEST_F(GestureCommandsTest, ACommandDuringANodeDragPutsTheDragBackFirst) {
  // Ctrl+I asks for the index, the only one that opens a dialog.
  script.Then([](wxDialog& dialog) {
    Type(dialog, conductor_index_dialog::kIndexEdit, "2");
    PressOk(dialog);
  });
  const std::tuple<const char*, int, int> keys[] = {
      {"Right", WXK_RIGHT, 0},        {"Ctrl+V", 'v', wxMOD_CONTROL}, {"Ctrl+T", 't', wxMOD_CONTROL},
      {"Ctrl+I", 'i', wxMOD_CONTROL}, {"Delete", WXK_DELETE, 0},      {"Ctrl+Z", 'z', wxMOD_CONTROL}};
  for (const auto& [name, key, modifiers] : keys) {
    SCOPED_TRACE(name);
    // Each case on a project of its own: a square, copied, selected.
    view = NewProject();
    ASSERT_NE(view, nullptr);
    counter = std::make_unique<InputCounter>(*view->GetCanvas());
    const CConductorPolygon& square = DrawRectangle(Free(0, 0), Free(2, 2));
    Command(cmd::kEditCopy);
    Command(cmd::kToolPolylineNode);
    const std::vector<std::uint8_t> beforeDrag = StoreModelSnapshot(Model());
    const Point3 first = FirstNode(square);
    const DevicePoint node = Pixel(first.x, first.y);
    messages.shown.clear();

    ASSERT_TRUE(MoveTo(node));
    ASSERT_TRUE(Press());
    ASSERT_TRUE(MoveTo({node.x + 40, node.y + 30}));
    EXPECT_NE(FirstNode(square), first) << "the node follows the drag";
    Key(key, modifiers);
    PumpEvents(std::chrono::milliseconds(100));
    ASSERT_TRUE(MoveTo({node.x + 50, node.y + 40}));
    ASSERT_TRUE(Release());

    EXPECT_EQ(messages.shown, std::vector<std::string>{});
    // Undo itself: Redo then gives the state before the drag.
    Command(key == 'z' ? cmd::kEditRedo : cmd::kEditUndo);
    EXPECT_EQ(StoreModelSnapshot(Model()), beforeDrag);
  }
  EXPECT_EQ(script.titles.size(), 1u);
}

// A polygon being drawn node by node is a gesture too: a paste ends it as a
// tool change does, and each is its own undo step.
TEST_F(GestureCommandsTest, APasteWhileAPolylineIsDrawnEndsTheDrawingFirst) {
  DrawRectangle(Free(0, 0), Free(2, 2));
  Command(cmd::kEditCopy);
  Command(cmd::kToolPolyline);
  const int shapes = ActiveLayer().GetShapeCount();
  Click(Free(4, 0));
  ASSERT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
  const std::size_t steps = Document().UndoCount();
  messages.shown.clear();
  ASSERT_TRUE(Key('v', wxMOD_CONTROL));
  EXPECT_TRUE(PumpUntil([&] { return Document().UndoCount() == steps + 2; }));
  EXPECT_EQ(messages.shown, std::vector<std::string>{});
  EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes + 1) << "the one-node polygon went, the copy came";
}

// A polyline drawn by clicks holds no mouse: a save or a command on other
// objects leaves it being drawn, and the save writes it open as it stands.
TEST_F(GestureCommandsTest, ASaveOrAnArrowKeyLeavesAPolylineBeingDrawn) {
  const std::pair<int, int> keys[] = {{'s', wxMOD_CONTROL}, {WXK_LEFT, 0}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(key);
    view = NewProject();
    ASSERT_NE(view, nullptr);
    counter = std::make_unique<InputCounter>(*view->GetCanvas());
    const std::filesystem::path path = directory / "drawn.qlx";
    std::filesystem::remove(path);
    Document().SetFilename(wxString::FromUTF8(path.string()));
    Document().SetDocumentSaved(true);
    Command(cmd::kToolPolyline);
    const int shapes = ActiveLayer().GetShapeCount();
    for (const DevicePoint at : {Free(0, 0), Free(2, 0), Free(2, 2)}) Click(at);
    ASSERT_TRUE(Key(key, modifiers));
    if (key == 's') {
      ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(path); }));
      DocumentSettings settings;
      CStructure saved;
      LoadQlxProjectFile(path, settings, saved);
      EXPECT_EQ(StoreModelSnapshot(saved), StoreModelSnapshot(Model()));
    }
    Click(Free(0, 2));
    const auto& drawn = static_cast<const CConductorPolygon&>(*ActiveLayer().GetShapes().back());
    const Point3 first = FirstNode(drawn);
    Click(Pixel(first.x, first.y));

    EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes + 1);
    EXPECT_TRUE(drawn.IsClosed());
    EXPECT_EQ(drawn.GetNodes().GetCount(), 4u);
  }
}

// Chosen in the project tree while a polyline is drawn by clicks, another
// polygon can be deleted, cut or rearranged: the drawing goes on.
TEST_F(GestureCommandsTest, CommandsOnAnotherObjectLeaveAPolylineBeingDrawn) {
  const std::pair<int, int> keys[] = {
      {WXK_DELETE, 0}, {'x', wxMOD_CONTROL}, {0, cmd::kArrangeBringToFront}, {0, cmd::kArrangeSendToBack}};
  for (const auto& [key, commandOrModifiers] : keys) {
    SCOPED_TRACE(key == 0 ? commandOrModifiers : key);
    view = NewProject();
    ASSERT_NE(view, nullptr);
    counter = std::make_unique<InputCounter>(*view->GetCanvas());
    const int shapes = ActiveLayer().GetShapeCount();
    const CConductorPolygon& other = DrawRectangle(Free(4, 0), Free(6, 2));
    Command(cmd::kToolPolyline);
    for (const DevicePoint at : {Free(0, 0), Free(2, 0), Free(2, 2)}) Click(at);
    const auto& drawn = static_cast<const CConductorPolygon&>(*ActiveLayer().GetShapes().back());
    wxTreeCtrl& tree = frame->GetProjectBar()->GetTree().GetTree();
    const wxTreeItemId item = FindTreeItem(tree, tree.GetRootItem(), "Polygon " + std::to_string(other.id));
    ASSERT_TRUE(item.IsOk());
    tree.SelectItem(item);
    ASSERT_TRUE(PumpUntil([&] { return Core().IsSelected(&other); }));
    if (key != 0) {
      ASSERT_TRUE(Key(key, commandOrModifiers));
    } else {
      Command(commandOrModifiers);
    }
    Click(Free(0, 2));
    const Point3 first = FirstNode(drawn);
    Click(Pixel(first.x, first.y));

    EXPECT_EQ(ActiveLayer().GetShapeCount(), shapes + (key == 0 ? 2 : 1));
    EXPECT_TRUE(drawn.IsClosed());
    EXPECT_EQ(drawn.GetNodes().GetCount(), 4u);
  }
}

}  // namespace
}  // namespace quor::test
