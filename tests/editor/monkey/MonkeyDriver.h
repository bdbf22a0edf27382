// The random-edit test's driver: from a seed, operations of every kind a user
// has (tools and their gestures, keys, the view's and the document's
// commands, the project tree, the Layers window, the info bar, save, Save As,
// opening, switching and closing projects), each through the entry point the
// user's gesture reaches, with the checker's invariants after each, rounds of
// undo to the start and redo to the end, and every saved file read back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace quor::test {

struct MonkeyRun {
  std::uint64_t seed = 1;
  int count = 1000;
  std::filesystem::path folder;  // for the project file
};

struct MonkeyResult {
  int operations = 0;  // run, the failing one included
  // Empty when every operation passed; else what failed, after the
  // operations that led to it.
  std::string failure;
};

MonkeyResult RunMonkey(const MonkeyRun& run);

}  // namespace quor::test
