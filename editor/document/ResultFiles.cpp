/*
 * Path and file helpers for a project's result files. BasePathOf and HasExtension share one search
 * for the extension dot; the file calls pass an error_code to std::filesystem so none of them
 * throws, and ResultsBelongTo compares what two project files give the computation.
 */
#include "editor/document/ResultFiles.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "editor/model/QlxProjectFile.h"
#include "platform/archive/ArchiveFile.h"

namespace quor {

namespace {

std::string::size_type ExtensionDot(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  // A dot before the last slash is in a directory: "out.v2/board" has no extension and is its own
  // base path.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
  return dot;
}

}  // namespace

std::string BasePathOf(const std::string& path) {
  const auto dot = ExtensionDot(path);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

bool HasExtension(const std::string& path) {
  return ExtensionDot(path) != std::string::npos;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

bool IsSameFile(const std::string& first, const std::string& second) {
  if (first == second) return true;
  std::error_code error;
  // equivalent fails with an error when either file is missing, so a missing file matches only an
  // identical string.
  return std::filesystem::equivalent(first, second, error) && !error;
}

void DeleteFileQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

bool ResultsBelongTo(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  try {
    return ComputedContent(ReadArchiveFile(path)) == ComputedContent(bytes);
  } catch (const std::exception&) {  // ArchiveException, TextError: no project there
    return false;
  }
}

void DeleteResultFilesAt(const std::string& basePath) {
  DeleteFileQuietly(basePath + ".lst");
  DeleteFileQuietly(basePath + ".dat");
  DeleteFileQuietly(basePath + ".ckt");
  for (int ports = 0; ports <= kMaxTouchstonePorts; ++ports)
    DeleteFileQuietly(basePath + "." + TouchstoneExtension(ports));
}

}  // namespace quor
