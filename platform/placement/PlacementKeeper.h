// Where a top-level window stands, kept between runs: its last normal outer
// rectangle, to be stored, and a restored rectangle held against the window
// manager, which places a window by its own rules when it first shows it.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <optional>

#include "platform/placement/NormalRect.h"

class wxEvent;
class wxIdleEvent;
class wxMaximizeEvent;
class wxShowEvent;
class wxTopLevelWindow;

namespace quor {

class PlacementKeeper {
 public:
  // Follows the window's events; lives as long as the window's object.
  explicit PlacementKeeper(wxTopLevelWindow& window);
  // The window's own destruction may still send events.
  ~PlacementKeeper();
  PlacementKeeper(const PlacementKeeper&) = delete;
  PlacementKeeper& operator=(const PlacementKeeper&) = delete;

  // Gives the window this outer rectangle (right and bottom exclusive), put
  // on the screen first; before or after the window shows.
  void Restore(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
  // The last normal outer rectangle, right and bottom exclusive; nothing
  // before the window had one.
  std::optional<DeviceRect> NormalRect() const { return m_history.Current(); }

 private:
  void NoteRect();
  void HoldRestoredPlace();
  void OnShow(wxShowEvent& event);
  void OnMoveOrSize(wxEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnMaximize(wxMaximizeEvent& event);

  wxTopLevelWindow& m_window;
  NormalRectHistory m_history;
  // Shown since it was restored.
  bool m_shown = false;
  // How often the shown window may still be put back.
  int m_retakesLeft = 0;
  // The restored rectangle until the window manager has placed the window.
  std::optional<wxRect> m_restored;
  NormalRectHistory::Clock::time_point m_placedBy;
};

}  // namespace quor
