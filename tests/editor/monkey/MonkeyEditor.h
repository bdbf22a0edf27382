// The editor without its windows, as the random-edit test drives it: open
// projects, each in one view core with its tools, and the main frame's one
// project tree, info bar, Layers window and status bar, wired as the main
// frame wires them. Every dialog answers from the test's random typist
// through the dialog's own checks, so a value reaches the document only when
// the real dialog would let it through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "BarTestDoubles.h"
#include "ComputeTestDoubles.h"
#include "DocumentTestDoubles.h"
#include "ToolTestView.h"
#include "editor/ui/bars/BarProject.h"
#include "editor/ui/bars/InfoBarLogic.h"
#include "editor/ui/bars/LayersWindowLogic.h"
#include "editor/ui/bars/ProjectTreeLogic.h"
#include "editor/ui/dialogs/CheckFailure.h"

namespace quor::test {

// Random choices and what a user types into a field.
class Typist {
 public:
  explicit Typist(std::uint64_t seed) : m_random(seed) {}

  int Below(int count) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(count)); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p; }
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(m_random);
  }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }
  // A number in a field: mostly ordinary, sometimes hostile (infinite, not a
  // number, overflowing after a unit conversion, no number at all).
  std::string Number(double low, double high);
  std::string Integer();
  std::string Name();
  std::string Type(std::string text);

  // What was typed since the driver last took it.
  std::string typed;

 private:
  std::mt19937_64 m_random;
};

class MonkeyEditor;
class MonkeyProject;

// The view's window: its tool calls reach its project's tools, its hints to
// the main frame reach the bars, and the Polygon and Conductor Index dialogs
// answer from the typist.
class MonkeyHost : public FakeViewHost {
 public:
  explicit MonkeyHost(MonkeyProject& project) : m_project(project) {}
  void CancelTool() override;
  void CancelToolForUndo() override;
  void CancelToolForChange() override;
  void DrawToolOverlay(DrawContext& dc) override;
  void ToolKeyDown(unsigned key, int repeat, unsigned flags) override;
  void SetSelectTool() override;
  int GetToolCommandId() const override;
  void BroadcastHint(const Hint& hint) override;
  // The main frame's one clipboard.
  const std::vector<ClipboardObject>& GetClipboard() const override;
  void SetClipboard(std::vector<ClipboardObject> objects) override;
  bool RunPolygonDialog(CConductorPolygon& polygon, double z, bool newPolygon) override;
  std::optional<int> AskConductorIndex(const std::string& text) override;

 private:
  MonkeyProject& m_project;
};

// The view as the bars see it; its commands run through `runCommand`.
class MonkeyBarView : public BarView {
 public:
  explicit MonkeyBarView(MonkeyProject& project) : m_project(project) {}
  ProjectDocument& GetProjectDocument() const override;
  double GetActiveZ() const override;
  void RunViewCommand(int id) override;
  void SetActiveLayer(double z) override;
  void ClearSelection() override;
  void AddToSelection(CShape& shape) override;
  void Repaint() override {}

 private:
  MonkeyProject& m_project;
};

// The main frame as the documents, the views and the bars reach it: it
// relays hints to its bars and shows the footprint, as the editor's does.
class MonkeyFrame : public MainFrameLink {
 public:
  explicit MonkeyFrame(MonkeyEditor& editor) : m_editor(editor) {}
  void BroadcastHint(const Hint& hint, const ProjectDocument& from) override;
  void SetStatusText(const std::string& text, const ProjectDocument& from) override;

  // The status bar's footprint pane.
  std::string statusText;

 private:
  MonkeyEditor& m_editor;
  BarProject m_shown;
};

// A document of the editor's: its hints to the views reach its own
// project's view only, the rest the editor's main frame.
class MonkeyDocument : public FakeProjectDocument {
 public:
  MonkeyDocument(FakeServices& services, MonkeyProject& project)
      : FakeProjectDocument(services), m_project(project) {}
  using ProjectDocument::CompleteChosenPath;

 protected:
  void UpdateProjectViews(const Hint& hint) override;
  DocumentServices& Services() const override;

 private:
  MonkeyProject& m_project;
};

// One open project: its document and its one view with its tools.
class MonkeyProject {
 public:
  explicit MonkeyProject(MonkeyEditor& editor);
  ~MonkeyProject();
  MonkeyProject(const MonkeyProject&) = delete;
  MonkeyProject& operator=(const MonkeyProject&) = delete;

  // The view, made once the document holds its project.
  void Show();
  // A call to the current tool as the window makes it: a refusal of the
  // document on the way is shown.
  void ToTool(const std::function<void(CTool& tool, ToolView& view)>& call);
  // What the project file holds of the project, in memory.
  std::vector<std::uint8_t> ProjectBytes() const;

  MonkeyEditor& editor;
  std::unique_ptr<MonkeyDocument> document;
  MonkeyHost host{*this};
  MonkeyBarView barView{*this};
  std::unique_ptr<ViewCore> core;
  std::unique_ptr<FakeToolView> toolView;
  std::unique_ptr<ViewTools> tools;
  // The button is down over the view, which holds the mouse; the driver sets it.
  bool mouseHeld = false;
  // Every model state since the project was made or read: what undo may
  // bring back; the driver keeps it.
  std::unordered_set<std::size_t> seen;
};

class MonkeyEditor {
 public:
  MonkeyEditor(Typist& typist, const std::filesystem::path& folder);
  ~MonkeyEditor();

  // File > New, with the footprint asked first or not; false when the
  // project limit refuses it or the footprint is cancelled.
  bool NewProject(bool footprintPrompt);
  // A project file opened, by File > Open or handed over by a second start;
  // a project already open is brought to the top instead. False (with the
  // reader's message) when it cannot be read.
  bool Open(const std::filesystem::path& path);
  // The project's tab brought to the top: the one on top goes to the back first.
  void Activate(MonkeyProject& project);
  // Ctrl+W: the project on top closes without a question, and the last tab
  // left comes to the top.
  void CloseActive();
  // File > Save: a project without a file takes `chosen` as Save As does.
  bool Save(const std::filesystem::path& chosen);
  // File > Save As with a name chosen in the file dialog; false when the
  // project was not saved.
  bool SaveAs(const std::filesystem::path& chosen);

  bool HasProject() const { return m_active != nullptr; }
  MonkeyProject& Active() const { return *m_active; }
  const std::vector<std::unique_ptr<MonkeyProject>>& Projects() const { return m_projects; }
  const std::filesystem::path& Folder() const { return m_folder; }
  // The messages shown since the last call.
  std::vector<std::string> TakeMessages();

  FakeProjectDocument& Document() const { return *m_active->document; }
  ViewCore& Core() const { return *m_active->core; }
  ViewTools& Tools() const { return *m_active->tools; }
  void ToTool(const std::function<void(CTool& tool, ToolView& view)>& call) { m_active->ToTool(call); }
  // A command as the view runs it: a refusal is shown.
  void Guarded(const std::function<void()>& command);

  Typist& typist;
  FakeServices services;
  // Subtract needs the build's computation library.
  FakeComputeWindows computeWindows;
  CSolverLibrary library{QUOR_BIN_DIR "/libTessmor.so"};
  ComputeServices compute;
  std::vector<ClipboardObject> clipboard;
  // The view commands the bars forward; the driver sets it.
  std::function<void(int id)> runCommand;
  // While a dialog is open, now and then a second start of the editor hands
  // over a project, which opens behind the dialog; the driver sets it.
  std::function<void()> whileDialogOpen;

  MonkeyFrame frame{*this};
  DocumentServices documentServices{services.messages, services.dialogs, frame, services.profile, &compute};
  FakeTree tree;
  ProjectTreeLogic treeLogic{tree, frame, services.messages};
  FakeInfoBarControls infoBar;
  InfoBarLogic infoLogic{infoBar};
  FakeLayersControls layersWindow;
  LayersWindowLogic layersLogic{layersWindow, services.messages};

 private:
  void InstallDialogs();
  // The project made or read is added as a tab on top; false when the limit refuses it.
  bool Add(std::unique_ptr<MonkeyProject> project);
  void Deactivate();
  // A document that could not be made or read goes; always false.
  bool Discard(const ProjectDocument& document);
  // A dialog as the user works it: edits and OK; a refused OK shows its
  // message and the user edits again, or at last gives up with Cancel.
  template <typename Values>
  bool WorkDialog(Values& values,
                  const std::type_identity_t<std::function<std::optional<CheckFailure>(Values&)>>& edit);

  std::filesystem::path m_folder;
  std::vector<std::unique_ptr<MonkeyProject>> m_projects;
  MonkeyProject* m_active = nullptr;
};

}  // namespace quor::test
