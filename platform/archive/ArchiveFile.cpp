#include "platform/archive/ArchiveFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/archive/ArchiveException.h"
#include "platform/file/ReplaceFile.h"

namespace quor {

namespace {

// The failure of the last call that set errno, worded as a save's failure is.
[[noreturn]] void ThrowReadFailure(const std::filesystem::path& path) {
  const int error = errno;
  throw ArchiveException(ArchiveException::Cause::Generic, path.string(),
                         error != 0 ? std::generic_category().message(error) : std::string());
}

}  // namespace

std::vector<std::uint8_t> ReadArchiveFile(const std::filesystem::path& path) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) ThrowReadFailure(path);
  std::vector<std::uint8_t> bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // The stream buffer throws where a read fails, as for a folder.
    ThrowReadFailure(path);
  }
  if (file.bad()) ThrowReadFailure(path);
  return bytes;
}

void WriteArchiveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  if (const std::error_code error = ReplaceFile(path, bytes))
    throw ArchiveException(ArchiveException::Cause::Generic, path.string(), error.message());
}

}  // namespace quor
