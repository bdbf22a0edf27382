/*
 * Supports editor UI tests that open a copy of a sample project in the shell and check what its
 * windows show. SetUp creates the main frame and then a ComputeServices bound to the fixture's
 * solver library, windows and directory. It hands only a raw pointer of that object to the shell's
 * services, and the fixture keeps ownership. OpenCopy opens a project and waits until its view is
 * active and laid out; Screen then captures the canvas so CountColour can count pixels. TreeLines
 * and ModelLines turn the project tree and the model into indented lines, which ExpectBarsShow
 * compares along with the Layers window and the info bar's layer list.
 */
#include "ViewFixture.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include <utility>

#include "editor/document/CCrtanjeDoc.h"
#include "editor/model/CStructure.h"
#include "editor/ui/CCrtanjeView.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/ViewCanvas.h"
#include "editor/ui/bars/CDlgLayers.h"
#include "editor/ui/bars/CDlgProjectTree.h"
#include "editor/ui/bars/CInfoBar.h"
#include "editor/ui/bars/CProjectBar.h"
#include "editor/ui/bars/LayerComboBox.h"
#include "support/ScreenProbe.h"
#include "support/WxTestPump.h"

namespace quor::test {

namespace fs = std::filesystem;

// Walks the packed RGB buffer three bytes per pixel over width times height pixels; only an exact
// Rgb match counts, so a 2x2 image with one matching pixel gives 1.
int CountColour(const wxImage& image, COLORREF colour) {
  int count = 0;
  const unsigned char* p = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3) {
    count += Rgb(p[0], p[1], p[2]) == colour;
  }
  return count;
}

// Pre-order search: a child is compared before its own descendants and the first match wins, so
// with duplicate texts the earliest one in display order is returned. The parent itself is never
// compared, and a default, invalid id comes back when nothing matches.
wxTreeItemId FindTreeItem(const wxTreeCtrl& tree, const wxTreeItemId& parent, const std::string& text) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
       child = tree.GetNextChild(parent, cookie)) {
    if (tree.GetItemText(child).utf8_string() == text) return child;
    if (const wxTreeItemId found = FindTreeItem(tree, child, text); found.IsOk()) return found;
  }
  return {};
}

namespace {

// Lists every descendant of parent in pre-order, two more blanks per level, leaving out parent
// itself; a child "Layers" with a child "Top" gives "Layers" then "  Top".
void AddTreeLines(const wxTreeCtrl& tree, const wxTreeItemId& parent, const std::string& indent,
                  std::vector<std::string>& lines) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
       child = tree.GetNextChild(parent, cookie)) {
    lines.push_back(indent + tree.GetItemText(child).utf8_string());
    AddTreeLines(tree, child, indent + "  ", lines);
  }
}

}  // namespace

// Square(0, 0, 2, 5) gives the nodes (0,0,5), (2,0,5), (2,2,5), (0,2,5), and SetClosed joins the
// last back to the first.
CConductorPolygon Square(double left, double bottom, double side, double z) {
  CConductorPolygon square;
  for (const auto& [x, y] : {std::pair{left, bottom},
                             {left + side, bottom},
                             {left + side, bottom + side},
                             {left, bottom + side}}) {
    square.AddNode({x, y, z});
  }
  square.SetClosed(true);
  return square;
}

void ViewFixture::SetUp() {
  ShellFixture::SetUp();
  CreateMainFrame();
  // The adjacent literals join into the binary directory with a trailing slash, and the lock file
  // goes into the fixture's own directory.
  compute = std::make_unique<ComputeServices>(
      ComputeServices{library, windows, QUOR_BIN_DIR "/", directory / "viewer.lck"});
  // The shell's services hold only this raw pointer, so compute must stay alive as long as
  // anything reaches it through services.
  services->compute = compute.get();
}

CCrtanjeView* ViewFixture::OpenCopy(const fs::path& sample) {
  const fs::path copy = directory / sample.filename();
  // copy_file with default options throws if the copy already exists, so one test cannot open the
  // same sample twice.
  fs::copy_file(sample, copy);
  wxDocument* document = manager->CreateDocument(copy.string(), wxDOC_SILENT);
  // Gives nullptr both when the manager creates no document and when it never becomes active.
  if (document == nullptr || !WaitUntilActive(document)) return nullptr;
  // If the first view is of another type the cast yields nullptr, and no layout wait happens.
  auto* view = dynamic_cast<CCrtanjeView*>(document->GetFirstView());
  if (view != nullptr) WaitUntilLaidOut(*view);
  return view;
}

wxImage ViewFixture::Screen(const ViewCanvas& canvas) {
  // The client origin is converted to screen coordinates, so the capture is the canvas's client
  // area as it appears on screen.
  return CaptureScreenArea({canvas.ClientToScreen(wxPoint(0, 0)), canvas.GetClientSize()});
}

CCrtanjeDoc& ViewFixture::Document(const CCrtanjeView& view) {
  return *dynamic_cast<CCrtanjeDoc*>(view.GetDocument());
}

ViewFixture::Lines ViewFixture::TreeLines() const {
  wxTreeCtrl& tree = frame->GetProjectBar()->GetTree().GetTree();
  tree.ExpandAll();
  Lines lines;
  // The invisible root is not listed, so the first lines are the root's children, matching
  // ModelLines, which starts with "Layers".
  AddTreeLines(tree, tree.GetRootItem(), "", lines);
  return lines;
}

// One layer "Top" holding polygon 3 and one via 7 give "Layers", "  Top", "    Polygon 3", "Vias",
// "  Via 7", in the model's container order.
ViewFixture::Lines ViewFixture::ModelLines(const CStructure& model) {
  Lines lines{"Layers"};
  for (const auto& layer : model.GetLayers()) {
    lines.push_back("  " + layer->GetName());
    for (const auto& polygon : layer->GetShapes())
      lines.push_back("    Polygon " + std::to_string(polygon->id));
  }
  lines.push_back("Vias");
  for (const auto& via : model.GetVias()) lines.push_back("  Via " + std::to_string(via->id));
  return lines;
}

void ViewFixture::ExpectBarsShow(const CStructure& model) const {
  EXPECT_EQ(TreeLines(), ModelLines(model));
  std::vector<const CLayer*> layers;
  for (const auto& layer : model.GetLayers()) layers.push_back(layer.get());
  CDlgLayers& window = *frame->GetLayersWindow();
  LayerComboBox& combo = frame->GetInfoBar()->GetLayerList();
  // ASSERT stops the test before the index loop when the counts differ, so every index used below
  // exists in both controls.
  ASSERT_EQ(window.GetList().GetItemCount(), static_cast<int>(layers.size()));
  ASSERT_EQ(static_cast<int>(combo.GetCount()), static_cast<int>(layers.size()));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Rows are compared by position, so the bars must list the layers in the model's order, not
    // just the same set.
    EXPECT_EQ(window.RowLayer(static_cast<int>(i)), layers[i]);
    EXPECT_EQ(combo.LayerAt(static_cast<int>(i)), layers[i]);
  }
}

// Gives false if no item has that text, if it has no text rectangle, or if clicks never leave it
// both selected and focused; the && chain stops at the first failure.
bool ViewFixture::Choose(const std::string& text) const {
  wxTreeCtrl& tree = frame->GetProjectBar()->GetTree().GetTree();
  tree.ExpandAll();
  // Lets the expansion be processed before the item's rectangle is read.
  PumpEvents();
  const wxTreeItemId item = FindTreeItem(tree, tree.GetRootItem(), text);
  wxRect rect;
  // Clicks the centre of the item's text rectangle and repeats until the selection and the focus
  // are both on the tree item.
  return item.IsOk() && tree.GetBoundingRect(item, rect, true) &&
         ClickUntil(tree, rect.GetPosition() + rect.GetSize() / 2,
                    [&] { return tree.GetSelection() == item && wxWindow::FindFocus() == &tree; });
}

}  // namespace quor::test
