// A window manager on the test's display, for tests of where windows come
// back: the windows are then framed and placed by it, as on a desktop, and
// their moves and sizes reach them late.
#pragma once

#include <memory>
#include <string>

namespace quor::test {

class TestProcess;

class WindowManagerSession {
 public:
  // Starts openbox unless a window manager runs already, and waits until
  // one manages the screen.
  WindowManagerSession();
  ~WindowManagerSession();
  WindowManagerSession(const WindowManagerSession&) = delete;
  WindowManagerSession& operator=(const WindowManagerSession&) = delete;

  // Empty when a window manager runs, else why none does.
  const std::string& Unavailable() const { return m_unavailable; }

 private:
  std::unique_ptr<TestProcess> m_openbox;
  std::string m_unavailable;
};

// A window manager has announced itself on the root window.
bool WindowManagerRuns();

}  // namespace quor::test
