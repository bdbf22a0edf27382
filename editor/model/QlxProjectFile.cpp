/*
 * Reads and writes the project file, a header carrying the document settings followed by the
 * structure record, through one Archive whose mode picks the direction. Storing first runs the
 * value tests that loading applies, so nothing is written that could not be read back. Loading
 * works on a copy of the settings and clears the structure when it throws, so a bad file changes
 * neither. ComputedContent round-trips bytes through load and store with editor-only fields fixed.
 */
#include "editor/model/QlxProjectFile.h"

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/CStructure.h"
#include "editor/model/DocumentSettings.h"
#include "editor/model/LengthUnits.h"
#include "editor/model/QlxFileHeader.h"
#include "editor/model/StorableShapes.h"
#include "editor/model/StorableValues.h"
#include "platform/archive/Archive.h"
#include "platform/archive/ArchiveFile.h"
#include "platform/error/TextError.h"

namespace quor {

namespace {

[[noreturn]] void RefuseToStore(const std::string& what) {
  throw TextError("Project not saved: invalid value in " + what);
}

// A via is stored with the heights of its layers, 0 for one it lacks.
bool JoinsStoredLayers(const CStructure& structure, const CVia& via) {
  // A via lacking a layer counts as height 0 there, so it passes only when some layer sits at 0.
  const auto height = [](const CLayer* layer) { return layer != nullptr ? layer->GetZ() : 0.0; };
  return structure.HasLayerAtZ(height(via.GetTopLayer())) &&
         structure.HasLayerAtZ(height(via.GetBottomLayer()));
}

// The reader's own tests, value by value, so that no file is written that would not open.
void CheckStorable(const DocumentSettings& settings, const CStructure& structure) {
  if (!IsValidLengthUnit(settings.Units)) RefuseToStore("the length unit");
  if (!IsStorableSize(settings.GridSpacing)) RefuseToStore("the grid spacing");
  double length = 0.0;
  double width = 0.0;
  structure.GetFootprint(length, width);
  if (!IsStorableSize(length) || !IsStorableSize(width)) RefuseToStore("the footprint");
  // Layers come in ascending order, so each is tested against the one before with the order check
  // LoadLayers applies.
  const CLayer* below = nullptr;
  for (const auto& layer : structure.GetLayers()) {
    const bool ordered = below == nullptr || IsStorableLayerOrder(below->GetZ(), layer->GetZ());
    if (!ordered || !IsStorableNumber(layer->GetEr()) || !IsStorableNumber(layer->GetZ())) {
      RefuseToStore("layer \"" + layer->GetName() + "\"");
    }
    for (const auto& polygon : layer->GetShapes()) {
      if (!IsStorableShape(*polygon)) RefuseToStore("polygon " + std::to_string(polygon->id));
    }
    below = layer.get();
  }
  for (const auto& via : structure.GetVias()) {
    if (!IsStorableShape(*via) || !JoinsStoredLayers(structure, *via)) {
      RefuseToStore("via " + std::to_string(via->id));
    }
  }
}

constexpr std::string_view kProjectExtension = ".qlx";

}  // namespace

bool IsProjectFileName(const std::string& path) {
  // Exactly, not in any case: the computation library reads the base path
  // with ".qlx" appended, which on this file system names another file than
  // "board.QLX".
  return path.ends_with(kProjectExtension);
}

std::string ProjectFilePath(const std::string& chosen) {
  // Example: "board" becomes "board.qlx", and "board.QLX" becomes "board.QLX.qlx".
  return IsProjectFileName(chosen) ? chosen : chosen + std::string(kProjectExtension);
}

void SerializeQlxProject(Archive& ar, DocumentSettings& settings, CStructure& structure) {
  if (ar.IsStoring()) {
    WriteQlxFileHeader(ar, settings);
  } else {
    ReadQlxFileHeader(ar, settings);
  }
  structure.Serialize(ar);
}

std::vector<std::uint8_t> StoreQlxProject(const DocumentSettings& settings, CStructure& structure) {
  CheckStorable(settings, structure);
  std::vector<std::uint8_t> bytes;
  Archive ar(bytes, Archive::Mode::Store);
  // SerializeQlxProject takes the settings by non-const reference for loading, so storing goes
  // through a copy and the caller's stay const.
  DocumentSettings stored = settings;
  SerializeQlxProject(ar, stored, structure);
  return bytes;
}

std::vector<std::uint8_t> ComputedContent(std::vector<std::uint8_t> bytes) {
  DocumentSettings settings;
  CStructure structure;
  LoadQlxProject(std::move(bytes), settings, structure);
  // Default-constructed settings supply the unit and grid, so projects differing only in these, or
  // in the layer fields below, yield equal bytes.
  const DocumentSettings shownDefaults;
  settings.Units = shownDefaults.Units;
  settings.GridSpacing = shownDefaults.GridSpacing;
  for (int i = 0; i < structure.GetLayerCount(); ++i) {
    CLayer& layer = structure.GetLayerByIndex(i);
    layer.SetName("");
    layer.colour = 0;
    layer.locked = false;
    layer.visible = true;
  }
  // Storing again runs CheckStorable on the reloaded values, so this can throw TextError as well.
  return StoreQlxProject(settings, structure);
}

void SaveQlxProjectFile(const std::filesystem::path& path, const DocumentSettings& settings,
                        CStructure& structure) {
  WriteArchiveFile(path, StoreQlxProject(settings, structure));
}

void LoadQlxProjectFile(const std::filesystem::path& path, DocumentSettings& settings,
                        CStructure& structure) {
  LoadQlxProject(ReadArchiveFile(path), settings, structure);
}

void LoadQlxProject(std::vector<std::uint8_t> bytes, DocumentSettings& settings, CStructure& structure) {
  Archive ar(bytes, Archive::Mode::Load);
  // Loaded into a copy and assigned only after success, so a thrown load leaves the caller's
  // settings as they were.
  DocumentSettings loaded = settings;
  try {
    SerializeQlxProject(ar, loaded, structure);
  } catch (...) {
    // The structure may hold part of the file; clearing it leaves it empty before the exception
    // goes on.
    structure.Clear();
    throw;
  }
  settings = loaded;
}

}  // namespace quor
