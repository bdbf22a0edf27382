#include "editor/ui/ProjectDocManager.h"

#include <wx/filehistory.h>

#include <string>

#include "editor/ui/CommandIds.h"
#include "platform/instance/InstancePaths.h"

namespace quor {

wxFileHistory* ProjectDocManager::OnCreateFileHistory() {
  return new wxFileHistory(cmd::kRecentFileCount, cmd::kFileMruFile1);
}

void ProjectDocManager::AddFileToHistory(const wxString& file) {
  wxDocManager::AddFileToHistory(wxString::FromUTF8(AbsoluteRequestPath(std::string(file.utf8_str()))));
}

}  // namespace quor
