/*
 * Decides which project's hints reach the shared bars: activation sets the shown project, only its
 * own deactivation clears it, and any other hint passes only for the shown project.
 */
#include "editor/ui/bars/BarProject.h"

namespace quor {

bool BarProject::Admits(const Hint& hint, const ProjectDocument& from) {
  switch (hint.Code()) {
    case UpdateHint::HintViewActivated:
      m_shown = &from;
      return true;
    case UpdateHint::HintViewDeactivated:
      if (m_shown != &from) return false;
      m_shown = nullptr;
      return true;
    default:
      return m_shown == &from;
  }
}

}  // namespace quor
