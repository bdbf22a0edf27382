// The project file (".qlx"): the header with the project's settings, then the
// structure record. Undo snapshots hold the structure record alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quor {

class Archive;
class CStructure;
struct DocumentSettings;

// Whether the name ends in ".qlx", in this case exactly.
bool IsProjectFileName(const std::string& path);
// The name a project is written under: `chosen` when it ends in ".qlx", else
// `chosen` with ".qlx" appended, so that the base path (the name without its
// extension) never names one of the project's own result or plate files.
std::string ProjectFilePath(const std::string& chosen);

// Stores both parts, or loads them into an empty structure.
void SerializeQlxProject(Archive& ar, DocumentSettings& settings, CStructure& structure);

// The file's bytes, and loading from them, as the two below do.
// Both throw ArchiveException (the file cannot be read or written, is not a
// project file, or ends early) or TextError ("Layer does not exist" for a via
// whose stored height matches no layer). A failed load leaves `settings`
// unchanged and `structure` empty. Storing throws TextError, and writes
// nothing, when the project holds a value that loading would refuse.
std::vector<std::uint8_t> StoreQlxProject(const DocumentSettings& settings, CStructure& structure);
void LoadQlxProject(std::vector<std::uint8_t> bytes, DocumentSettings& settings, CStructure& structure);
// What the computation reads of a project file's bytes: the bytes stored
// again with what only the editor reads (layer names, colours, the visible
// and locked flags, the length unit shown, the grid) at fixed values. Throws
// as loading does.
std::vector<std::uint8_t> ComputedContent(std::vector<std::uint8_t> bytes);
void SaveQlxProjectFile(const std::filesystem::path& path, const DocumentSettings& settings,
                        CStructure& structure);
void LoadQlxProjectFile(const std::filesystem::path& path, DocumentSettings& settings, CStructure& structure);

}  // namespace quor
