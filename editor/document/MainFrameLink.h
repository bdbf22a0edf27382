// What a document needs of the main frame: relaying its update hints to the
// bars and showing the footprint size in the status bar. The bars and the
// status bar show the active project: what another project sends is kept
// from them.
#pragma once

#include <string>

#include "editor/document/UpdateHint.h"

namespace quor {

class ProjectDocument;

class MainFrameLink {
 public:
  virtual ~MainFrameLink() = default;

  // A hint of `from`'s; hint 16 makes the bars show `from`.
  virtual void BroadcastHint(const Hint& hint, const ProjectDocument& from) = 0;
  // `from`'s footprint size.
  virtual void SetStatusText(const std::string& text, const ProjectDocument& from) = 0;
};

}  // namespace quor
