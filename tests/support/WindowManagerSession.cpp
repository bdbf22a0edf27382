/*
 * Makes sure a window manager manages the X screen for tests. The constructor does nothing when
 * one already runs; otherwise it starts openbox, found on PATH, as a TestProcess owned by the
 * session and waits up to ten seconds for it to take over. When neither works, the reason stays in
 * m_unavailable. A manager is recognised by the _NET_SUPPORTING_WM_CHECK property on the root
 * window.
 */
#include "support/WindowManagerSession.h"

// Last: the X headers define macros such as None and Bool.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/TestProcess.h"
#include "support/WaitUntil.h"

namespace quor::test {

namespace {

std::filesystem::path FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path != nullptr ? path : "");
  // PATH is split at colons and the first executable match wins; empty entries, as in
  // "/usr/bin::/bin", are skipped.
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(directory) / program;
    if (!directory.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

bool WindowManagerRuns() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // One 32-bit item of type WINDOW is asked for; a count of 1 means the root carries the property
  // with a window id.
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                        &type, &format, &count, &after, &data) == Success &&
                     count == 1;
  if (data != nullptr) XFree(data);
  XCloseDisplay(display);
  return found;
}

WindowManagerSession::WindowManagerSession() {
  if (WindowManagerRuns()) return;
  const std::filesystem::path openbox = FindOnPath("openbox");
  if (openbox.empty()) {
    m_unavailable = "no window manager runs and openbox is not installed";
    return;
  }
  m_openbox = std::make_unique<TestProcess>(std::vector<std::string>{openbox.string(), "--sm-disable"},
                                            TestProcess::Setup{{}, {}, "/dev/null"});
  // The session is usable only once WindowManagerRuns reports true within ten seconds.
  if (!WaitUntil(WindowManagerRuns, std::chrono::seconds(10))) {
    m_unavailable = "openbox did not start managing the screen";
  }
}

// Defined here, where TestProcess is a complete type, as the unique_ptr member's deleter requires.
WindowManagerSession::~WindowManagerSession() = default;

}  // namespace quor::test
