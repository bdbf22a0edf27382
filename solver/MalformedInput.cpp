#include "solver/MalformedInput.h"

#include <istream>
#include <utility>

#include "solver/numeric/ErrorLogFile.h"

namespace quor::solver {

namespace {

// Counts the line ends before the item and in the blanks that lead up to it.
std::int64_t LineOfItem(std::istream& in, std::streampos itemStart) {
  if (itemStart == std::streampos(-1)) return 0;
  in.clear();
  if (!in.seekg(0)) return 0;
  std::int64_t line = 1;
  char c = 0;
  for (std::streamoff i = 0; i < itemStart && in.get(c); ++i) line += c == '\n' ? 1 : 0;
  while (in.get(c) && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) line += c == '\n' ? 1 : 0;
  return line;
}

}  // namespace

void FailMalformedInput(std::istream& in, std::streampos itemStart, std::string what) {
  throw QUOR_error::MalformedInput{LineOfItem(in, itemStart), std::move(what)};
}

void ReportMalformedInput(const std::string& path, const QUOR_error::MalformedInput& failure) {
  quor::numeric::ErrorLogFile log;
  log.Report(path + " line " + std::to_string(failure.line) + ": " + failure.what);
}

}  // namespace quor::solver
