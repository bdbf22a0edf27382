/*
 * Reads a listing of patches from a text stream: a conductor count, then one patch count per
 * conductor group plus one for the dielectric group, then each group's patches in turn, every
 * patch a polygon and two permittivities. ReadGroupCounts bounds the total before any patch is
 * read, so the patch vector is reserved once, and ReadPatch checks each patch as it comes. A
 * cleared run flag ends the reading between patches and answers the listing with only the patches
 * read so far.
 */
#include "solver/tessmor/TessmorListing.h"

#include <istream>
#include <string>

#include "solver/JobInputs.h"
#include "solver/MalformedInput.h"
#include "solver/QuorError.h"
#include "solver/TextNumbers.h"

namespace quor::solver {

namespace {

// Conductor indices run from 0 to 20.
constexpr std::int32_t kMaxConductors = 21;
constexpr std::int32_t kMinVertices = 3;

void Require(bool condition, ComputeError error) {
  if (!condition) throw error;
}

std::string PatchName(std::int32_t index, std::int32_t group) {
  return "patch " + std::to_string(index + 1) + " of group " + std::to_string(group);
}

// The patch counts of the conductor groups and of the dielectric group,
// summed wide so that no count can wrap the total.
std::vector<std::int32_t> ReadGroupCounts(std::istream& in, std::int32_t conductorCount) {
  // One count more than conductors: the last is the dielectric group's. For a conductor count of 2
  // the input "12 2 0" gives counts {12, 2, 0}.
  std::vector<std::int32_t> counts(static_cast<std::size_t>(conductorCount) + 1);
  std::int64_t total = 0;
  std::int32_t group = 0;
  for (std::int32_t& count : counts) {
    const std::streampos start = in.tellg();
    if (!ReadInteger(in, count) || count < 0) {
      // The error points at the position where this count began, not where reading stopped.
      FailMalformedInput(in, start,
                         "the patch count of group " + std::to_string(group) + " is missing or not a count");
    }
    total += count;
    ++group;
  }
  // Every count is at least zero, so this bounds the whole sum before any patch is stored.
  Require(total <= kMaxUnknowns, ComputeError::TooManyPatchesInListing);
  return counts;
}

ListingPatch ReadPatch(std::istream& in, std::int32_t index, std::int32_t group) {
  ListingPatch patch;
  // Patches of the dielectric group get a conductor index equal to the conductor count, one past
  // the last conductor group.
  patch.conductor = group;
  const std::streampos start = in.tellg();
  patch.polygon.Read(in);
  if (in.fail()) {
    FailMalformedInput(in, start,
                       PatchName(index, group) + ": its vertices are missing or not finite numbers");
  }
  if (patch.polygon.Count() < kMinVertices) {
    FailMalformedInput(in, start, PatchName(index, group) + " has fewer than 3 vertices");
  }
  if (!ReadReal(in, patch.epsA) || !ReadReal(in, patch.epsB)) {
    FailMalformedInput(in, start, PatchName(index, group) + ": its permittivities are missing or not finite");
  }
  // A permittivity is refused as the project file's check refuses a layer's.
  Require(PositiveFinite(patch.epsA) && PositiveFinite(patch.epsB), ComputeError::PermittivityNotPositive);
  return patch;
}

}  // namespace

TessmorListing ReadTessmorListing(std::istream& in, const std::atomic<std::int32_t>& run) {
  TessmorListing listing;
  if (!ReadInteger(in, listing.conductorCount)) {
    FailMalformedInput(in, 0, "the conductor count is missing or not an integer");
  }
  // Checked before ReadGroupCounts sizes its vector from the count, so at most 22 counts are read.
  Require(listing.conductorCount >= 1 && listing.conductorCount <= kMaxConductors,
          ComputeError::ConductorIndexOutOfRange);
  const std::vector<std::int32_t> counts = ReadGroupCounts(in, listing.conductorCount);
  // The conductor groups' counts only: with {12, 2, 0}, patchCounts is {12, 2},
  // conductorPatchCount is 14, and unknowns is 14 + 0.
  listing.patchCounts.assign(counts.begin(), counts.end() - 1);
  for (const std::int32_t count : listing.patchCounts) listing.conductorPatchCount += count;

  const std::int32_t unknowns = listing.conductorPatchCount + counts.back();
  listing.patches.reserve(static_cast<std::size_t>(unknowns));
  for (std::int32_t group = 0; group <= listing.conductorCount; ++group) {
    for (std::int32_t i = 0; i < counts[static_cast<std::size_t>(group)]; ++i) {
      // The flag is read before each patch, so stopping never leaves a half-read patch in the
      // listing.
      if (run.load() == 0) return listing;
      listing.patches.push_back(ReadPatch(in, i, group));
    }
  }
  return listing;
}

}  // namespace quor::solver
