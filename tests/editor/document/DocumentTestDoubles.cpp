/*
 * Keeps the fake profile's integers and byte blocks in two maps, each under one "section/entry"
 * key, so an int and a byte block with the same names never overwrite each other. Also defines how
 * the fake project document saves and how a recorded hint list is turned into pairs of destination
 * and code that tests compare.
 */
#include "DocumentTestDoubles.h"

namespace quor::test {

namespace {

// Example: section "Layout" and entry "Zoom" give the key "Layout/Zoom".
std::string Key(const std::string& section, const std::string& entry) {
  return section + "/" + entry;
}

}  // namespace

int MemoryProfile::GetProfileInt(const std::string& section, const std::string& entry,
                                 int defaultValue) const {
  const auto found = m_ints.find(Key(section, entry));
  // A missing key gives back `defaultValue`; a read never stores anything.
  return found == m_ints.end() ? defaultValue : found->second;
}

void MemoryProfile::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
  m_ints[Key(section, entry)] = value;
}

std::optional<std::vector<std::uint8_t>> MemoryProfile::GetProfileBinary(const std::string& section,
                                                                         const std::string& entry) const {
  const auto found = m_binaries.find(Key(section, entry));
  // An absent entry is nullopt, which keeps it apart from a stored empty vector.
  if (found == m_binaries.end()) return std::nullopt;
  return found->second;
}

void MemoryProfile::WriteProfileBinary(const std::string& section, const std::string& entry,
                                       const std::vector<std::uint8_t>& bytes) {
  m_binaries[Key(section, entry)] = bytes;
}

bool FakeProjectDocument::SaveProject() {
  // A project without a path goes where Save As would put it; none means Cancel.
  const std::string target = path.empty() ? savePath : path;
  if (target.empty()) return false;
  // `path` and `modified` change only after SaveProjectFile returns, so if it throws they keep
  // their old values.
  SaveProjectFile(target);
  path = target;
  modified = false;
  return true;
}

// Keeps the order of delivery but drops the payload and the sending project.
std::vector<std::pair<HintRecord::To, UpdateHint>> Deliveries(const std::vector<HintRecord>& hints) {
  std::vector<std::pair<HintRecord::To, UpdateHint>> result;
  for (const HintRecord& record : hints) result.emplace_back(record.to, record.hint);
  return result;
}

}  // namespace quor::test
