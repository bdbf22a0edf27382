// The document manager of the editor: its recent-file list holds four entries
// under the menu ids of the original resources.
#pragma once

#include <wx/docview.h>

namespace quor {

class ProjectDocManager : public wxDocManager {
 public:
  // The base initialises only after construction, so that its file history
  // comes from the override below.
  ProjectDocManager() : wxDocManager(0, false) { Initialize(); }

  wxFileHistory* OnCreateFileHistory() override;
  // Entries are absolute paths: a relative one would name another file, or
  // none, once the working directory is another.
  void AddFileToHistory(const wxString& file) override;

  // Before an exit: every modified project is asked about before any closes,
  // so that a Cancel (or a save that fails) leaves every project open as it
  // was. True when the exit may go on; the changes declined are dropped then.
  bool AskToSaveEveryProject();
};

}  // namespace quor
