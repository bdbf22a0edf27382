/*
 * Checks what must hold after each random edit and collects the faults as strings instead of
 * throwing. CheckFrame fills fresh fake controls from the top project's model, the same way the
 * editor fills its own, and compares them with the editor's project tree, info bar and Layers
 * window; it also compares the status bar with the footprint. CheckProject checks that the
 * selection holds only the model's own objects, paints the view only when that holds, and writes
 * and reads back both the project file and an undo snapshot. For a project with no unsaved
 * changes, it also compares the file on disk with what the project would write now.
 */
#include "MonkeyChecker.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "MonkeyEditor.h"
#include "editor/document/ModelSnapshot.h"
#include "editor/model/CStructure.h"
#include "editor/model/DocumentSettings.h"
#include "editor/model/NumberFormat.h"
#include "editor/model/QlxProjectFile.h"
#include "platform/draw/RecordingDrawContext.h"

namespace quor::test {

namespace {

// One row of a tree, flattened. The defaulted equality also compares the object the row stands
// for, so rows that look the same but point at different objects count as unequal.
struct TreeLine {
  int depth;
  std::string text;
  int image;
  TreeControl::Object object;
  bool operator==(const TreeLine&) const = default;
};

// Walks in preorder: each sibling is followed by its whole subtree one level deeper, before the
// next sibling. For example, a root with two children gives the depths 0, 1, 1.
void AddLines(const FakeTree& tree, TreeControl::Item item, int depth, std::vector<TreeLine>& lines) {
  for (; item != TreeControl::kNoItem; item = tree.GetNextSibling(item)) {
    lines.push_back({depth, tree.Text(item), tree.GetImage(item), tree.GetObject(item)});
    AddLines(tree, tree.GetFirstChild(item), depth + 1, lines);
  }
}

std::vector<TreeLine> Lines(const FakeTree& tree) {
  std::vector<TreeLine> lines;
  AddLines(tree, tree.GetFirstRoot(), 0, lines);
  return lines;
}

// Past the end of the list it gives "nothing", so when one tree is shorter the fault reads as a
// line that is missing.
std::string Describe(const std::vector<TreeLine>& lines, std::size_t at) {
  if (at >= lines.size()) return "nothing";
  std::ostringstream text;
  text << '"' << lines[at].text << "\" (image " << lines[at].image << ", depth " << lines[at].depth << ")";
  return text.str();
}

// Compares the two trees line by line up to the longer list and reports only the first difference.
// If the text, image and depth match but the lines are still unequal, only the object behind the
// line differs, and the fault says so.
void CheckTree(const MonkeyEditor& editor, const CStructure& model, std::vector<std::string>& faults) {
  FakeTree expected;
  model.FillProjectTree(expected);
  const std::vector<TreeLine> shown = Lines(editor.tree);
  const std::vector<TreeLine> wanted = Lines(expected);
  for (std::size_t at = 0; at < std::max(shown.size(), wanted.size()); ++at) {
    if (at < shown.size() && at < wanted.size() && shown[at] == wanted[at]) continue;
    if (at < shown.size() && at < wanted.size() && shown[at].text == wanted[at].text &&
        shown[at].image == wanted[at].image && shown[at].depth == wanted[at].depth) {
      faults.push_back("the project tree's line " + std::to_string(at) + ", " + Describe(shown, at) +
                       ", stands for another object than the model's");
      return;
    }
    faults.push_back("the project tree shows " + Describe(shown, at) + " at line " + std::to_string(at) +
                     " where the model has " + Describe(wanted, at));
    return;
  }
}

// Both fakes are filled with the view's active Z, so the selected entry and row that the model
// gives can be compared with what the bars show.
void CheckLayerLists(const MonkeyEditor& editor, const CStructure& model, std::vector<std::string>& faults) {
  const double z = editor.Core().GetActiveZ();
  FakeInfoBarControls info;
  model.FillLayerCombo(info, z);
  if (editor.infoBar.entries != info.entries)
    faults.push_back("the info bar lists other layers than the model");
  if (editor.infoBar.selected != info.selected)
    faults.push_back("the info bar shows another layer as active");

  FakeLayersControls layers;
  model.FillLayerList(layers, z, editor.Document().GetSettings());
  const auto& shown = editor.layersWindow.rows;
  // Rows are compared by their layer, texts and images only.
  bool same = shown.size() == layers.rows.size();
  for (std::size_t row = 0; same && row < shown.size(); ++row) {
    same = shown[row].layer == layers.rows[row].layer && shown[row].texts == layers.rows[row].texts &&
           shown[row].images == layers.rows[row].images;
  }
  if (!same) faults.push_back("the Layers window shows other layers than the model");
  if (editor.layersWindow.selected != layers.selected)
    faults.push_back("the Layers window selects another row than the active layer's");
}

// Collects the pointers of every layer's shapes and of every via. Each selected pointer must be
// one of them, and no pointer may appear twice in the selection.
void CheckSelection(const MonkeyProject& project, const CStructure& model, std::vector<std::string>& faults) {
  std::set<const CShape*> objects;
  for (const auto& layer : model.GetLayers()) {
    for (const auto& shape : layer->GetShapes()) objects.insert(shape.get());
  }
  for (const auto& via : model.GetVias()) objects.insert(via.get());
  std::set<const CShape*> seen;
  for (const CShape* object : project.core->GetSelection().GetObjects()) {
    if (!objects.contains(object)) faults.push_back("the selection holds an object that is not in the model");
    if (!seen.insert(object).second) faults.push_back("the selection holds an object twice");
  }
  if (!model.HasLayerAtZ(project.core->GetActiveZ()))
    faults.push_back("the active layer is not in the model");
}

// Runs three stages, each catching its own error. A writer error returns at once because there are
// no bytes to read. Reading the file and writing it again must give the same bytes, and the same
// holds for a snapshot.
void CheckFileRoundTrip(const MonkeyProject& project, CStructure& model, std::vector<std::string>& faults) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = project.ProjectBytes();
  } catch (const std::runtime_error& error) {
    // Every way into the model checks what it takes, so the writer never has to refuse.
    faults.push_back(std::string("the model holds what its file cannot: ") + error.what());
    return;
  }
  try {
    DocumentSettings settings;
    CStructure read;
    LoadQlxProject(bytes, settings, read);
    if (StoreQlxProject(settings, read) != bytes)
      faults.push_back("the project file reads back to another project");
  } catch (const std::runtime_error& error) {
    faults.push_back(std::string("the project file's reader refuses what its writer wrote: ") + error.what());
  }
  try {
    const std::vector<std::uint8_t> snapshot = StoreModelSnapshot(model);
    if (StoreModelSnapshot(*LoadModelSnapshot(snapshot)) != snapshot)
      faults.push_back("an undo snapshot reads back to another model");
  } catch (const std::runtime_error& error) {
    faults.push_back(std::string("an undo snapshot of the model cannot be read: ") + error.what());
  }
}

// A project without unsaved changes is what its file holds; a node drag
// still held moves nodes before its change is filed.
void CheckSavedFile(const MonkeyProject& project, std::vector<std::string>& faults) {
  const FakeProjectDocument& document = *project.document;
  if (document.modified || document.path.empty() || project.mouseHeld) return;
  std::ifstream file(document.path, std::ios::binary);
  const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  try {
    if (saved != project.ProjectBytes())
      faults.push_back("the project says it has no unsaved changes, but its file differs");
  } catch (const std::runtime_error&) {
    faults.push_back("a project saved without a fault can no longer be written");
  }
}

}  // namespace

// The expected status text is the footprint's length and width in display units, each formatted by
// FormatDouble with 4, followed by the unit name.
std::vector<std::string> CheckFrame(const MonkeyEditor& editor) {
  std::vector<std::string> faults;
  const FakeProjectDocument& document = editor.Document();
  CheckTree(editor, document.GetModel(), faults);
  CheckLayerLists(editor, document.GetModel(), faults);
  double length = 0.0;
  double width = 0.0;
  document.GetFootprintSize(length, width);
  const std::string footprint = FormatDouble(document.ToDisplayUnits(length), 4) + " x " +
                                FormatDouble(document.ToDisplayUnits(width), 4) + " " +
                                document.GetUnitName();
  if (editor.frame.statusText != footprint) {
    faults.push_back("the status bar shows \"" + editor.frame.statusText +
                     "\" where the project on top has the footprint " + footprint);
  }
  return faults;
}

std::vector<std::string> CheckProject(MonkeyProject& project) {
  std::vector<std::string> faults;
  CStructure& model = project.document->GetModel();
  CheckSelection(project, model, faults);
  // A picture of objects no longer there would read freed memory.
  if (faults.empty()) {
    RecordingDrawContext dc;
    project.core->OnDraw(dc);
  }
  CheckFileRoundTrip(project, model, faults);
  CheckSavedFile(project, faults);
  return faults;
}

}  // namespace quor::test
