// The names of the Y-parameter file beside a project. The file's name carries
// its port count, so a base can hold one of many names, and a new run or a
// deletion has to clear them all, not only the one it writes.
#pragma once

#include <string>

// Conductor indices run from 0 to 20 and conductor 0 is the reference, so a
// run writes at most 20 ports; clearing goes one name further.
inline constexpr int kMaxTouchstonePorts = 21;

// "y<P>p" for fewer than 10 ports, "y<P>" from 10 on; a negative count is
// taken as 0.
inline std::string TouchstoneExtension(int ports) {
  if (ports < 0) ports = 0;
  return "y" + std::to_string(ports) + (ports < 10 ? "p" : "");
}
