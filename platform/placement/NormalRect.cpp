/*
 * Fits a stored rectangle onto a screen, and keeps a window's normal rectangle apart from the ones
 * a maximise passes through. Each Note and Maximised first settles the rectangles older than
 * kBurst, so a maximise discards only the rectangles of its own burst.
 */
#include "platform/placement/NormalRect.h"

#include <algorithm>
#include <iterator>

namespace quor {

DeviceRect FitRectToScreen(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                           const DeviceRect& screen) {
  // A screen extent of at least 1 keeps each clamp's range from being empty.
  const std::int64_t screenWidth = std::max<std::int64_t>(1, std::int64_t{screen.right} - screen.left);
  const std::int64_t screenHeight = std::max<std::int64_t>(1, std::int64_t{screen.bottom} - screen.top);
  const std::int64_t width = std::clamp<std::int64_t>(right - left, 1, screenWidth);
  const std::int64_t height = std::clamp<std::int64_t>(bottom - top, 1, screenHeight);
  // Screen 0..1920, width 800, left 1500: x becomes 1120, so the right edge lands at 1920.
  const std::int64_t x = std::clamp<std::int64_t>(left, screen.left, screen.left + screenWidth - width);
  const std::int64_t y = std::clamp<std::int64_t>(top, screen.top, screen.top + screenHeight - height);
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width),
          static_cast<int>(y + height)};
}

void NormalRectHistory::Note(const DeviceRect& rect, Clock::time_point when) {
  Settle(when);
  m_recent.push_back({rect, when});
}

void NormalRectHistory::Maximised(Clock::time_point when) {
  Settle(when);
  m_recent.clear();
}

std::optional<DeviceRect> NormalRectHistory::Current() const {
  if (!m_recent.empty()) return m_recent.back().rect;
  return m_settled;
}

void NormalRectHistory::Settle(Clock::time_point now) {
  const auto fresh = std::find_if(m_recent.begin(), m_recent.end(),
                                  [&](const Noted& noted) { return now - noted.when < kBurst; });
  // Entries are in call order, so the ones before `fresh` are the old ones, and the last of them
  // becomes the settled rectangle.
  if (fresh != m_recent.begin()) m_settled = std::prev(fresh)->rect;
  m_recent.erase(m_recent.begin(), fresh);
}

}  // namespace quor
