// The project the bars show: the active view's. The bars are shared by all
// open projects, so a hint of another project (a dialog of it confirmed after
// this one became active) must not reach them as if it were this one's; they
// read that project afresh when its view is activated again.
#pragma once

#include "editor/document/UpdateHint.h"

namespace quor {

class ProjectDocument;

class BarProject {
 public:
  // Whether `from`'s hint is for the bars. Hint 16 makes them show `from`,
  // hint 17 of the project they show makes them show none.
  bool Admits(const Hint& hint, const ProjectDocument& from);
  bool Shows(const ProjectDocument& project) const { return m_shown == &project; }

 private:
  // Compared only: a project's view is deactivated before the project goes.
  const ProjectDocument* m_shown = nullptr;
};

}  // namespace quor
