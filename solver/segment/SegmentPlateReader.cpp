/*
 * Parses a text plate file: the conductor count, the plate count, then each plate's polygons,
 * conductor index and two permittivities. Text that cannot be read goes to FailMalformedInput with
 * the position where that item began and a message naming the plate and polygon. A number that
 * reads but lies out of range throws a ComputeError through Require instead.
 */
#include "solver/segment/SegmentPlateReader.h"

#include <istream>
#include <string>
#include <utility>

#include "solver/MalformedInput.h"
#include "solver/QuorError.h"
#include "solver/TextNumbers.h"

namespace quor::solver {

namespace {

// Conductor indices run from 0 to 20.
constexpr std::int32_t kMaxConductors = 21;
// An outer outline and its holes.
constexpr std::int32_t kMaxPlatePolygons = 40;
constexpr std::int32_t kMinVertices = 3;

// The enum value itself is thrown, not an exception object.
void Require(bool condition, ComputeError error) {
  if (!condition) throw error;
}

Plate ReadPlate(std::istream& in, std::int32_t index, std::int32_t conductorCount) {
  const std::string name = "plate " + std::to_string(index + 1);
  std::int32_t polygonCount = 0;
  // The position is taken before each item so a failure message points at its start.
  std::streampos start = in.tellg();
  if (!ReadInteger(in, polygonCount) || polygonCount < 1 || polygonCount > kMaxPlatePolygons) {
    FailMalformedInput(in, start, name + ": its polygon count is missing or not 1 to 40");
  }
  Plate plate;
  plate.outline.resize(static_cast<std::size_t>(polygonCount));
  std::int32_t k = 0;
  for (Polygon& polygon : plate.outline) {
    const std::string polygonName = name + " polygon " + std::to_string(++k);
    start = in.tellg();
    polygon.Read(in);
    if (in.fail())
      FailMalformedInput(in, start, polygonName + ": its vertices are missing or not finite numbers");
    if (polygon.Count() < kMinVertices)
      FailMalformedInput(in, start, polygonName + " has fewer than 3 vertices");
  }
  start = in.tellg();
  if (!ReadInteger(in, plate.conductorIndex)) {
    FailMalformedInput(in, start, name + ": its conductor index is missing or not an integer");
  }
  // The index may equal the conductor count: a count of 3 accepts 0 to 3.
  Require(plate.conductorIndex >= 0 && plate.conductorIndex <= conductorCount,
          ComputeError::ConductorIndexOutOfRange);
  start = in.tellg();
  if (!ReadReal(in, plate.epsA) || !ReadReal(in, plate.epsB)) {
    FailMalformedInput(in, start, name + ": its permittivities are missing or not finite");
  }
  return plate;
}

}  // namespace

SegmentPlateFile ReadPlateFile(std::istream& in) {
  SegmentPlateFile file;
  if (!ReadInteger(in, file.conductorCount)) {
    // The conductor count is the file's first item, so its position is 0.
    FailMalformedInput(in, 0, "the conductor count is missing or not an integer");
  }
  Require(file.conductorCount >= 1 && file.conductorCount <= kMaxConductors,
          ComputeError::ConductorIndexOutOfRange);
  std::int32_t plateCount = 0;
  const std::streampos start = in.tellg();
  if (!ReadInteger(in, plateCount) || plateCount < 0) {
    FailMalformedInput(in, start, "the plate count is missing or not a count");
  }
  // The plate count has no upper bound; plates are named from 1 in the order read.
  for (std::int32_t i = 0; i < plateCount; ++i) file.plates.push_back(ReadPlate(in, i, file.conductorCount));
  return file;
}

}  // namespace quor::solver
