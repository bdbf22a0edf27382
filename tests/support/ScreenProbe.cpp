/*
 * Each public function opens its own X display connection, held in a unique_ptr that closes it on
 * every return, and gives an empty result when no display opens. Windows are found by walking the
 * root window's children and, one level down, their children, matching viewable windows by the
 * name XFetchName reports. A found window's origin is translated to root coordinates for its
 * rectangle. Captures read root-window pixels with XGetImage and copy them into a wxImage, which
 * SaveScreenArea writes as PNG.
 */
#include "support/ScreenProbe.h"

// Last: the X headers define macros such as None and Bool.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace quor::test {

namespace {

// The deleter lets unique_ptr call XCloseDisplay, so no early return leaves a connection open.
struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// XOpenDisplay(nullptr) takes the display from the DISPLAY environment variable; on failure the
// handle is empty and every caller tests it first.
DisplayHandle OpenDisplay() {
  return DisplayHandle(XOpenDisplay(nullptr));
}

std::optional<std::string> TitleOf(Display* display, Window window) {
  char* name = nullptr;
  // A window without a name gives nullopt; otherwise the Xlib buffer is copied and then released
  // with XFree.
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return std::nullopt;
  std::string title = name;
  XFree(name);
  return title;
}

// The window's children, bottom of the stacking order first.
std::vector<Window> ChildrenOf(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // A failed query counts as a window without children.
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return {};
  std::vector<Window> windows(children, children + count);
  // With no children Xlib may leave the pointer null, so it is freed only when set.
  if (children != nullptr) XFree(children);
  return windows;
}

std::vector<Window> TopLevelWindows(Display* display) {
  return ChildrenOf(display, DefaultRootWindow(display));
}

bool IsShownWithTitle(Display* display, Window window, const std::string& title) {
  XWindowAttributes attributes;
  // The short-circuit keeps the attributes from being read when XGetWindowAttributes fails;
  // unmapped or unviewable windows never match.
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
         TitleOf(display, window) == title;
}

// The shown top-level window with the title, or 0; under a window manager
// it sits inside the manager's frame.
Window FindShownWindow(Display* display, const std::string& title) {
  for (const Window window : TopLevelWindows(display)) {
    if (IsShownWithTitle(display, window, title)) return window;
    // Searching one level below each top-level window finds a client window that a window manager
    // has put inside its frame.
    for (const Window child : ChildrenOf(display, window)) {
      if (IsShownWithTitle(display, child, title)) return child;
    }
  }
  // 0 stands for no window, the value X uses for None.
  return 0;
}

}  // namespace

std::vector<std::string> TopLevelWindowTitles() {
  std::vector<std::string> titles;
  const DisplayHandle display = OpenDisplay();
  if (!display) return titles;
  for (const Window window : TopLevelWindows(display.get())) {
    // Unnamed windows are skipped, so the list can be shorter than the root's children.
    if (auto title = TitleOf(display.get(), window)) titles.push_back(std::move(*title));
  }
  return titles;
}

std::optional<wxRect> FindTopLevelWindow(const std::string& title) {
  const DisplayHandle display = OpenDisplay();
  if (!display) return std::nullopt;
  const Window window = FindShownWindow(display.get(), title);
  XWindowAttributes attributes;
  if (window == 0 || !XGetWindowAttributes(display.get(), window, &attributes)) return std::nullopt;
  int x = 0;
  int y = 0;
  Window child = 0;
  // Translating the window's (0, 0) to the root gives its position on screen even inside a frame;
  // the child found at that point is not used.
  XTranslateCoordinates(display.get(), window, DefaultRootWindow(display.get()), 0, 0, &x, &y, &child);
  return wxRect(x, y, attributes.width, attributes.height);
}

void FocusTopLevelWindow(const std::string& title) {
  const DisplayHandle display = OpenDisplay();
  if (!display) return;
  const Window window = FindShownWindow(display.get(), title);
  if (window == 0) return;
  // XSync waits for the server to handle the request, so the focus has changed before the call
  // returns.
  XSetInputFocus(display.get(), window, RevertToParent, CurrentTime);
  XSync(display.get(), False);
}

wxImage CaptureScreenArea(const wxRect& area) {
  const DisplayHandle display = OpenDisplay();
  // An empty area, like a failed XGetImage, gives a default wxImage that is not IsOk.
  if (!display || area.IsEmpty()) return {};
  XImage* shot =
      XGetImage(display.get(), DefaultRootWindow(display.get()), area.x, area.y,
                static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (shot == nullptr) return {};
  wxImage image(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      // Red comes from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: a pixel of 0x336699
      // becomes (0x33, 0x66, 0x99).
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  }
  XDestroyImage(shot);
  return image;
}

bool SaveScreenArea(const wxRect& area, const std::string& pngPath) {
  const wxImage image = CaptureScreenArea(area);
  return image.IsOk() && image.SaveFile(pngPath, wxBITMAP_TYPE_PNG);
}

}  // namespace quor::test
