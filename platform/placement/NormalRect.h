// A window's stored rectangle made fit for the screen, and how a window's
// normal rectangle is told from the rectangles it passes through.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/DrawContext.h"

namespace quor {

// A rectangle read from the profile, made fit to show on the screen: its size
// held to 1..the screen's, then moved onto the screen. Any stored ints work:
// nothing is computed in int before it is clamped.
DeviceRect FitRectToScreen(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                           const DeviceRect& screen);

// The last normal (neither maximised nor minimised) rectangle of a window,
// from the rectangles it reports as it moves and sizes. A window manager
// moves and sizes a window in one burst before it says that the window is
// maximised: the rectangles of that burst are not normal ones.
class NormalRectHistory {
 public:
  using Clock = std::chrono::steady_clock;
  // Longer than a window manager's burst, shorter than a hand's move then maximise.
  static constexpr Clock::duration kBurst = std::chrono::milliseconds(200);

  void Note(const DeviceRect& rect, Clock::time_point when);
  // The window has just said that it is maximised.
  void Maximised(Clock::time_point when);
  // Nothing before the first rectangle.
  std::optional<DeviceRect> Current() const;

 private:
  // Rectangles older than a burst are settled; only the last of them counts.
  void Settle(Clock::time_point now);

  struct Noted {
    DeviceRect rect;
    Clock::time_point when;
  };
  std::optional<DeviceRect> m_settled;
  std::vector<Noted> m_recent;
};

}  // namespace quor
