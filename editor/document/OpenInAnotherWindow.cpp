/*
 * Refuses a save or import onto a file that another open document of the same manager already
 * holds, after telling the user why.
 */
#include "editor/document/OpenInAnotherWindow.h"

#include <wx/docview.h>

#include "editor/document/MessageBoxes.h"
#include "editor/document/ResultFiles.h"

namespace quor {

namespace {

// Documents never saved are skipped: their made-up names belong to no file.
bool IsOpenInAnotherWindow(const wxDocManager& manager, const std::string& path, const wxDocument* self) {
  for (const wxDocument* other : manager.GetDocumentsVector()) {
    if (other != self && other->GetDocumentSaved() && IsSameFile(other->GetFilename().utf8_string(), path))
      return true;
  }
  return false;
}

}  // namespace

bool RefuseIfOpenInAnotherWindow(const wxDocManager& manager, const std::string& path, const wxDocument* self,
                                 MessageBoxes& messages) {
  if (!IsOpenInAnotherWindow(manager, path, self)) return false;
  messages.ShowMessage(path + " is open in another window. Close it first.");
  return true;
}

}  // namespace quor
