#include "platform/placement/PlacementKeeper.h"

#include <wx/toplevel.h>

#include <chrono>

#include "platform/placement/DisplayFit.h"

namespace quor {

namespace {

using Clock = NormalRectHistory::Clock;

// A window manager places a window this soon after it shows, even on a loaded machine.
constexpr Clock::duration kPlacingTime = std::chrono::seconds(2);
// How often a shown window is put back before the window manager's rectangle stands.
constexpr int kRetakes = 3;

DeviceRect ToDeviceRect(const wxRect& rect) {
  return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

}  // namespace

PlacementKeeper::PlacementKeeper(wxTopLevelWindow& window) : m_window(window) {
  m_window.Bind(wxEVT_SHOW, &PlacementKeeper::OnShow, this);
  m_window.Bind(wxEVT_MOVE, &PlacementKeeper::OnMoveOrSize, this);
  m_window.Bind(wxEVT_SIZE, &PlacementKeeper::OnMoveOrSize, this);
  m_window.Bind(wxEVT_IDLE, &PlacementKeeper::OnIdle, this);
  m_window.Bind(wxEVT_MAXIMIZE, &PlacementKeeper::OnMaximize, this);
}

PlacementKeeper::~PlacementKeeper() {
  m_window.Unbind(wxEVT_SHOW, &PlacementKeeper::OnShow, this);
  m_window.Unbind(wxEVT_MOVE, &PlacementKeeper::OnMoveOrSize, this);
  m_window.Unbind(wxEVT_SIZE, &PlacementKeeper::OnMoveOrSize, this);
  m_window.Unbind(wxEVT_IDLE, &PlacementKeeper::OnIdle, this);
  m_window.Unbind(wxEVT_MAXIMIZE, &PlacementKeeper::OnMaximize, this);
}

void PlacementKeeper::Restore(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
  const wxRect rect = FitRectToDisplay(left, top, right, bottom);
  m_window.SetSize(rect);
  m_history.Note(ToDeviceRect(rect), Clock::now());
  m_restored = rect;
  m_shown = m_window.IsShown();
  m_retakesLeft = kRetakes;
  m_placedBy = Clock::now() + kPlacingTime;
}

void PlacementKeeper::NoteRect() {
  // A hidden window reports its client size as its own.
  if (!m_window.IsShown() || m_window.IsMaximized() || m_window.IsIconized() || m_window.IsFullScreen())
    return;
  const DeviceRect rect = ToDeviceRect(m_window.GetRect());
  if (m_history.Current() != rect) m_history.Note(rect, Clock::now());
}

void PlacementKeeper::HoldRestoredPlace() {
  if (!m_restored || m_window.IsMaximized() || m_window.IsIconized()) return;
  if (m_shown && (Clock::now() > m_placedBy || m_retakesLeft == 0)) {
    m_restored.reset();
    return;
  }
  // The window manager's own place for a window it shows, or the size the
  // toolkit gives it while it learns the frame's borders: taken back, a few
  // times only once the window shows, so that a manager that refuses the
  // rectangle is not fought.
  if (m_window.GetRect() == *m_restored) return;
  if (m_shown) --m_retakesLeft;
  m_window.SetSize(*m_restored);
}

void PlacementKeeper::OnShow(wxShowEvent& event) {
  event.Skip();
  m_shown = event.IsShown();
  if (m_shown && m_restored) m_placedBy = Clock::now() + kPlacingTime;
}

void PlacementKeeper::OnMoveOrSize(wxEvent& event) {
  event.Skip();
  HoldRestoredPlace();
  NoteRect();
}

void PlacementKeeper::OnIdle(wxIdleEvent& event) {
  event.Skip();
  HoldRestoredPlace();
  // Not every size change reaches the window's own handlers.
  NoteRect();
}

void PlacementKeeper::OnMaximize(wxMaximizeEvent& event) {
  event.Skip();
  m_history.Maximised(Clock::now());
}

}  // namespace quor
