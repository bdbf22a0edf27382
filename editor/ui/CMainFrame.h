// The editor's main frame: the multiple-document frame with its toolbars and
// status bar, the relay of the documents' update hints to the bars, the
// internal clipboard shared by all open projects, and the profile values it
// keeps between runs.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/docmdi.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/ClipboardObject.h"
#include "editor/document/MainFrameLink.h"
#include "editor/ui/BarHintReceiver.h"
#include "editor/ui/bars/BarProject.h"
#include "platform/placement/PlacementKeeper.h"

class wxAuiToolBar;

namespace quor {

class CDlgLayers;
class CInfoBar;
class CProjectBar;
class ProfileStore;

class CMainFrame : public wxDocMDIParentFrame, public MainFrameLink {
 public:
  // The bars that receive hints, in the order they receive them.
  enum class HintSlot { LayersWindow, ProjectTree, InfoBar };

  CMainFrame(wxDocManager* manager, ProfileStore& profile);
  ~CMainFrame() override;

  // Creates the bars and applies the saved placement; false (after any
  // message) when the frame cannot be used.
  bool OnCreate();

  // To the bars while they show `from`.
  void BroadcastHint(const Hint& hint, const ProjectDocument& from) override;
  // Pane 1: the footprint size of the project the bars show; empty with none.
  void SetStatusText(const std::string& text, const ProjectDocument& from) override;
  using wxDocMDIParentFrame::SetStatusText;
  // Pane 0: the prompt of the highlighted menu item or toolbar button, else "Ready".
  void DoGiveHelp(const wxString& text, bool show) override;

  // A bar registers itself here when it is created and null when it goes.
  void SetHintReceiver(HintSlot slot, BarHintReceiver* receiver);

  // Takes the objects of a Copy or Cut; the previous ones are deleted.
  void SetClipboard(std::vector<ClipboardObject> objects);
  void FreeClipboard();
  const std::vector<ClipboardObject>& GetClipboard() const { return m_clipboardObjects; }
  int GetClipboardCount() const { return m_clipboardCount; }

  // A later start of the editor asked for this file (empty: only come forward).
  void OnOpenFileAtom(const std::string& path);

  // "QUOR - <document>" while a project window is active, else "QUOR".
  void UpdateFrameTitle(const wxDocument* activeDocument);

  // A tab added for a project is shown only once the project is there; until
  // then it must not be brought to the top (see OnInternalIdle).
  void OnInternalIdle() override;
  // The tab went without ever being shown: its project could not be opened.
  void ForgetUnshownTab() { m_justInserted = false; }

  bool IsShowProjectBar() const { return m_bShowProjectBar; }
  bool IsShowLayers() const { return m_bShowLayers; }
  CInfoBar* GetInfoBar() const { return m_infoBar; }
  CProjectBar* GetProjectBar() const { return m_projectBar; }
  CDlgLayers* GetLayersWindow() const { return m_pLayersWnd; }

 private:
  void LoadBarSettings();
  void SaveBarSettings();
  bool CreateToolbars();
  void CreateBars();
  void CreateLayersWindow();
  void DestroyLayersWindow();
  void ShowProjectBar(bool show);
  void ApplyPlacement();
  void ShowFootprint(const std::string& text);
  wxWindow* BarOfCommand(int id) const;
  // A project's tab that is not shown yet: its project is still read or made.
  bool HasUnshownProjectTab() const;

  void OnViewBar(wxCommandEvent& event);
  void OnUpdateViewBar(wxUpdateUIEvent& event);
  void OnViewLayers(wxCommandEvent& event);
  void OnUpdateViewLayers(wxUpdateUIEvent& event);
  void OnViewProjectBar(wxCommandEvent& event);
  void OnUpdateViewProjectBar(wxUpdateUIEvent& event);
  void OnCloseProjectBar(wxCommandEvent& event);
  void OnViewStatusBar(wxCommandEvent& event);
  void OnUpdateViewStatusBar(wxUpdateUIEvent& event);
  void OnUpdatePaste(wxUpdateUIEvent& event);
  // Reached only when no project's view or document has answered.
  void OnUpdateDisabled(wxUpdateUIEvent& event);
  void OnIdle(wxIdleEvent& event);
  // Runs before the framework closes the projects one by one.
  void OnClose(wxCloseEvent& event);

  bool m_bShowProjectBar = true;
  bool m_bShowLayers = true;
  ProfileStore& m_profile;
  wxAuiManager m_bars;
  wxAuiToolBar* m_standardBar = nullptr;
  wxAuiToolBar* m_toolsBar = nullptr;
  wxAuiToolBar* m_computeBar = nullptr;
  CInfoBar* m_infoBar = nullptr;
  CProjectBar* m_projectBar = nullptr;
  CDlgLayers* m_pLayersWnd = nullptr;  // owned by wx while shown
  std::array<BarHintReceiver*, 3> m_hintReceivers{};
  PlacementKeeper m_placement{*this};
  BarProject m_barProject;
  int m_clipboardCount = 0;
  std::vector<ClipboardObject> m_clipboardObjects;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace quor
