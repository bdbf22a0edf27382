#include "editor/ui/ProjectDocManager.h"

#include <wx/filehistory.h>

#include <string>
#include <vector>

#include "editor/document/CCrtanjeDoc.h"
#include "editor/ui/CommandIds.h"
#include "platform/instance/InstancePaths.h"

namespace quor {

wxFileHistory* ProjectDocManager::OnCreateFileHistory() {
  return new wxFileHistory(cmd::kRecentFileCount, cmd::kFileMruFile1);
}

void ProjectDocManager::AddFileToHistory(const wxString& file) {
  wxDocManager::AddFileToHistory(wxString::FromUTF8(AbsoluteRequestPath(std::string(file.utf8_str()))));
}

bool ProjectDocManager::AskToSaveEveryProject() {
  std::vector<CCrtanjeDoc*> discarded;
  for (wxDocument* document : GetDocumentsVector()) {
    auto* project = dynamic_cast<CCrtanjeDoc*>(document);
    if (project == nullptr || !project->IsModified()) continue;
    switch (project->AskToSaveChanges()) {
      case CCrtanjeDoc::SaveAnswer::Save:
        if (!project->Save()) return false;
        break;
      case CCrtanjeDoc::SaveAnswer::Discard:
        discarded.push_back(project);
        break;
      case CCrtanjeDoc::SaveAnswer::Cancel:
        return false;
    }
  }
  for (CCrtanjeDoc* project : discarded) project->Modify(false);
  return true;
}

}  // namespace quor
