// The random-edit test: a few fixed seeds in every run of the tests, or one
// seed and count from QUOR_MONKEY_SEED and QUOR_MONKEY_COUNT (scripts/monkey.sh).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "MonkeyDriver.h"
#include "support/TempDir.h"

namespace quor::test {
namespace {

std::optional<std::uint64_t> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::stoull(value);
}

TEST(MonkeyTest, RandomEditsKeepTheWindowsTheSelectionAndTheFileInStepWithTheModel) {
  TempDir folder;
  std::vector<MonkeyRun> runs;
  if (const auto chosen = FromEnvironment("QUOR_MONKEY_SEED")) {
    runs.push_back(
        {*chosen, static_cast<int>(FromEnvironment("QUOR_MONKEY_COUNT").value_or(10000)), folder.Path()});
  } else {
    for (const std::uint64_t seed : {1, 2, 3, 4}) runs.push_back({seed, 1000, folder.Path()});
  }
  for (const MonkeyRun& run : runs) {
    const auto start = std::chrono::steady_clock::now();
    const MonkeyResult result = RunMonkey(run);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "seed " << run.seed << ": " << result.operations << " operations in " << seconds << " s\n";
    EXPECT_TRUE(result.failure.empty()) << result.failure;
  }
}

}  // namespace
}  // namespace quor::test
