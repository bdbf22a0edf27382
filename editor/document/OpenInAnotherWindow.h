// One project file, one window: two windows on a file would silently undo
// each other's saves, so a save or an import onto a file that another
// window holds is refused.
#pragma once

#include <string>

class wxDocManager;
class wxDocument;

namespace quor {

class MessageBoxes;

// True, after saying so, when a document of the manager other than `self`
// has its file at `path`.
bool RefuseIfOpenInAnotherWindow(const wxDocManager& manager, const std::string& path, const wxDocument* self,
                                 MessageBoxes& messages);

}  // namespace quor
