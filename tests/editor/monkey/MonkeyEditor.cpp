/*
 * Implements the windowless editor that the random-edit test drives, and the typist's field texts.
 * Each project owns a document, a view core and tools, and every call into the tools passes
 * through Guarded, so a TextError becomes a shown message. The frame relays hints to the Layers,
 * tree and info bars only when its BarProject admits them, and it keeps the footprint status text.
 * Every dialog is answered in InstallDialogs or in MonkeyHost from random typist input, and each
 * answer goes through the dialog's own accept functions, which may refuse it.
 */
#include "MonkeyEditor.h"

#include <charconv>
#include <utility>

#include "DocumentBuilders.h"
#include "GridTestHarness.h"
#include "editor/document/ResultFiles.h"
#include "editor/document/SettingsProfile.h"
#include "editor/document/SettingsRecord.h"
#include "editor/grid/GridMessages.h"
#include "editor/model/CStructure.h"
#include "editor/model/QlxProjectFile.h"
#include "editor/ui/dialogs/ConductorIndexValue.h"
#include "editor/ui/dialogs/DialogNumbers.h"
#include "editor/ui/dialogs/LayerPropertiesValues.h"
#include "editor/ui/dialogs/ProjectValues.h"
#include "editor/ui/dialogs/SettingsPages.h"
#include "editor/ui/dialogs/ViaValues.h"
#include "editor/ui/polygondialog/PolygonDialogCore.h"
#include "platform/error/TextError.h"

namespace quor::test {

namespace {

// A dialog gives up after this many refused OKs and is cancelled.
constexpr int kTries = 3;

// Number types one of these texts about 6% of the time: infinities, not-a-number, values past
// double range, denormals, blanks, hex, a comma decimal and no number at all.
const std::vector<std::string> kHostileNumbers = {"inf",   "-inf",   "nan",         "1e400", "-1e400",
                                                  "1e308", "-1e308", "1e307",       "abc",   "",
                                                  " ",     "1e-320", "99999999999", "0x10",  "1,5"};
// Number types one of these only after the hostile check fails, so about 0.94 × 0.08 ≈ 7.5% of the
// time.
const std::vector<std::string> kEdgeNumbers = {"0", "-0", "1", "-1", "0.001"};

// Wraps a text as the EditedText that the dialog lambdas store into a field, with its second
// member set to true.
EditedText Typed(std::string text) {
  return {std::move(text), true};
}

}  // namespace

// Each typed text is appended in quotes after a space, so typing 12 and then abc leaves ` "12"
// "abc"` in typed. The text itself is returned unchanged so that callers can pass it straight on.
std::string Typist::Type(std::string text) {
  typed += " \"" + text + "\"";
  return text;
}

// The ordinary case is a uniform value in [low, high) printed in general format. For example,
// 12.3456 at 3 digits prints as "12.3".
std::string Typist::Number(double low, double high) {
  if (Chance(0.06)) return Type(Pick(kHostileNumbers));
  if (Chance(0.08)) return Type(Pick(kEdgeNumbers));
  char text[64];
  // Gives 1 to 7 significant digits; the 64-byte buffer is more than enough for that precision.
  const int digits = 1 + Below(7);
  const auto end =
      std::to_chars(text, text + sizeof text, Between(low, high), std::chars_format::general, digits).ptr;
  return Type(std::string(text, end));
}

// About 10% of the time this types a hostile text: a negative value, the int limits, an
// overflowing value, a non-number or an empty text. Otherwise it types a digit from 0 to 5.
std::string Typist::Integer() {
  static const std::vector<std::string> hostileIntegers = {"-1",          "99999999999", "2147483647",
                                                           "-2147483648", "abc",         ""};
  if (Chance(0.1)) return Type(Pick(hostileIntegers));
  return Type(std::to_string(Below(6)));
}

// Picks from fixed names: empty, ordinary, escaped-byte, a 60-character name and one padded with
// blanks.
std::string Typist::Name() {
  static const std::vector<std::string> names = {
      "", "Top", "FR-4", "Layer x", "\xCE\xA9 \xC3\xBC", std::string(60, 'n'), "  spaced  "};
  return Type(Pick(names));
}

// Goes through ToTool, so a refusal raised while cancelling is shown and not thrown.
void MonkeyHost::CancelTool() {
  m_project.ToTool([](CTool& tool, ToolView& view) { tool.Cancel(view); });
}

// Cancels through ViewTools rather than through the current tool.
void MonkeyHost::CancelToolForUndo() {
  m_project.ToTool([this](CTool&, ToolView& view) { m_project.tools->CancelForUndo(view); });
}

// Passes the driver's mouseHeld flag so the cancel knows whether the button is still down.
void MonkeyHost::CancelToolForChange() {
  m_project.ToTool(
      [this](CTool&, ToolView& view) { m_project.tools->CancelForChange(view, m_project.mouseHeld); });
}

// Not guarded: a TextError thrown while drawing the overlay reaches the caller.
void MonkeyHost::DrawToolOverlay(DrawContext& dc) {
  m_project.tools->GetTool().DrawOverlay(*m_project.toolView, dc);
}

void MonkeyHost::ToolKeyDown(unsigned key, int repeat, unsigned flags) {
  m_project.ToTool(
      [&](CTool& tool, ToolView& view) { tool.OnKeyDown(view, key, static_cast<unsigned>(repeat), flags); });
}

void MonkeyHost::SetSelectTool() {
  m_project.ToTool(
      [this](CTool&, ToolView& view) { m_project.tools->SetTool(view, m_project.tools->Select()); });
}

int MonkeyHost::GetToolCommandId() const {
  return m_project.tools->GetTool().GetCommandId();
}

// The base host records the hint first. Then the frame passes it on to the bars, subject to its
// own filter.
void MonkeyHost::BroadcastHint(const Hint& hint) {
  FakeViewHost::BroadcastHint(hint);
  m_project.editor.frame.BroadcastHint(hint, *m_project.document);
}

const std::vector<ClipboardObject>& MonkeyHost::GetClipboard() const {
  return m_project.editor.clipboard;
}

void MonkeyHost::SetClipboard(std::vector<ClipboardObject> objects) {
  m_project.editor.clipboard = std::move(objects);
}

// Drives the polygon dialog core over a test grid: zero to eight random edits, then up to kTries
// OK attempts. It returns true only when Ok returns no refusal; otherwise it cancels and returns
// false.
bool MonkeyHost::RunPolygonDialog(CConductorPolygon& polygon, double z, bool newPolygon) {
  Typist& typist = m_project.editor.typist;
  ProjectDocument& document = *m_project.document;
  grid::test::GridHarness grid;
  PolygonDialogCore dialog(
      document, polygon, z, newPolygon,
      [&grid](win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
        return grid.Send(message, wParam, lParam);
      },
      PolygonDialogCore::ViewHooks{});
  dialog.Init(330);
  grid.Focus();
  // The grid's notifications reach the dialog as its window passes them on; a
  // refused cell is shown and gets the cursor once the key is done with.
  auto relay = [&] {
    // std::exchange takes the pending notifications all at once, so notifications raised while
    // handling them wait for the next relay. The last refused cell wins.
    std::optional<PolygonDialogCore::NodeCell> refused;
    for (const grid::test::Notification& note : std::exchange(grid.notifications, {})) {
      const auto cell = dialog.OnGridNotify(note.code, win::LOWORD(note.lParam), win::HIWORD(note.lParam));
      if (cell) refused = cell;
    }
    return refused;
  };
  // Moves the cursor to the refused cell and relays the move before showing the message, in the
  // order the window follows.
  auto refuse = [&](const PolygonDialogCore::NodeCell& cell) {
    grid.Send(grid::GRM_MOVECURSOR, static_cast<win::WPARAM>(cell.row), cell.column);
    relay();
    ShowMessage(kEnterNumberText);
  };
  double length = 0.0;
  double width = 0.0;
  document.GetFootprintSize(length, width);
  // Typed coordinates range from -10% to 110% of the larger footprint side. For example, an extent
  // of 50 gives values in [-5, 55).
  const double extent = document.ToDisplayUnits(std::max(length, width));
  // Typed into the cell under the cursor and ended with Enter, or now and
  // then with Esc; an empty text is a Backspace over the cell.
  auto typeCell = [&] {
    const std::string text = typist.Number(-0.1 * extent, 1.1 * extent);
    // An empty text, which is one of the hostile numbers, is typed as a Backspace instead.
    if (text.empty()) {
      grid.Key(win::VK_BACK, 8);
    } else {
      grid.Type(text);
    }
    // The edit ends with Enter 95% of the time and with Esc otherwise.
    if (typist.Chance(0.95)) {
      grid.Key(win::VK_RETURN, 13);
    } else {
      grid.Key(win::VK_ESCAPE, 27);
    }
    if (const auto cell = relay()) refuse(*cell);
  };
  // Drains the notifications from Init and Focus before another project may be opened behind the
  // dialog.
  relay();
  if (m_project.editor.whileDialogOpen) m_project.editor.whileDialogOpen();
  for (int edits = typist.Below(9); edits > 0; --edits) {
    const int rows = dialog.GetNodeRows();
    // Rows run from 1 up to two past the node rows, capped by the grid. With 3 node rows and a
    // large grid, Below(5) gives rows 1 to 5, so empty rows are typed into too.
    const int row = 1 + typist.Below(std::min(rows + 2, PolygonDialogCore::kGridRows - 1));
    // Cases 0 and 1 (half the time) type into column 1 or 2. Case 2 inserts or deletes a node.
    // Case 3 toggles Closed when it is enabled.
    switch (typist.Below(4)) {
      case 0:
      case 1:
        grid.Send(grid::GRM_MOVECURSOR, static_cast<win::WPARAM>(row), 1 + typist.Below(2));
        typeCell();
        break;
      case 2:
        grid.Send(grid::GRM_MOVECURSOR, static_cast<win::WPARAM>(row), 1);
        relay();
        // Insert and delete are tried only when the cursor is on a node row.
        if (dialog.IsCursorOnNode()) typist.Chance(0.5) ? dialog.InsertBefore() : dialog.DeleteNode();
        break;
      default:
        if (dialog.IsClosedEnabled()) dialog.SetClosed(!dialog.IsClosedChecked());
        break;
    }
  }
  // OK as the window checks it: the index, every node cell, then the layer.
  for (int tries = 0; tries < kTries && dialog.IsOkEnabled() && typist.Chance(0.9); ++tries) {
    int index = 0;
    // The index field is checked first; if it is refused, its message is shown and the grid is
    // left alone.
    if (const auto failure = ExchangeConductorIndex(typist.Integer(), 0, index)) {
      ShowMessage(failure->text);
      continue;
    }
    // A node cell that cannot be read gets the cursor and a fresh text before the next try.
    if (const auto cell = dialog.FindUnreadableNode()) {
      refuse(*cell);
      typeCell();
      continue;
    }
    std::optional<double> layerZ;
    const auto& layers = document.GetModel().GetLayers();
    // 5% of the time no layer is chosen, and Ok gets an empty layerZ.
    if (typist.Chance(0.95)) {
      auto layer = layers.begin();
      std::advance(layer, typist.Below(static_cast<int>(layers.size())));
      layerZ = (*layer)->GetZ();
    }
    const std::optional<std::string> refusal = dialog.Ok(index, layerZ);
    if (!refusal) return true;
    ShowMessage(*refusal);
  }
  dialog.Cancel();
  return false;
}

// Ignores the prompt text. It uses up to kTries tries, each taken with 90% chance, and a failure
// with empty text shows nothing.
std::optional<int> MonkeyHost::AskConductorIndex(const std::string&) {
  Typist& typist = m_project.editor.typist;
  for (int tries = 0; tries < kTries && typist.Chance(0.9); ++tries) {
    int index = 0;
    const std::optional<CheckFailure> failure = AcceptConductorIndex(typist.Integer(), index);
    if (!failure) return index;
    if (!failure->text.empty()) ShowMessage(failure->text);
  }
  return std::nullopt;
}

ProjectDocument& MonkeyBarView::GetProjectDocument() const {
  return *m_project.document;
}

double MonkeyBarView::GetActiveZ() const {
  return m_project.core->GetActiveZ();
}

// Runs through the driver's runCommand hook, not through the core directly.
void MonkeyBarView::RunViewCommand(int id) {
  m_project.editor.runCommand(id);
}

void MonkeyBarView::SetActiveLayer(double z) {
  m_project.core->SetActiveLayer(z);
}

void MonkeyBarView::ClearSelection() {
  m_project.core->ClearSelection();
}

void MonkeyBarView::AddToSelection(CShape& shape) {
  m_project.core->AddToSelection(shape);
}

// Only this project's own view is updated, and only once Show has made its core; hints sent
// earlier are dropped.
void MonkeyDocument::UpdateProjectViews(const Hint& hint) {
  if (m_project.core != nullptr) m_project.core->OnUpdate(hint);
}

DocumentServices& MonkeyDocument::Services() const {
  return m_project.editor.documentServices;
}

// The document is made at once. The view and tools wait for Show, after the document holds a
// project.
MonkeyProject::MonkeyProject(MonkeyEditor& owner)
    : editor(owner), document(std::make_unique<MonkeyDocument>(owner.services, *this)) {}

// Resets in the reverse of Show's order, so the tool view goes before the core it wraps and the
// core goes before the document.
MonkeyProject::~MonkeyProject() {
  tools.reset();
  toolView.reset();
  core.reset();
  document.reset();
}

void MonkeyProject::Show() {
  // Gives the core a fixed client size of 840 × 640.
  core = std::make_unique<ViewCore>(host, editor.services.profile);
  core->SetClientSize({840, 640});
  core->OnInitialUpdate(*document);
  toolView = std::make_unique<FakeToolView>(*core);
  tools = std::make_unique<ViewTools>();
  // The document's hook cancels a held gesture, reading mouseHeld at the time of the call and not
  // when the hook is installed.
  document->cancelHeldGestures = [this] {
    editor.Guarded([this] { tools->CancelHeldGesture(*toolView, mouseHeld); });
  };
}

void MonkeyProject::ToTool(const std::function<void(CTool& tool, ToolView& view)>& call) {
  editor.Guarded([&] { tools->Run(*toolView, call); });
}

// Serializes the settings and model to bytes in memory without writing a file.
std::vector<std::uint8_t> MonkeyProject::ProjectBytes() const {
  return StoreQlxProject(document->GetSettings(), document->GetModel());
}

// The computation services get the library, the fake windows, the build's bin folder and a lock
// file in the test folder. The dialogs are installed once and serve every project.
MonkeyEditor::MonkeyEditor(Typist& random, const std::filesystem::path& folder)
    : typist(random),
      compute{library, computeWindows, QUOR_BIN_DIR "/", folder / "QUORView.lck"},
      m_folder(folder) {
  InstallDialogs();
}

MonkeyEditor::~MonkeyEditor() {
  while (HasProject()) CloseActive();
}

void MonkeyFrame::BroadcastHint(const Hint& hint, const ProjectDocument& from) {
  // m_shown decides which hints reach the bars at all.
  if (!m_shown.Admits(hint, from)) return;
  // In the main frame's order of its bars.
  m_editor.layersLogic.OnHint(hint);
  m_editor.treeLogic.OnHint(hint);
  m_editor.infoLogic.OnHint(hint);
  // On activation the footprint pane takes the document's text; on deactivation it is blanked.
  if (hint == UpdateHint::HintViewActivated) statusText = from.FootprintStatusText();
  if (hint == UpdateHint::HintViewDeactivated) statusText.clear();
}

void MonkeyFrame::SetStatusText(const std::string& text, const ProjectDocument& from) {
  // A document that the frame does not show cannot change the pane.
  if (m_shown.Shows(from)) statusText = text;
}

// The view is deactivated before the hint goes out, and m_active is cleared last so the hint still
// reaches the old document.
void MonkeyEditor::Deactivate() {
  if (m_active == nullptr) return;
  m_active->core->OnActivateView(false);
  frame.BroadcastHint(UpdateHint::HintViewDeactivated, *m_active->document);
  m_active = nullptr;
}

void MonkeyEditor::Activate(MonkeyProject& project) {
  // Activating the project already on top sends no hints. Otherwise the bars see the old project
  // deactivated before the new one is activated.
  if (m_active == &project) return;
  Deactivate();
  m_active = &project;
  project.core->OnActivateView(true);
  frame.BroadcastHint(Hint::ViewActivated(&project.barView), *project.document);
}

bool MonkeyEditor::Add(std::unique_ptr<MonkeyProject> project) {
  // The view must exist before Activate calls into its core.
  project->Show();
  m_projects.push_back(std::move(project));
  Activate(*m_projects.back());
  return true;
}

void MonkeyEditor::CloseActive() {
  if (m_active == nullptr) return;
  // The iterator is found before Deactivate clears m_active.
  const auto closing = std::find_if(m_projects.begin(), m_projects.end(),
                                    [this](const auto& project) { return project.get() == m_active; });
  Deactivate();
  // The document's close clears the footprint pane.
  frame.SetStatusText("", *(*closing)->document);
  // Erasing destroys the project, its view and its document.
  m_projects.erase(closing);
  if (!m_projects.empty()) Activate(*m_projects.back());
}

// Only TextError is caught; any other exception propagates to the caller.
void MonkeyEditor::Guarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const TextError& error) {
    services.messages.ShowMessage(error.Text());
  }
}

bool MonkeyEditor::NewProject(bool footprintPrompt) {
  // The footprint-prompt choice is written to the profile before the document is made.
  services.profile.WriteProfileInt(kSettingsSection, "FootprintPromptOnStartup", footprintPrompt ? 1 : 0);
  auto project = std::make_unique<MonkeyProject>(*this);
  MonkeyDocument& document = *project->document;
  double length = 0.0;
  double width = 0.0;
  // The project limit is checked before the footprint is asked for. Either failure discards the
  // unadded project, which is freed when this function returns.
  if (document.RefuseBeyondProjectLimit() || !document.PrepareNewProject(length, width))
    return Discard(document);
  document.InitNewProject(length, width);
  return Add(std::move(project));
}

bool MonkeyEditor::Open(const std::filesystem::path& path) {
  // A file already open is activated and not read again; documents without a path are never
  // matched.
  for (const auto& open : m_projects) {
    if (!open->document->path.empty() && IsSameFile(open->document->path, path.string())) {
      Activate(*open);
      return true;
    }
  }
  auto project = std::make_unique<MonkeyProject>(*this);
  MonkeyDocument& document = *project->document;
  if (document.RefuseBeyondProjectLimit()) return Discard(document);
  try {
    document.LoadProjectFile(path.string());
  } catch (const std::runtime_error& error) {  // TextError and ArchiveException
    services.messages.ShowMessage(error.what());
    return Discard(document);
  }
  // The path is set before AfterOpen, which also receives it.
  document.path = path.string();
  document.AfterOpen(path.string());
  return Add(std::move(project));
}

bool MonkeyEditor::Discard(const ProjectDocument& document) {
  // The framework closes the document it could not make or read, and the
  // document's close clears the footprint pane.
  frame.SetStatusText("", document);
  return false;
}

bool MonkeyEditor::Save(const std::filesystem::path& chosen) {
  // A project without a path takes chosen exactly as SaveAs would.
  if (Document().path.empty()) return SaveAs(chosen);
  try {
    return Document().SaveProject();
  } catch (const std::runtime_error& error) {  // as the document's save shows them
    services.messages.ShowMessage(error.what());
    return false;
  }
}

// Requires an active project. Succeeds only after the file is written; then it takes the new path
// and clears modified.
bool MonkeyEditor::SaveAs(const std::filesystem::path& chosen) {
  MonkeyDocument& document = *m_active->document;
  const std::optional<std::string> path =
      document.CompleteChosenPath(chosen.string(), ".qlx", ProjectFilePath);
  // No path means the chosen name was not completed, and nothing is saved.
  if (!path) return false;
  for (const auto& open : m_projects) {
    // Refuses a path that another open project already has.
    if (open.get() != m_active && !open->document->path.empty() && IsSameFile(open->document->path, *path)) {
      services.messages.ShowMessage(*path + " is open in another window. Close it first.");
      return false;
    }
  }
  try {
    document.SaveProjectFile(*path);
  } catch (const std::runtime_error& error) {
    services.messages.ShowMessage(error.what());
    return false;
  }
  document.path = *path;
  document.modified = false;
  return true;
}

std::vector<std::string> MonkeyEditor::TakeMessages() {
  std::vector<std::string> shown;
  // Swapping empties the shown list, so each message is returned once.
  shown.swap(services.messages.shown);
  return shown;
}

// Each try edits a copy, so a refused try leaves values as they were, and every try starts from
// the original. A try goes ahead with 92% chance, at most kTries times.
template <typename Values>
bool MonkeyEditor::WorkDialog(
    Values& values, const std::type_identity_t<std::function<std::optional<CheckFailure>(Values&)>>& edit) {
  if (whileDialogOpen) whileDialogOpen();
  for (int tries = 0; tries < kTries && typist.Chance(0.92); ++tries) {
    Values edited = values;
    const std::optional<CheckFailure> failure = edit(edited);
    if (!failure) {
      values = edited;
      return true;
    }
    if (!failure->text.empty()) services.messages.ShowMessage(failure->text);
  }
  return false;
}

void MonkeyEditor::InstallDialogs() {
  ScriptedDialogs& dialogs = services.dialogs;
  // Reads the active document each call, so it follows whichever project is on top when the dialog
  // runs.
  auto extent = [this] {
    double length = 0.0;
    double width = 0.0;
    Document().GetFootprintSize(length, width);
    return Document().ToDisplayUnits(std::max(length, width));
  };
  dialogs.layer = [this, extent](LayerDialogValues& values) {
    return WorkDialog(values, [&](LayerDialogValues& edited) {
      LayerDialogTexts texts = ShowLayerValues(edited);
      if (typist.Chance(0.3)) edited.name = typist.Name();
      // Height, permittivity and unit are edited only on layers other than the bottom one. Height
      // ranges from -1% to 50% of the extent.
      if (!IsBottomLayer(values)) {
        if (typist.Chance(0.6)) texts.height = Typed(typist.Number(-0.01 * extent(), 0.5 * extent()));
        if (typist.Chance(0.3)) texts.er = Typed(typist.Number(-1.0, 12.0));
        if (typist.Chance(0.1)) edited.unitIndex = typist.Below(4);
      }
      edited.visible = typist.Chance(0.9);
      edited.locked = typist.Chance(0.1);
      return AcceptLayerValues(edited, texts);
    });
  };
  dialogs.via = [this, extent](ViaDialogValues& values) {
    const auto& layers = values.structure->GetLayers();
    // 3% of the time no layer is chosen, so the dialog's check sees a missing layer.
    auto anyLayer = [&]() -> CLayer* {
      if (typist.Chance(0.03)) return nullptr;
      auto layer = layers.begin();
      std::advance(layer, typist.Below(static_cast<int>(layers.size())));
      return layer->get();
    };
    return WorkDialog(values, [&](ViaDialogValues& edited) {
      ViaDialogTexts texts = ShowViaValues(edited);
      // A new via always gets typed position, radius and layers; an existing one only sometimes.
      if (values.newVia || typist.Chance(0.5)) {
        texts.x = Typed(typist.Number(-0.05 * extent(), 1.05 * extent()));
        texts.y = Typed(typist.Number(-0.05 * extent(), 1.05 * extent()));
      }
      if (values.newVia || typist.Chance(0.3)) texts.radius = Typed(typist.Number(-1.0, 0.05 * extent()));
      if (values.newVia || typist.Chance(0.3)) {
        edited.top = anyLayer();
        edited.bottom = anyLayer();
      }
      edited.solid = typist.Chance(0.5);
      return AcceptViaValues(edited, texts);
    });
  };
  dialogs.project = [this](ProjectDialogValues& values) {
    return WorkDialog(values, [&](ProjectDialogValues& edited) {
      ProjectDialogTexts texts = ShowProjectValues(edited);
      // Each side changes with 70% chance, to between 30% and 150% of its current size.
      if (typist.Chance(0.7)) texts.length = Typed(typist.Number(0.3 * values.length, 1.5 * values.length));
      if (typist.Chance(0.7)) texts.width = Typed(typist.Number(0.3 * values.width, 1.5 * values.width));
      return AcceptProjectValues(edited, texts);
    });
  };
  dialogs.metallization = [this](MetallizationDialogValues& values) {
    // Each side is an even coin; OK follows 80% of the time, Cancel otherwise.
    for (bool* side : {&values.top, &values.left, &values.bottom, &values.right}) *side = typist.Chance(0.5);
    return typist.Chance(0.8);
  };
  dialogs.settings = [this](SettingsRecord& record) {
    if (whileDialogOpen) whileDialogOpen();
    SettingsPages pages = FillSettingsPages(record);
    if (typist.Chance(0.3)) pages.units.lengthUnit = typist.Below(4);
    // The editor page's unit always follows the units page, whether it changed or not.
    pages.editor.lengthUnit = pages.units.lengthUnit;
    if (typist.Chance(0.2))
      ChangeFrequencyUnit(pages.frequencies, pages.units.frequencyUnit = typist.Below(3));
    EditorPageTexts editor = ShowEditor(pages.editor);
    if (typist.Chance(0.7)) editor.spacing = Typed(typist.Number(0.0, 200.0));
    FrequenciesPageTexts frequencies = ShowFrequencies(pages.frequencies);
    if (typist.Chance(0.2)) frequencies.start = Typed(typist.Number(0.0, 10.0));
    if (typist.Chance(0.2)) frequencies.stop = Typed(typist.Number(0.0, 20.0));
    if (typist.Chance(0.2)) frequencies.steps = Typed(typist.Integer());
    SegmentationPageTexts segmentation = ShowSegmentation(pages.segmentation);
    if (typist.Chance(0.2)) segmentation.resolution = Typed(typist.Number(0.0, 5.0));
    if (typist.Chance(0.2)) segmentation.refine = Typed(typist.Number(0.0, 5.0));
    if (typist.Chance(0.2)) segmentation.viaSegments = Typed(typist.Integer());
    // The pages are left in turn; the first refusal keeps the sheet open, and the user cancels.
    std::optional<CheckFailure> failure = LeaveEditorPage(pages.editor, editor);
    if (!failure) failure = LeaveFrequenciesPage(pages.frequencies, frequencies);
    if (!failure) failure = LeaveSegmentationPage(pages.segmentation, segmentation, services.messages);
    if (failure) {
      if (!failure->text.empty()) services.messages.ShowMessage(failure->text);
      return false;
    }
    // The record changes only when all three pages have been left without refusal.
    CopySettingsPages(pages, record);
    return true;
  };
}

}  // namespace quor::test
