/*
 * Joins the toolkit-free ProjectDocument to wx's document/view framework. The event table sends
 * menu commands and UI updates to handlers that forward to ProjectDocument; the stage commands run
 * with "Busy" in the status bar, and the editing commands show a TextError refusal as a message.
 * Open and save pass through the framework's steps into LoadProjectFile and SaveProjectFile, which
 * turn runtime errors into messages. The editor's services come from the creating template, and
 * the modified flag, view updates and project path that ProjectDocument asks for map onto
 * wxDocument's own.
 */
#include "editor/document/CCrtanjeDoc.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <cassert>
#include <optional>
#include <stdexcept>

#include "editor/document/CCrtanjeDocTemplate.h"
#include "editor/document/DocumentCommands.h"
#include "editor/document/DocumentServices.h"
#include "editor/document/EditingView.h"
#include "editor/document/MainFrameLink.h"
#include "editor/document/OpenInAnotherWindow.h"
#include "editor/document/UpdateHintObject.h"
#include "editor/model/QlxProjectFile.h"
#include "platform/archive/ArchiveException.h"
#include "platform/error/TextError.h"

namespace quor {

// The framework creates documents through this class info, which needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CCrtanjeDoc, wxDocument);

// clang-format off
wxBEGIN_EVENT_TABLE(CCrtanjeDoc, wxDocument)
  EVT_MENU(kIdEditMetallization, CCrtanjeDoc::EditMetallization)
  EVT_MENU(kIdSettings, CCrtanjeDoc::OnSettings)
  EVT_MENU(kIdCheck, CCrtanjeDoc::OnCheck)
  EVT_UPDATE_UI(kIdCheck, CCrtanjeDoc::OnUpdateCompute)
  EVT_MENU(kIdSegment, CCrtanjeDoc::OnSegment)
  EVT_UPDATE_UI(kIdSegment, CCrtanjeDoc::OnUpdateCompute)
  EVT_MENU(kIdRun, CCrtanjeDoc::OnRun)
  EVT_UPDATE_UI(kIdRun, CCrtanjeDoc::OnUpdateRun)
  EVT_MENU(kIdAutoRun, CCrtanjeDoc::OnAutoRun)
  EVT_UPDATE_UI(kIdAutoRun, CCrtanjeDoc::OnUpdateCompute)
  EVT_MENU(kId3DView, CCrtanjeDoc::On3DView)
  EVT_UPDATE_UI(kId3DView, CCrtanjeDoc::OnUpdateRun)
  EVT_MENU(kIdCParameters, CCrtanjeDoc::OnCParameters)
  EVT_UPDATE_UI(kIdCParameters, CCrtanjeDoc::OnUpdateResultCommands)
  EVT_MENU(kIdCkt, CCrtanjeDoc::OnCkt)
  EVT_UPDATE_UI(kIdCkt, CCrtanjeDoc::OnUpdateResultCommands)
  EVT_MENU(kIdYParameters, CCrtanjeDoc::OnYParameters)
  EVT_UPDATE_UI(kIdYParameters, CCrtanjeDoc::OnUpdateResultCommands)
  EVT_MENU(kIdListResults, CCrtanjeDoc::ListResults)
  EVT_UPDATE_UI(kIdListResults, CCrtanjeDoc::OnUpdateResultCommands)
  EVT_MENU(kIdExport, CCrtanjeDoc::OnExport)
  EVT_UPDATE_UI(kIdUndo, CCrtanjeDoc::OnUpdateUndo)
  EVT_MENU(kIdRedo, CCrtanjeDoc::Redo)
  EVT_UPDATE_UI(kIdRedo, CCrtanjeDoc::OnUpdateRedo)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
  // ProjectDocument takes UTF-8 std::string paths, so every wxString crosses over here.
  std::string ToUtf8(const wxString& text) {
    return std::string(text.utf8_str());
  }

  // The main frame's message text says "Busy" while a stage runs, "Ready" after.
  class BusyMessage {
   public:
    // The destructor restores "Ready" even when the stage throws.
    BusyMessage() { Show("Busy"); }
    ~BusyMessage() { Show("Ready"); }
    BusyMessage(const BusyMessage&) = delete;
    BusyMessage& operator=(const BusyMessage&) = delete;

   private:
    static void Show(const char* text) {
      // With no app, a top window that is no frame, or no status bar, nothing is shown.
      auto* frame = wxTheApp != nullptr ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr;
      if (frame != nullptr && frame->GetStatusBar() != nullptr) frame->SetStatusText(text);
    }
  };

}  // namespace

// ProjectDocument's constructor has already counted this document when the limit is checked.
CCrtanjeDoc::CCrtanjeDoc() = default;

CCrtanjeDoc::~CCrtanjeDoc() = default;

// The assert states that every CCrtanjeDoc is made by a CCrtanjeDocTemplate, which holds the
// services.
DocumentServices& CCrtanjeDoc::Services() const {
  auto* projects = dynamic_cast<CCrtanjeDocTemplate*>(GetDocumentTemplate());
  assert(projects && "project documents are made by the project template");
  return projects->GetServices();
}

// A cancelled footprint dialog returns before the framework's own new-document step; the model is
// filled only once that step succeeds.
bool CCrtanjeDoc::OnNewDocument() {
  if (RefuseBeyondProjectLimit()) return false;
  double length = 0.0;
  double width = 0.0;
  if (!PrepareNewProject(length, width)) return false;
  if (!wxDocument::OnNewDocument()) return false;
  InitNewProject(length, width);
  return true;
}

// The base call reaches DoOpenDocument; AfterOpen then sets the result flags and the job's
// conductor count from the loaded file.
bool CCrtanjeDoc::OnOpenDocument(const wxString& path) {
  if (RefuseBeyondProjectLimit()) return false;
  if (!wxDocument::OnOpenDocument(path)) return false;
  AfterOpen(ToUtf8(path));
  return true;
}

// A project never saved reaches SaveAs through wxDocument::Save.
bool CCrtanjeDoc::Save() {
  // A file opened under another name is saved under a project file's name.
  if (GetDocumentSaved() && !IsProjectFileName(ToUtf8(GetFilename()))) return SaveAs();
  return wxDocument::Save();
}

// The dialog opens in the current file's folder, or the manager's last folder for a new project.
bool CCrtanjeDoc::SaveAs() {
  wxDocTemplate* docTemplate = GetDocumentTemplate();
  if (docTemplate == nullptr) return false;
  const wxFileName current(GetFilename());
  const wxString directory =
      current.GetPath().empty() ? GetDocumentManager()->GetLastDirectory() : current.GetPath();
  const wxString filter = docTemplate->GetDescription() + " (" + docTemplate->GetFileFilter() + ")|" +
                          docTemplate->GetFileFilter();
  wxFileDialog dialog(GetDocumentWindow(), _("Save As"), directory, current.GetFullName(), filter,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return false;
  // The completion is empty when the user keeps an existing file, and nothing is saved then.
  const std::optional<std::string> path = CompleteChosenPath(
      ToUtf8(dialog.GetPath()), "." + ToUtf8(docTemplate->GetDefaultExtension()), ProjectFilePath);
  if (!path) return false;
  // The test uses the completed path, the one that would actually be written.
  if (RefuseIfOpenInAnotherWindow(*GetDocumentManager(), *path, this, Services().messages)) return false;
  if (!OnSaveDocument(wxString::FromUTF8(*path))) return false;
  // The title is the bare file name, such as "board.qlx" for "dir/board.qlx".
  SetTitle(wxFileName(wxString::FromUTF8(*path)).GetFullName());
  // The views (and through them the main frame's title) learn the new name.
  SetFilename(wxString::FromUTF8(*path), true);
  GetDocumentManager()->AddFileToHistory(wxString::FromUTF8(*path));
  return true;
}

// The frame gets an empty status text for this project before it closes.
bool CCrtanjeDoc::OnCloseDocument() {
  Services().frame.SetStatusText("", *this);
  // The viewer and the text windows of this project end with it.
  TerminatePrograms();
  return wxDocument::OnCloseDocument();
}

// A dismissed box gives neither wxYES nor wxNO and counts as Cancel.
CCrtanjeDoc::SaveAnswer CCrtanjeDoc::AskToSaveChanges() const {
  const int answer = wxMessageBox(
      wxString::Format(_("Do you want to save changes to %s?"), GetUserReadableName()),
      wxTheApp->GetAppDisplayName(), wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE, GetDocumentWindow());
  if (answer == wxYES) return SaveAnswer::Save;
  return answer == wxNO ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

// Returning Save's result means a save that fails or is cancelled stops the close; Discard clears
// the flag so nothing asks again.
bool CCrtanjeDoc::OnSaveModified() {
  if (!IsModified()) return true;
  switch (AskToSaveChanges()) {
    case SaveAnswer::Save:
      return Save();
    case SaveAnswer::Discard:
      Modify(false);
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

// Returning false tells the framework the open failed, after the reason is shown.
bool CCrtanjeDoc::DoOpenDocument(const wxString& path) {
  try {
    LoadProjectFile(ToUtf8(path));
  } catch (const std::runtime_error& e) {  // TextError and ArchiveException
    ShowMessage(e.what());
    return false;
  }
  return true;
}

bool CCrtanjeDoc::DoSaveDocument(const wxString& path) {
  try {
    SaveProjectFile(ToUtf8(path));
  } catch (const std::runtime_error& e) {  // ArchiveException, and TextError for a value no file holds
    ShowMessage(e.what());
    return false;
  }
  return true;
}

void CCrtanjeDoc::SetProjectModified(bool modified) {
  Modify(modified);
}

bool CCrtanjeDoc::IsProjectModified() const {
  return IsModified();
}

// The hint is wrapped as a wxObject; a null sender updates every view.
void CCrtanjeDoc::UpdateProjectViews(const Hint& hint) {
  UpdateHintObject object(hint);
  UpdateAllViews(nullptr, &object);
}

// Only editing views hold gestures; other views are skipped.
void CCrtanjeDoc::CancelHeldGestures() {
  for (wxView* view : GetViewsVector()) {
    if (auto* editing = dynamic_cast<EditingView*>(view)) editing->CancelHeldGesture();
  }
}

// An empty path makes SaveProjectFile treat the save as a new file and delete results found at the
// target.
std::string CCrtanjeDoc::GetProjectPath() const {
  // A new project carries a made-up name until it is first saved.
  return GetDocumentSaved() ? ToUtf8(GetFilename()) : std::string();
}

bool CCrtanjeDoc::SaveProject() {
  return Save();
}

// The sender is left out, since it has already shown its own change.
void CCrtanjeDoc::SetModifiedAndUpdate(wxView* sender, const Hint& hint) {
  Modify(true);
  UpdateHintObject object(hint);
  UpdateAllViews(sender, &object);
}

// Only TextError is caught; any other exception goes on to the caller.
template <typename Command>
void CCrtanjeDoc::ShowingRefusals(Command command) {
  try {
    command();
  } catch (const TextError& e) {
    ShowMessage(e.Text());
  }
}

void CCrtanjeDoc::EditMetallization(wxCommandEvent&) {
  ShowingRefusals([this] { ProjectDocument::EditMetallization(); });
}

void CCrtanjeDoc::OnSettings(wxCommandEvent&) {
  ShowingRefusals([this] { ProjectDocument::OnSettings(); });
}

void CCrtanjeDoc::Redo(wxCommandEvent&) {
  ShowingRefusals([this] { ProjectDocument::Redo(); });
}

// Null when the project has no view or its first view is not an editing view.
EditingView* CCrtanjeDoc::CommandView() const {
  // A project has one view, and its commands reach the document through it.
  return dynamic_cast<EditingView*>(GetFirstView());
}

// The check runs without the busy message, neither silent nor automatic.
void CCrtanjeDoc::OnCheck(wxCommandEvent&) {
  if (EditingView* view = CommandView()) Check(*view, false, false);
}

// Without a view nothing runs and the status bar is left alone.
template <typename Command>
void CCrtanjeDoc::WhileBusy(Command command) {
  EditingView* view = CommandView();
  if (view == nullptr) return;
  const BusyMessage busy;
  command(*view);
}

void CCrtanjeDoc::OnSegment(wxCommandEvent&) {
  // Passing false marks the stage as started by the user, not automatic.
  WhileBusy([this](EditingView& view) { Segment(view, false); });
}

void CCrtanjeDoc::OnRun(wxCommandEvent&) {
  WhileBusy([this](EditingView& view) { Run(view, false); });
}

void CCrtanjeDoc::OnAutoRun(wxCommandEvent&) {
  WhileBusy([this](EditingView& view) { AutoRun(view); });
}

// The result and viewer commands run without the busy message and without catching refusals.
void CCrtanjeDoc::On3DView(wxCommandEvent&) {
  ProjectDocument::On3DView();
}

void CCrtanjeDoc::OnCParameters(wxCommandEvent&) {
  ProjectDocument::OnCParameters();
}

void CCrtanjeDoc::OnCkt(wxCommandEvent&) {
  ProjectDocument::OnCkt();
}

void CCrtanjeDoc::OnYParameters(wxCommandEvent&) {
  ProjectDocument::OnYParameters();
}

void CCrtanjeDoc::ListResults(wxCommandEvent&) {
  ProjectDocument::ListResults();
}

void CCrtanjeDoc::OnExport(wxCommandEvent&) {
  ProjectDocument::OnExport();
}

// Enabled whenever a command view exists, modified or not.
void CCrtanjeDoc::OnUpdateCompute(wxUpdateUIEvent& event) {
  event.Enable(CommandView() != nullptr);
}

// Run and 3D View grey out after any edit until the project is saved again, since CanRun needs an
// unmodified, segmented project.
void CCrtanjeDoc::OnUpdateRun(wxUpdateUIEvent& event) {
  event.Enable(CanRun());
}

// The result commands need computed results and an unmodified project.
void CCrtanjeDoc::OnUpdateResultCommands(wxUpdateUIEvent& event) {
  event.Enable(CanShowResults());
}

void CCrtanjeDoc::OnUpdateUndo(wxUpdateUIEvent& event) {
  event.Enable(CanUndo());
}

void CCrtanjeDoc::OnUpdateRedo(wxUpdateUIEvent& event) {
  event.Enable(CanRedo());
}

}  // namespace quor
