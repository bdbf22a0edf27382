// A polygon still being drawn can be selected (Check names and selects it).
// A command on the selection ends the drawing first, which takes a one-node
// polygon away: the command then runs on what is left, never on the freed one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MonkeyEditor.h"
#include "editor/model/CLayer.h"
#include "editor/model/CStructure.h"
#include "editor/ui/tools/CPolylineTool.h"
#include "editor/ui/view/MouseFlags.h"
#include "editor/ui/view/ViewCore.h"
#include "support/TempDir.h"

namespace quor::test {
namespace {

TEST(HeldDrawingCommandsTest, ACommandOnAPolygonStillBeingDrawnEndsTheDrawingFirst) {
  const std::pair<const char*, std::function<void(ViewCore&)>> commands[] = {
      {"Bring to Front", [](ViewCore& core) { core.BringToFront(); }},
      {"Send to Back", [](ViewCore& core) { core.SendToBack(); }},
      {"Delete", [](ViewCore& core) { core.DeleteSelection(); }},
      {"Cut", [](ViewCore& core) { core.Cut(); }},
      {"Properties", [](ViewCore& core) { core.Properties(); }},
      {"Subtract", [](ViewCore& core) { core.Subtract(); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    TempDir folder;
    Typist typist(1);
    MonkeyEditor editor(typist, folder.Path());
    editor.NewProject();
    const CLayer& layer = editor.Document().GetModel().FindLayerByZ(editor.Core().GetActiveZ());
    const int shapes = layer.GetShapeCount();
    editor.ToTool(
        [&](CTool&, ToolView& view) { editor.Tools().OnToolCommand(view, CPolylineTool::kCommandId); });
    editor.ToTool([](CTool& tool, ToolView& view) {
      tool.OnLButtonDown(view, MK_LBUTTON, {200, 200});
      tool.OnLButtonUp(view, 0, {200, 200});
    });
    ASSERT_EQ(layer.GetShapeCount(), shapes + 1);
    editor.Core().AddToSelection(*layer.GetShapes().back());

    editor.Guarded([&, &command = command] { command(editor.Core()); });
    EXPECT_EQ(editor.TakeMessages(), std::vector<std::string>{});
    EXPECT_EQ(layer.GetShapeCount(), shapes) << "the one-node polygon went with its drawing";
    EXPECT_TRUE(editor.Core().GetSelection().IsEmpty());
  }
}

}  // namespace
}  // namespace quor::test
