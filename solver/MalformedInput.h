// A text input of a stage (the plate file, the listing) whose content cannot
// be taken. The stage ends with ComputeError::ProjectFileNotOpened, as for a
// file that cannot be opened, and error.log says on which line and why.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "solver/QuorError.h"

namespace QUOR_error {

// Thrown by a reader; the stage that knows the file's name turns it into
// ComputeError::ProjectFileNotOpened.
struct MalformedInput {
  std::int64_t line = 0;  // 0 when the stream cannot tell
  std::string what;
};

}  // namespace QUOR_error

namespace quor::solver {

// Throws QUOR_error::MalformedInput with the line on which the item that
// starts at `itemStart` of `in` begins.
[[noreturn]] void FailMalformedInput(std::istream& in, std::streampos itemStart, std::string what);

// Appends "<path> line <n>: <what>" to error.log.
void ReportMalformedInput(const std::string& path, const QUOR_error::MalformedInput& failure);

// Runs read(); a MalformedInput from it goes to error.log under path and ends
// the stage with ComputeError::ProjectFileNotOpened.
template <class Read>
auto ReadReportingMalformed(const std::string& path, Read read) {
  try {
    return read();
  } catch (const QUOR_error::MalformedInput& failure) {
    ReportMalformedInput(path, failure);
    throw QUOR_error::error::ProjectFileNotOpened;
  }
}

}  // namespace quor::solver
