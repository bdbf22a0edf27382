/*
 * Drives the editor through random operations chosen by weight from a Typist seeded with the run's
 * seed, and checks everything after each one. Each operation writes its steps into m_step, and
 * Check throws a Failure on the first fault. Run catches it and reports the seed, the operation
 * number and the steps of the last operations. Beside the editor, the driver keeps its own record
 * of every project file saved and every result file seen, each stamped with the operation that
 * wrote it. From that record it checks that saved files stay as written and that no result is
 * older than the geometry it belongs to.
 */
#include "MonkeyDriver.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "MonkeyChecker.h"
#include "MonkeyEditor.h"
#include "editor/document/ModelSnapshot.h"
#include "editor/document/ResultFiles.h"
#include "editor/model/CStructure.h"
#include "editor/model/DocumentSettings.h"
#include "editor/model/QlxProjectFile.h"
#include "editor/ui/CommandIds.h"
#include "editor/ui/view/MouseFlags.h"
#include "platform/win/WinTypes.h"

namespace quor::test {

namespace {

// Bounds that keep the model small enough to check after every operation.
constexpr int kMaxObjects = 60;
// Insert, New Layer and the New Layer command are skipped once the model has this many layers.
constexpr int kMaxLayers = 10;
// The failure report lists the steps of at most this many finished operations before the one that
// failed.
constexpr std::size_t kTraceLength = 30;
// The segment file's size beyond which Run is left out: the matrix grows
// with the square of the segments, to gigabytes of a shared machine.
constexpr std::uintmax_t kMaxSegmentFileBytes = 200000;
// The pointer's reach around the view, with the mouse captured.
constexpr int kScreenReach = 16384;

// Texts that the editor shows only when something inside it went wrong.
const std::vector<std::string> kFaultMessages = {"Error: document state is not saved",
                                                 "Stanje dokumenta nije sacuvano!",
                                                 "List is empty",
                                                 "Bad id",
                                                 "Object does not exist",
                                                 "Via does not exist",
                                                 "Nothing is selected",
                                                 "Error: polygon is not selected"};

const std::vector<unsigned> kKeys = {
    win::VK_LEFT,   win::VK_UP,     win::VK_RIGHT, win::VK_DOWN, win::VK_DELETE,
    win::VK_ESCAPE, win::VK_RETURN, win::VK_SHIFT, 'I',          'C'};

// The tree's object menus: what they forward to the view.
const std::vector<int> kForwarded = {cmd::kArrangeSendToBack, cmd::kArrangeBringToFront,
                                     cmd::kPolygonProperties, cmd::kObjectIndex,
                                     cmd::kEditDelete,        cmd::kEditCut,
                                     cmd::kViaProperties,     cmd::kEditCopy};

// The view's context menus, by what is right-clicked: a polygon, a via, nothing.
const std::vector<int> kPolygonMenu = {cmd::kEditCut,           cmd::kEditCopy,    cmd::kEditPaste,
                                       cmd::kEditPasteOriginal, cmd::kEditDelete,  cmd::kArrangeBringToFront,
                                       cmd::kArrangeSendToBack, cmd::kObjectIndex, cmd::kPolygonProperties};
const std::vector<int> kViaMenu = {cmd::kEditCut,           cmd::kEditCopy,   cmd::kEditPaste,
                                   cmd::kEditPasteOriginal, cmd::kEditDelete, cmd::kViaProperties};
const std::vector<int> kEmptyMenu = {cmd::kEditCut,           cmd::kEditCopy,     cmd::kEditPaste,
                                     cmd::kEditPasteOriginal, cmd::kViewShowGrid, cmd::kViewSnapToGrid};

// The Select tool is listed twice, so it has two of the eight entries that Pick chooses among.
const std::vector<int> kTools = {CSelectTool::kCommandId,   CSelectTool::kCommandId,
                                 CPolylineTool::kCommandId, CRectangleTool::kCommandId,
                                 CViaTool::kCommandId,      CPolylineNodeTool::kCommandId,
                                 CPanTool::kCommandId,      CZoomTool::kCommandId};

// Project names that meet each other's result files, with every extension the
// system writes, in either case, and none.
const std::vector<std::string> kBaseNames = {"monkey", "twin", "board"};
// Upper and mixed case, result-file extensions and a doubled extension let Save As put a project
// where another project's result files are, or a result where a project is.
const std::vector<std::string> kExtensions = {".qlx", ".QLX", ".Qlx",     ".dat", ".DAT", ".lst",
                                              ".ckt", ".y1p", ".y2p",     ".Y2P", ".y10", ".sg1",
                                              ".txt", ".bak", ".qlx.qlx", ""};
const std::vector<std::string> kExamples = {"coupled_lines.qlx", "microstrip.qlx", "plate.qlx"};
// How often a dialog sees a second start of the editor.
constexpr double kHandOverChance = 0.05;
// How often a project is closed, or left for another, with the button held in its view.
constexpr double kCloseHoldingChance = 0.3;

// A file that cannot be opened reads as an empty vector, which CheckFiles takes to mean the file
// is gone.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What a stage writes beside the project file: the listing, the matrices, the
// circuit and the Touchstone files.
bool IsResultFile(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  if (extension == ".lst" || extension == ".dat" || extension == ".ckt") return true;
  // The comparison is exact, so ".DAT" or ".Y2P" does not count as a result file, while ".dat" and
  // every Touchstone extension for 0 to 20 ports does.
  for (int ports = 0; ports <= 20; ++ports) {
    if (extension == "." + TouchstoneExtension(ports)) return true;
  }
  return false;
}

// Its own type lets Run tell a broken check from any other exception; only the others get an
// "exception: " prefix.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Lets models and result files be compared by a number instead of a kept copy; two contents with
// the same hash would count as the same.
std::size_t Hash(const std::vector<std::uint8_t>& bytes) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Text(DevicePoint point) {
  return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
}

class Driver {
 public:
  explicit Driver(const MonkeyRun& run);
  MonkeyResult Run();

 private:
  // weight is this operation's share of m_totalWeight in Run's pick.
  struct Operation {
    const char* name;
    int weight;
    std::function<void()> run;
  };
  // enabled copies the rule by which a menu enables the command. RunIfEnabled honours it, while
  // RunCommand runs the command regardless, as a forwarded command does.
  struct Command {
    int id;
    const char* name;
    std::function<bool()> enabled;
    std::function<void()> run;
  };

  ViewCore& Core() const { return m_editor.Core(); }
  FakeProjectDocument& Document() const { return m_editor.Document(); }
  CStructure& Model() const { return Document().GetModel(); }
  std::vector<CConductorPolygon*> Polygons() const;
  int ObjectCount() const;
  bool SmallEnoughToSolve() const;
  bool MayAdd() const { return ObjectCount() < kMaxObjects; }
  // Builds the text of the current step that the failure trace shows.
  void Note(const std::string& text) { m_step += text + "; "; }

  // The window's input, as the view hands it to the current tool.
  DevicePoint AnyPoint();
  // Where a mouse event can be: a far object's pixel is off the screen's edge.
  static DevicePoint OnScreen(DevicePoint point);
  // A point in the middle part (fractions low to high) of the object's box.
  DevicePoint PointIn(const CShape& shape, double low, double high);
  unsigned AnyFlags();
  void Down(DevicePoint point, unsigned flags);
  void Up(DevicePoint point, unsigned flags);
  void Move(DevicePoint point, unsigned flags);
  void Key(unsigned key, unsigned flags);
  void ChooseTool(int id);

  // The operations.
  void AnyTool() { ChooseTool(m_typist.Pick(kTools)); }
  void Gesture();
  void AnyKey() { Key(m_typist.Pick(kKeys), AnyFlags()); }
  void AnyCommand();
  // A command as a menu runs it: only while it is enabled.
  void RunIfEnabled(int id);
  void RunCommand(int id);
  // The view's window: a right click and an item of its menu, the wheel,
  // the scroll bars, a new size.
  void UseView();
  // A click on a bar: the button comes up in the view, which then loses the focus.
  void ToBar();
  void UseTree();
  void UseLayersWindow();
  void UseInfoBar();
  std::filesystem::path AnyName();
  void Save();
  // File > Save As under a name of every kind the system writes.
  void SaveAs();
  // A save that went through: the file now holds the project.
  void Saved();
  // The project file as saved now; a new geometry is newer than every result before it.
  void Record(const std::string& path, const std::vector<std::uint8_t>& bytes);
  void Reopen();
  void NewProject();
  // File > Open of a saved project, now and then of any file in the folder or of none.
  void OpenProject();
  // A new project read from the file, which holds what was saved there last.
  void OpenFile(const std::filesystem::path& path);
  // One of the examples, which compute, copied into the folder once.
  void OpenExample();
  void SwitchProject();
  // Ctrl+W on the project on top; the button may be held in its view.
  void CloseProject();
  // A second start hands over a project while a dialog is open.
  void HandOver();
  void UndoRedoRound();
  // The button still held comes up where the view holds the mouse.
  void Release();
  // Belongs to the active project, so after a switch it refers to the new project's button.
  bool& Held() const { return m_editor.Active().mouseHeld; }

  void Check();
  // The project on top: the bars and the status bar show it; every project:
  // its view shows its own model.
  void CheckProjects();
  // Every project file saved reads back to what was saved there last, and
  // no result file is older than the geometry of a project file it belongs to.
  void CheckFiles();
  // The files of a stage that went through are of the project's geometry
  // now, also where they came out as before: the segment file, or the others.
  void Stamp(bool segments);
  // The flag that says segmentation has run has its file behind it.
  void CheckResultFlags() const;
  std::vector<std::uint8_t> ModelBytes() const { return StoreModelSnapshot(Model()); }
  // Marks the active model as shown; UndoRedoRound requires every state that undo brings back to
  // be among these hashes.
  void Remember() { m_editor.Active().seen.insert(Hash(ModelBytes())); }

  MonkeyRun m_run;
  Typist m_typist;
  MonkeyEditor m_editor;
  std::vector<Operation> m_operations;
  std::vector<Operation> m_opening;
  std::vector<Command> m_commands;
  int m_totalWeight = 0;
  // The last position given to a mouse event; the button-up at the end of a gesture, and Release,
  // reuse it.
  DevicePoint m_pointer;
  // Files are stamped with the operation that wrote what they hold: the
  // clock of the file system is too coarse to order them.
  struct SavedFile {
    std::vector<std::uint8_t> bytes;
    // Results written before are stale.
    int geometryStamp;
  };
  // Keyed by path. A geometryStamp of -1, given to files found on opening, lets any result beside
  // them pass.
  std::map<std::string, SavedFile> m_saved;
  struct ResultFile {
    std::size_t hash;
    int stamp;
  };
  // Each result file's content hash and the operation that first produced that content, or the
  // operation that last ran its stage.
  std::map<std::string, ResultFile> m_results;
  int m_operation = 0;
  // Keeps HandOver from starting again while its own open is under way.
  bool m_inDialog = false;
  std::string m_step;
  std::deque<std::string> m_trace;
};

// Commands that the editor forwards from its bars come back through RunCommand, which fails on an
// id missing from m_commands.
Driver::Driver(const MonkeyRun& run) : m_run(run), m_typist(run.seed), m_editor(m_typist, run.folder) {
  m_editor.runCommand = [this](int id) { RunCommand(id); };
  auto always = [] { return true; };
  auto selected = [this] { return Core().HasSelection(); };
  auto one = [this] { return Core().IsOneObjectSelected(); };
  auto onePolygon = [this] { return Core().IsOnePolygonSelected(); };
  // Paste also waits for room below kMaxObjects, so the model stays small enough to check.
  auto canPaste = [this] { return Core().CanPaste() && MayAdd(); };
  auto mayAdd = [this] { return MayAdd(); };
  // The view's and the document's commands with the rules that enable them.
  m_commands = {
      {cmd::kEditSelectAll, "Select All", always, [this] { Core().SelectAll(); }},
      {cmd::kEditCopy, "Copy", selected, [this] { Core().Copy(); }},
      {cmd::kEditCut, "Cut", selected, [this] { Core().Cut(); }},
      {cmd::kEditDelete, "Delete", selected, [this] { Core().DeleteSelection(); }},
      {cmd::kEditPaste, "Paste", canPaste, [this] { Core().PasteWithOffset(); }},
      {cmd::kEditPasteOriginal, "Paste to Original", canPaste, [this] { Core().Paste(0.0); }},
      {cmd::kEditUndo, "Undo", [this] { return Document().CanUndo(); }, [this] { Core().Undo(); }},
      {cmd::kEditRedo, "Redo", [this] { return Document().CanRedo(); }, [this] { Document().Redo(); }},
      {cmd::kViewProperties, "Properties", one, [this] { Core().Properties(); }},
      {cmd::kPolygonProperties, "Polygon Properties", one, [this] { Core().PolygonProperties(); }},
      {cmd::kViaProperties, "Via Properties", one, [this] { Core().ViaProperties(); }},
      {cmd::kObjectIndex, "Index", always, [this] { Core().OnIndex(); }},
      {cmd::kArrangeBringToFront, "Bring to Front", onePolygon, [this] { Core().BringToFront(); }},
      {cmd::kArrangeSendToBack, "Send to Back", onePolygon, [this] { Core().SendToBack(); }},
      {cmd::kArrangeSubtract, "Subtract", [this] { return Core().IsTwoPolygonsSelected(); },
       [this] { Core().Subtract(); }},
      {cmd::kViewZoomIn, "Zoom In", [this] { return Core().CanZoomIn(); }, [this] { Core().ZoomInCentre(); }},
      {cmd::kViewZoomOut, "Zoom Out", [this] { return Core().CanZoomOut(); },
       [this] { Core().ZoomOutCentre(); }},
      {cmd::kViewZoomAll, "Zoom All", always, [this] { Core().ZoomAll(); }},
      {cmd::kViewShowGrid, "Show Grid", always, [this] { Core().ToggleShowGrid(); }},
      {cmd::kViewSnapToGrid, "Snap to Grid", always, [this] { Core().ToggleSnapToGrid(); }},
      {cmd::kViewRenderWireFrame, "Wire Frame", always, [this] { Core().SetRenderModeCommand(1); }},
      {cmd::kViewRenderNormal, "Normal", always, [this] { Core().SetRenderModeCommand(0); }},
      {cmd::kProjectNewPolygon, "New Polygon", mayAdd, [this] { Core().OnNewPolygon(); }},
      {cmd::kProjectNewLayer, "New Layer", [this] { return Model().GetLayerCount() < kMaxLayers; },
       [this] { Core().NewLayer(); }},
      {cmd::kProjectNewVia, "New Via", mayAdd, [this] { Core().NewVia(); }},
      {cmd::kProjectFootprint, "Footprint", always, [this] { Core().EditFootprint(); }},
      {kIdEditMetallization, "Metallization", always, [this] { Document().EditMetallization(); }},
      {kIdSettings, "Settings", always, [this] { Document().OnSettings(); }},
      {kIdCheck, "Check", always, [this] { Document().Check(Core(), false, false); }},
      {kIdSegment, "Segment", always,
       [this] {
         // Results are restamped only when Segment reports success.
         if (Document().Segment(Core(), false)) Stamp(true);
       }},
      {kIdRun, "Run", [this] { return Document().CanRun() && SmallEnoughToSolve(); },
       [this] {
         if (Document().Run(Core(), false)) Stamp(false);
       }},
  };
  // The weights add up to 1027 once the three opening operations are appended, so gestures and
  // commands each take about 300 of every 1027 picks.
  m_operations = {
      {"tool", 60, [this] { AnyTool(); }},
      {"gesture", 300, [this] { Gesture(); }},
      {"key", 70, [this] { AnyKey(); }},
      {"command", 300, [this] { AnyCommand(); }},
      {"tree", 80, [this] { UseTree(); }},
      {"layers window", 60, [this] { UseLayersWindow(); }},
      {"info bar", 20, [this] { UseInfoBar(); }},
      {"view window", 40, [this] { UseView(); }},
      {"save", 20, [this] { Save(); }},
      {"save as", 10, [this] { SaveAs(); }},
      {"reopen", 10, [this] { Reopen(); }},
      {"undo and redo round", 15, [this] { UndoRedoRound(); }},
      {"compute", 10,
       [this] {
         RunIfEnabled(kIdSegment);
         if (m_typist.Chance(0.5)) RunIfEnabled(kIdRun);
       }},
      {"switch project", 15, [this] { SwitchProject(); }},
      {"close project", 5, [this] { CloseProject(); }},
  };
  m_opening = {{"new project", 4, [this] { NewProject(); }},
               {"open project", 4, [this] { OpenProject(); }},
               {"open an example", 4, [this] { OpenExample(); }}};
  // The openings are also ordinary operations, and in Run they are the only choice when no project
  // is open.
  m_operations.insert(m_operations.end(), m_opening.begin(), m_opening.end());
  // The editor calls this while a dialog is open, so a hand-over can arrive in the middle of a
  // command.
  m_editor.whileDialogOpen = [this] { HandOver(); };
  for (const Operation& operation : m_operations) m_totalWeight += operation.weight;
}

// Holds only the layers' shapes; vias are counted apart in ObjectCount.
std::vector<CConductorPolygon*> Driver::Polygons() const {
  std::vector<CConductorPolygon*> polygons;
  for (const auto& layer : Model().GetLayers()) {
    for (const auto& shape : layer->GetShapes()) polygons.push_back(shape.get());
  }
  return polygons;
}

bool Driver::SmallEnoughToSolve() const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(Document().GetBasePath() + ".lst", error);
  // A missing segment file sets error and gives false, so Run stays disabled until Segment has
  // written its file.
  return !error && size <= kMaxSegmentFileBytes;
}

int Driver::ObjectCount() const {
  return static_cast<int>(Polygons().size()) + Model().GetViaCount();
}

// Below(10) picks the kind of point. Kinds 0 to 2 give a jittered node of a random polygon, 3 a
// jittered via centre, 4 and 5 a point inside a polygon's box, 6 a corner handle of the first
// selected object, and the rest a random window pixel. A kind whose objects are missing falls
// through to the next test, so 3 with no vias still lands in a polygon's box.
DevicePoint Driver::AnyPoint() {
  const std::vector<CConductorPolygon*> polygons = Polygons();
  auto jitter = [this](DevicePoint point) {
    point = OnScreen(point);
    // Each coordinate is moved by Below(7) minus 3. If Below counts from 0, that moves a point
    // (100,50) to somewhere from (97,47) to (103,53), so hits near a node or handle are tested as
    // well as exact ones.
    return DevicePoint{point.x + m_typist.Below(7) - 3, point.y + m_typist.Below(7) - 3};
  };
  const int kind = m_typist.Below(10);
  if (kind < 3 && !polygons.empty()) {
    const CConductorPolygon& polygon = *m_typist.Pick(polygons);
    const int count = polygon.GetNodes().GetCount();
    if (count > 0) {
      const Point3& node = *polygon.GetNodes().GetAt(m_typist.Below(count));
      return jitter(Core().WorldToScreen({node.x, node.y}));
    }
  }
  if (kind == 3 && Model().GetViaCount() > 0) {
    auto via = Model().GetVias().begin();
    std::advance(via, m_typist.Below(Model().GetViaCount()));
    return jitter(Core().WorldToScreen({(*via)->GetX(), (*via)->GetY()}));
  }
  if (kind < 6 && !polygons.empty()) return PointIn(*m_typist.Pick(polygons), 0.0, 1.0);
  if (kind == 6 && Core().HasSelection()) {
    // A corner handle, where the Select tool resizes.
    const CShape& shape = *Core().GetSelection().GetObjects().front();
    return jitter(
        Core().WorldToScreen(shape.GetHandlePoint(4 + m_typist.Below(4), Core().PixelsToUnits(10.0))));
  }
  // A pixel anywhere around an 840 by 640 area, reaching 20 pixels past its top and left edges.
  return {m_typist.Below(880) - 20, m_typist.Below(680) - 20};
}

DevicePoint Driver::OnScreen(DevicePoint point) {
  // Clamps each coordinate to ±16384, so an x of 50000 becomes 16384 and a far object still gives
  // a point a mouse event can carry.
  return {std::clamp(point.x, -kScreenReach, kScreenReach), std::clamp(point.y, -kScreenReach, kScreenReach)};
}

DevicePoint Driver::PointIn(const CShape& shape, double low, double high) {
  DoubleRect box = shape.GetBBox();
  // Normalizing orders the box's sides, so each fraction measured from left and bottom stays
  // inside the box. With 0.3 to 0.7 the point lies in the middle 40% of each side.
  box.Normalize();
  return OnScreen(Core().WorldToScreen({box.left + m_typist.Between(low, high) * (box.right - box.left),
                                        box.bottom + m_typist.Between(low, high) * (box.top - box.bottom)}));
}

unsigned Driver::AnyFlags() {
  // Shift and Control are drawn apart, so both can be held at once.
  return (m_typist.Chance(0.15) ? MK_SHIFT : 0u) | (m_typist.Chance(0.1) ? MK_CONTROL : 0u);
}

void Driver::Down(DevicePoint point, unsigned flags) {
  Note("down " + Text(point));
  // The button counts as held before the tool sees the press, so an operation that ends inside the
  // tool's handler still leaves a held button for Release.
  Held() = true;
  m_pointer = point;
  m_editor.ToTool([&](CTool& tool, ToolView& view) { tool.OnLButtonDown(view, flags | MK_LBUTTON, point); });
}

void Driver::Up(DevicePoint point, unsigned flags) {
  Note("up " + Text(point));
  Held() = false;
  m_pointer = point;
  // The button is already up when the tool hears of it, so its flag is cleared.
  m_editor.ToTool([&](CTool& tool, ToolView& view) { tool.OnLButtonUp(view, flags & ~MK_LBUTTON, point); });
}

void Driver::Move(DevicePoint point, unsigned flags) {
  Note("move " + Text(point));
  m_pointer = point;
  // While the button is held, each move carries MK_LBUTTON, as a drag does.
  if (Held()) flags |= MK_LBUTTON;
  m_editor.ToTool([&](CTool& tool, ToolView& view) { tool.OnMouseMove(view, flags, point); });
}

void Driver::Key(unsigned key, unsigned flags) {
  Note("key " + std::to_string(key));
  // The key goes down through the view core under Guarded, and comes up directly at the tool.
  m_editor.Guarded([&] { Core().OnKeyDown(key, 1, flags); });
  m_editor.ToTool([&](CTool& tool, ToolView& view) { tool.OnKeyUp(view, key, 1, flags); });
}

void Driver::ChooseTool(int id) {
  Note("tool " + std::to_string(id));
  m_editor.ToTool([&](CTool&, ToolView& view) { m_editor.Tools().OnToolCommand(view, id); });
}

void Driver::Gesture() {
  // A button left held by an earlier gesture comes up first, where it was held.
  Release();
  const int current = m_editor.Tools().GetTool().GetCommandId();
  Note("with tool " + std::to_string(current));
  const std::vector<CConductorPolygon*> polygons = Polygons();
  if (!polygons.empty() && m_typist.Chance(0.15)) {
    // Aimed at two polygons: a click on one and a Shift-click on another
    // selects both; a rectangle drawn within one lies inside it.
    const CConductorPolygon& aimed = *m_typist.Pick(polygons);
    // With the Rectangle tool both points lie in the same polygon, so the drawn rectangle lies
    // inside it.
    const bool rectangle = current == CRectangleTool::kCommandId;
    const DevicePoint first = PointIn(aimed, 0.3, 0.7);
    const DevicePoint second = PointIn(rectangle ? aimed : *m_typist.Pick(polygons), 0.3, 0.7);
    if (rectangle) {
      Down(first, 0);
      Move(second, 0);
      Up(second, 0);
      return;
    }
    Down(first, 0);
    Up(first, 0);
    Down(second, MK_SHIFT);
    Up(second, MK_SHIFT);
    // Half of the times two polygons end up selected, they are subtracted at once.
    if (Core().IsTwoPolygonsSelected() && m_typist.Chance(0.5)) RunCommand(cmd::kArrangeSubtract);
    return;
  }
  const unsigned flags = AnyFlags();
  // Up to two hover moves, a press, up to three drag moves, then an ending from Below(100). In 65%
  // the button comes up; in 10% a double click follows as a window sends it: up, double click, up.
  // In 7% a key is pressed before the up, 6% a command, 4% a focus loss and 4% a tool change. The
  // last 4% leave the button held for later operations.
  for (int hover = m_typist.Below(3); hover > 0; --hover) Move(AnyPoint(), flags);
  Down(AnyPoint(), flags);
  for (int moves = m_typist.Below(4); moves > 0; --moves) Move(AnyPoint(), flags);
  const int end = m_typist.Below(100);
  if (end < 65) {
    Up(m_typist.Chance(0.7) ? m_pointer : AnyPoint(), flags);
  } else if (end < 75) {
    Up(m_pointer, flags);
    Note("double click");
    m_editor.ToTool(
        [&](CTool& tool, ToolView& view) { tool.OnLButtonDblClk(view, flags | MK_LBUTTON, m_pointer); });
    Up(m_pointer, flags);
  } else if (end < 82) {
    AnyKey();
    Up(m_pointer, flags);
  } else if (end < 88) {
    AnyCommand();
    Up(m_pointer, flags);
  } else if (end < 92) {
    Note("focus lost");
    m_editor.ToTool([](CTool& tool, ToolView& view) { tool.OnKillFocus(view); });
    Up(m_pointer, flags);
  } else if (end < 96) {
    AnyTool();
    Up(m_pointer, flags);
  } else {
    Note("button held");
  }
}

void Driver::AnyCommand() {
  // Each command has the same chance; a disabled one is only noted.
  RunIfEnabled(m_commands[static_cast<std::size_t>(m_typist.Below(static_cast<int>(m_commands.size())))].id);
}

void Driver::RunIfEnabled(int id) {
  const auto command =
      std::find_if(m_commands.begin(), m_commands.end(), [id](const Command& c) { return c.id == id; });
  // An id that is not among the commands passes on, so RunCommand reports it as a fault.
  if (command != m_commands.end() && !command->enabled()) {
    Note(std::string("(") + command->name + " disabled)");
    return;
  }
  RunCommand(id);
}

void Driver::RunCommand(int id) {
  const auto command =
      std::find_if(m_commands.begin(), m_commands.end(), [id](const Command& c) { return c.id == id; });
  if (command == m_commands.end())
    throw Failure("a bar forwarded command " + std::to_string(id) + ", which no view has");
  Note(command->name);
  m_editor.Guarded(command->run);
  // Text that dialogs typed during the command is added to the step.
  if (!m_typist.typed.empty()) Note("typed" + std::exchange(m_typist.typed, {}));
}

void Driver::UseView() {
  Release();
  switch (m_typist.Below(4)) {
    case 0: {
      const DevicePoint point = AnyPoint();
      Note("right click " + Text(point));
      int menu = ViewCore::kMenuEmpty;
      m_editor.Guarded([&] { menu = Core().OnContextMenu(point); });
      // The menu kind that the view reports picks which item list the click chooses from.
      const std::vector<int>& items = menu == ViewCore::kMenuPolygons ? kPolygonMenu
                                      : menu == ViewCore::kMenuVias   ? kViaMenu
                                                                      : kEmptyMenu;
      if (m_typist.Chance(0.8)) RunIfEnabled(m_typist.Pick(items));
      break;
    }
    case 1: {
      const unsigned flags = AnyFlags();
      // ±120 is one wheel notch.
      const int notch = m_typist.Chance(0.5) ? 120 : -120;
      Note("wheel " + std::to_string(notch));
      m_editor.Guarded([&] { Core().OnMouseWheel(flags, notch, AnyPoint()); });
      break;
    }
    case 2: {
      // Scroll positions from -1000 up to 3000 on each axis, if Below counts from 0.
      const DevicePoint position{m_typist.Below(4001) - 1000, m_typist.Below(4001) - 1000};
      Note("scroll to " + Text(position));
      m_editor.Guarded([&] { Core().ScrollTo(position); });
      break;
    }
    default: {
      const DeviceSize size{m_typist.Below(1200), m_typist.Below(900)};
      Note("size " + Text({size.cx, size.cy}));
      m_editor.Guarded([&] { Core().SetClientSize(size); });
      break;
    }
  }
}

void Driver::ToBar() {
  Release();
  Note("focus to a bar");
  // The click on the bar lifts the button in the view first, then the view loses the focus.
  m_editor.ToTool([](CTool& tool, ToolView& view) { tool.OnKillFocus(view); });
}

void Driver::UseTree() {
  ToBar();
  FakeTree& tree = m_editor.tree;
  ProjectTreeLogic& logic = m_editor.treeLogic;
  std::vector<TreeControl::Item> items;
  // Gathers every item in preorder, expanded or not, so a click can land on any layer, polygon or
  // via row.
  std::function<void(TreeControl::Item)> collect = [&](TreeControl::Item item) {
    for (; item != TreeControl::kNoItem; item = tree.GetNextSibling(item)) {
      items.push_back(item);
      collect(tree.GetFirstChild(item));
    }
  };
  collect(tree.GetFirstRoot());
  if (items.empty()) return;
  const TreeControl::Item item = m_typist.Pick(items);
  Note("on \"" + tree.Text(item) + "\"");
  switch (m_typist.Below(7)) {
    case 0:
    case 1:
      Note("click");
      tree.SelectItem(item);
      logic.OnSelChanged(item);
      break;
    case 2:
      Note("click on empty space");
      logic.OnClickEmpty();
      break;
    case 3:
      Note("Delete key");
      logic.OnDeleteKey();
      break;
    case 4: {
      Note("drag");
      // Only a drag the tree accepts is dropped, onto the target for another random item, which
      // may be the same one.
      if (!logic.BeginDrag(item)) break;
      logic.Drop(logic.DropTargetFor(m_typist.Pick(items)));
      break;
    }
    default:
      switch (logic.OnRightClick(item)) {
        case ProjectTreeLogic::ContextMenu::Polygon:
        case ProjectTreeLogic::ContextMenu::Via:
          // The view command from kForwarded goes back through the editor's runCommand into
          // RunCommand.
          logic.ForwardToView(m_typist.Pick(kForwarded));
          break;
        case ProjectTreeLogic::ContextMenu::Layer:
          if (m_typist.Chance(0.5)) {
            Note("Delete layer");
            logic.LayerDelete();
          } else {
            Note("Layer Properties");
            logic.LayerProperties();
          }
          break;
        case ProjectTreeLogic::ContextMenu::None:
          break;
      }
      break;
  }
}

void Driver::UseLayersWindow() {
  ToBar();
  FakeLayersControls& list = m_editor.layersWindow;
  LayersWindowLogic& logic = m_editor.layersLogic;
  const int rows = static_cast<int>(list.rows.size());
  // A row of -1 means a click on the empty space below the rows.
  const int row = m_typist.Below(rows + 1) - 1;  // -1: below the last row
  Note("row " + std::to_string(row));
  switch (m_typist.Below(6)) {
    case 0: {
      const int column = m_typist.Below(3);
      Note("click on column " + std::to_string(column));
      // In 80% of clicks the colour dialog returns a random 24-bit colour; otherwise it returns no
      // colour.
      list.pickedColour =
          m_typist.Chance(0.8) ? std::optional<COLORREF>(m_typist.Below(0x1000000)) : std::nullopt;
      logic.OnCellClick(row, column);
      break;
    }
    case 1:
    case 2:
      // The first click of a double click selects the row too.
      Note("select");
      if (row != LayersWindowControls::kNoRow) {
        list.SelectRow(row);
        logic.OnRowSelected(row);
      }
      if (m_typist.Chance(0.5)) break;
      Note("double click");
      // The double click lands on the name column or on one of the two columns after it.
      logic.OnDoubleClick(row, LayersWindowLogic::kNameColumn + m_typist.Below(3));
      break;
    case 3:
      Note("Delete key");
      logic.OnDeleteKey();
      break;
    case 4:
      Note("Insert key");
      if (Model().GetLayerCount() < kMaxLayers) logic.OnNewLayerKey();
      break;
    default:
      switch (logic.MenuAt(row)) {
        case LayersWindowLogic::ContextMenu::Layer:
          if (m_typist.Chance(0.5)) {
            Note("menu Delete");
            logic.Delete();
          } else {
            Note("menu Properties");
            logic.Properties();
          }
          break;
        case LayersWindowLogic::ContextMenu::NewLayer:
          Note("menu New Layer");
          if (Model().GetLayerCount() < kMaxLayers) logic.NewLayer();
          break;
        case LayersWindowLogic::ContextMenu::None:
          break;
      }
      break;
  }
}

void Driver::UseInfoBar() {
  ToBar();
  FakeInfoBarControls& bar = m_editor.infoBar;
  if (bar.entries.empty()) return;
  const int entry = m_typist.Below(static_cast<int>(bar.entries.size()));
  Note("pick entry " + std::to_string(entry));
  bar.SetSelection(entry);
  // The bar's selection is set first, and its logic is then told the entry that was chosen, as the
  // control does.
  m_editor.infoLogic.OnSelChangeLayer(bar.entries[static_cast<std::size_t>(entry)]);
}

std::filesystem::path Driver::AnyName() {
  const std::string& base = m_typist.Pick(kBaseNames);
  const std::string& extension = m_typist.Pick(kExtensions);
  // For example, the Folder path joined with "twin.QLX", or with "board" and no extension.
  return m_editor.Folder() / (base + extension);
}

void Driver::Save() {
  const std::filesystem::path chosen = AnyName();
  // Only a project with no path asks for a name, so only then does the note name the chosen file.
  Note("save" + (Document().path.empty() ? " as " + chosen.filename().string() : ""));
  if (m_editor.Save(chosen)) Saved();
}

void Driver::SaveAs() {
  Release();
  const std::filesystem::path chosen = AnyName();
  Note("save as " + chosen.filename().string());
  if (m_editor.SaveAs(chosen)) Saved();
}

void Driver::Saved() {
  const std::string& path = Document().path;
  // A save that reports success must leave a file that holds exactly the project's bytes before it
  // is recorded.
  if (!std::filesystem::exists(path)) throw Failure("the project file just saved is gone: " + path);
  const std::vector<std::uint8_t> bytes = ReadFile(path);
  if (bytes != m_editor.Active().ProjectBytes())
    throw Failure("the saved file holds another project than the open one: " + path);
  Record(path, bytes);
}

// A save whose computed content is unchanged keeps the old geometry stamp; any other save takes
// the current operation's stamp. For example, after a save at operation 10, a layer renamed and
// saved at 40 keeps 10, so results stamped at 20 still pass. A node moved and saved at 40 makes
// 40, and then the results of 20 must change or be gone.
void Driver::Record(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const auto known = m_saved.find(path);
  // A change the computation does not read (a colour, a name) keeps the results.
  const bool sameGeometry =
      known != m_saved.end() && ComputedContent(known->second.bytes) == ComputedContent(bytes);
  m_saved[path] = {bytes, sameGeometry ? known->second.geometryStamp : m_operation};
}

void Driver::Reopen() {
  // An unnamed project is saved first; if that save does not go through, the path stays empty and
  // nothing is reopened.
  if (Document().path.empty()) Save();
  const std::string path = Document().path;
  if (path.empty() || !std::filesystem::exists(path)) return;
  // What was saved last, by whichever command.
  const std::vector<std::uint8_t> saved = ReadFile(path);
  Note("close and open again");
  // The reopened project must write the same bytes that the file held before it was closed.
  m_editor.CloseActive();
  if (!m_editor.Open(path)) {
    const std::vector<std::string> shown = m_editor.TakeMessages();
    throw Failure("the saved project does not open again: " + (shown.empty() ? "" : shown.back()));
  }
  if (m_editor.Active().ProjectBytes() != saved)
    throw Failure("the reopened project differs from the saved one");
}

void Driver::NewProject() {
  const bool prompt = m_typist.Chance(0.3);
  Note(prompt ? "new project, the footprint asked" : "new project");
  m_editor.NewProject(prompt);
}

void Driver::OpenProject() {
  std::vector<std::filesystem::path> files;
  if (m_typist.Chance(0.1)) {
    // One open in ten picks any file in the folder, result files included; the rest pick a project
    // saved in this run.
    for (const auto& entry : std::filesystem::directory_iterator(m_editor.Folder())) files.push_back(entry);
  } else {
    for (const auto& [path, file] : m_saved) files.emplace_back(path);
  }
  const std::filesystem::path path =
      files.empty() || m_typist.Chance(0.05) ? m_editor.Folder() / "missing.qlx" : m_typist.Pick(files);
  Note("open " + path.filename().string());
  OpenFile(path);
}

void Driver::OpenFile(const std::filesystem::path& path) {
  const std::size_t open = m_editor.Projects().size();
  // A project already open only comes to the top.
  if (!m_editor.Open(path) || m_editor.Projects().size() == open) return;
  // A project not saved in this run: the results beside it may be its own.
  if (!m_saved.contains(path.string())) m_saved[path.string()] = {ReadFile(path), -1};
  const auto saved = m_saved.find(path.string());
  if (saved != m_saved.end() && m_editor.Active().ProjectBytes() != saved->second.bytes)
    throw Failure("the opened project differs from the one saved under its name");
}

void Driver::OpenExample() {
  const std::string& name = m_typist.Pick(kExamples);
  const std::filesystem::path path = m_editor.Folder() / ("example-" + name);
  Note("open the example " + name);
  if (!std::filesystem::exists(path)) {
    std::filesystem::copy_file(std::filesystem::path(QUOR_SOURCE_DIR) / "examples" / name, path);
    // The copy is stamped with the current operation, like a save.
    m_saved[path.string()] = {ReadFile(path), m_operation};
  }
  OpenFile(path);
}

void Driver::SwitchProject() {
  // In 30% of switches a button goes down in the view being left.
  if (!Held() && m_typist.Chance(kCloseHoldingChance)) Down(AnyPoint(), AnyFlags());
  const auto& projects = m_editor.Projects();
  // Any open project may be picked, the active one included.
  MonkeyProject& next =
      *projects[static_cast<std::size_t>(m_typist.Below(static_cast<int>(projects.size())))];
  Note("to the tab of " + (next.document->path.empty() ? "a new project" : next.document->path));
  MonkeyProject& left = m_editor.Active();
  m_editor.Activate(next);
  if (left.mouseHeld && &left != &next) {
    // The view left behind holds the mouse until the button comes up.
    Note("up in the project left");
    left.mouseHeld = false;
    left.ToTool([this](CTool& tool, ToolView& view) { tool.OnLButtonUp(view, 0, m_pointer); });
  }
}

void Driver::CloseProject() {
  if (!Held() && m_typist.Chance(kCloseHoldingChance)) {
    // The tool is changed before the press, so a close can cut short a gesture of any tool.
    ChooseTool(m_typist.Pick(kTools));
    Down(AnyPoint(), AnyFlags());
  }
  Note(Held() ? "close, the button held" : "close");
  m_editor.CloseActive();
}

void Driver::HandOver() {
  // Only one hand-over is made per dialog, and only in 5% of chances.
  if (m_inDialog || !m_typist.Chance(kHandOverChance)) return;
  m_inDialog = true;
  Note("(a second start hands over a project)");
  OpenProject();
  m_inDialog = false;
}

void Driver::Release() {
  if (Held()) Up(m_pointer, 0);
}

// Undoes to the start and redoes to the end, checking after every step. Each undone model must
// have been shown before; each redo must bring back, in reverse, the model that the matching undo
// left. At the end, the redo count and the project bytes must be as they were.
void Driver::UndoRedoRound() {
  // A gesture in progress would be cut short by the first undo.
  Release();
  // The Select tool is chosen and the state checked first, so the start state is one that was
  // shown and checked.
  ChooseTool(CSelectTool::kCommandId);
  Check();
  std::vector<std::vector<std::uint8_t>> states{ModelBytes()};
  const std::vector<std::uint8_t> project = m_editor.Active().ProjectBytes();
  const std::size_t redoSteps = Document().RedoCount();
  while (Document().CanUndo()) {
    Note("Undo");
    m_editor.Guarded([this] { Core().Undo(); });
    Check();
    states.push_back(ModelBytes());
    if (!m_editor.Active().seen.contains(Hash(states.back())))
      throw Failure("undo brought back a model never shown");
  }
  // Counts from size minus 2 down to 0. With three states (the start, after one undo, after two),
  // it redoes twice, expecting states[1] and then states[0].
  for (std::size_t state = states.size() - 1; state-- > 0;) {
    if (!Document().CanRedo()) throw Failure("redo ran out before the end");
    Note("Redo");
    m_editor.Guarded([this] { Document().Redo(); });
    Check();
    if (ModelBytes() != states[state]) throw Failure("redo brought back another model than undo left");
  }
  // Redo steps that were there before the round must still be there: the undos added exactly the
  // steps the redos used.
  if (Document().RedoCount() != redoSteps) throw Failure("redo steps are left at the end");
  if (m_editor.Active().ProjectBytes() != project)
    throw Failure("undo to the start and redo to the end changed the project");
}

void Driver::Check() {
  // Messages shown since the last check are taken; any of kFaultMessages means a fault inside the
  // editor.
  for (const std::string& shown : m_editor.TakeMessages()) {
    if (std::find(kFaultMessages.begin(), kFaultMessages.end(), shown) != kFaultMessages.end())
      throw Failure("the editor said \"" + shown + "\"");
  }
  if (m_editor.HasProject()) CheckProjects();
  CheckFiles();
}

void Driver::CheckProjects() {
  const std::vector<std::string> shown = CheckFrame(m_editor);
  if (!shown.empty()) throw Failure(shown.front());
  for (const auto& project : m_editor.Projects()) {
    const std::vector<std::string> faults = CheckProject(*project);
    if (!faults.empty()) {
      throw Failure((project.get() == &m_editor.Active() ? "" : "in a project behind: ") + faults.front());
    }
    const FakeProjectDocument& document = *project->document;
    // A project without unsaved changes saved its file, also where a drag
    // still held has moved nodes since.
    if (!document.modified && !document.path.empty()) Record(document.path, ReadFile(document.path));
  }
  CheckResultFlags();
  // Only a model that passed every check counts as shown for UndoRedoRound.
  Remember();
}

// Every recorded project file must still hold its bytes and load. Result files are grouped by base
// path. A result that is new, or whose hash has changed, is stamped with the current operation; an
// unchanged one keeps its stamp. A result must not be older than the geometry of any project saved
// at the same base path. Results with no saved project at their base are not compared.
void Driver::CheckFiles() {
  std::map<std::string, std::vector<const SavedFile*>> byBase;
  for (const auto& [path, file] : m_saved) {
    std::vector<std::uint8_t> bytes;
    if (std::filesystem::exists(path)) bytes = ReadFile(path);
    if (bytes != file.bytes)
      throw Failure("a saved project file is " + std::string(bytes.empty() ? "gone" : "overwritten") + ": " +
                    path);
    try {
      DocumentSettings settings;
      CStructure read;
      LoadQlxProject(bytes, settings, read);
    } catch (const std::runtime_error& error) {
      throw Failure("a saved project file does not read back: " + path + ": " + error.what());
    }
    byBase[BasePathOf(path)].push_back(&file);
  }
  std::map<std::string, ResultFile> results;
  for (const auto& entry : std::filesystem::directory_iterator(m_editor.Folder())) {
    const std::string path = entry.path().string();
    // A project saved under a result extension is checked as a project, not as a result.
    if (!IsResultFile(path) || m_saved.contains(path)) continue;
    const std::size_t hash = Hash(ReadFile(path));
    const auto known = m_results.find(path);
    const ResultFile& result = results[path] = known != m_results.end() && known->second.hash == hash
                                                   ? known->second
                                                   : ResultFile{hash, m_operation};
    const auto projects = byBase.find(BasePathOf(path));
    if (projects == byBase.end()) continue;
    for (const SavedFile* project : projects->second) {
      if (result.stamp < project->geometryStamp)
        throw Failure("a result file is older than the geometry it belongs to: " +
                      entry.path().filename().string());
    }
  }
  // Results no longer in the folder drop out of the record.
  m_results = std::move(results);
}

void Driver::Stamp(bool segments) {
  const std::string base = Document().GetBasePath();
  for (const auto& entry : std::filesystem::directory_iterator(m_editor.Folder())) {
    const std::filesystem::path& path = entry.path();
    // With segments true only the .lst file is restamped; otherwise only the other result files
    // are, even where their contents came out as before.
    if (!IsResultFile(path) || BasePathOf(path.string()) != base || (path.extension() == ".lst") != segments)
      continue;
    m_results[path.string()] = {Hash(ReadFile(path)), m_operation};
  }
}

void Driver::CheckResultFlags() const {
  for (const auto& project : m_editor.Projects()) {
    const FakeProjectDocument& document = *project->document;
    // A project that counts as segmented needs its .lst file beside the project.
    if (document.IsSegmented() && !FileExists(document.GetBasePath() + ".lst"))
      throw Failure("a project counts as segmented, but its segment file is gone: " + document.path);
  }
}

MonkeyResult Driver::Run() {
  MonkeyResult result;
  // The first project is new, with no footprint asked, and its model counts as shown.
  m_editor.NewProject(false);
  Remember();
  for (; result.operations < m_run.count; ++result.operations) {
    int pick = m_typist.Below(m_totalWeight);
    const Operation* operation = m_operations.data();
    // Subtracts weights until the pick fits one. For example, a pick of 400 passes tool (60) and
    // gesture (300), leaving 40, which is below key's 70, so the operation is key.
    for (; pick >= operation->weight; ++operation) pick -= operation->weight;
    // With no project open, File > New or Open is all there is.
    if (!m_editor.HasProject()) operation = &m_typist.Pick(m_opening);
    // Every message box asked during this operation gets the same answer, yes in 70% of
    // operations.
    m_editor.services.messages.answer = m_typist.Chance(0.7);
    m_step = std::to_string(result.operations) + " " + operation->name + ": ";
    m_operation = result.operations;
    try {
      operation->run();
      if (!m_typist.typed.empty()) Note("typed" + std::exchange(m_typist.typed, {}));
      Check();
    } catch (const std::exception& error) {
      std::ostringstream text;
      text << "seed " << m_run.seed << ", operation " << result.operations << ": "
           << (dynamic_cast<const Failure*>(&error) != nullptr ? "" : "exception: ") << error.what()
           << "\nafter:\n";
      for (const std::string& step : m_trace) text << "  " << step << "\n";
      text << "  " << m_step << "\n";
      result.failure = text.str();
      // The failing operation is counted too.
      ++result.operations;
      return result;
    }
    m_trace.push_back(m_step);
    // Keeps only the last kTraceLength steps for the report.
    if (m_trace.size() > kTraceLength) m_trace.pop_front();
  }
  return result;
}

}  // namespace

MonkeyResult RunMonkey(const MonkeyRun& run) {
  return Driver(run).Run();
}

}  // namespace quor::test
