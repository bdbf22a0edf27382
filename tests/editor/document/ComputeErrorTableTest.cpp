/*
 * Tests the mapping from the library's numeric error codes to the texts users see: each known code
 * answers its exact text, any other code answers "Unknown error", and the enum values the library
 * stores land on the matching entries. NamedErrorText is checked too: it fills in the conductor
 * index or the output file's path for the two codes that carry details, and answers nothing for
 * the rest.
 */
#include "editor/document/errors/ComputeErrorTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "tessmor/ComputeError.h"

namespace quor {
namespace {

// Users and their scripts match these texts, slips and double blanks included.
TEST(ComputeErrorTable, EveryCodeHasItsExactText) {
  // Code 37 has no entry, and codes 23 and 24 share one text; each pair is checked as it stands.
  const std::pair<int, const char*> expected[] = {
      {0, "No Error"},
      {1, "Cannot open input data file"},
      {2, "QLX file is illegal"},
      {3, "QLX file version is incompatible"},
      {4, "Length unit is illegal"},
      {5, "Footprint width must be positive"},
      {6, "Footprint length must be positive"},
      {7, "Number of layers is greater than 10"},
      {8, "Number of polygons in %s  is greater than 20 or less than 0"},
      {9, "Substrate relative permittivity in %s is less or equal 0"},
      {10, "Height of %s is less or equal 0"},
      {11, "Polygon %d in %s has index greater than 20 or less than 0"},
      {12, "Polygon %d in %s has more than 50 or less than 3 nodes"},
      {13, "Polygon %d in %s is not completely in the footprint"},
      {14, "Polygon %d in %s has zero-length segment"},
      {15, "Polygon %d in %s intersects itself"},
      {16, "Polygon %d in %s intersects with polygon %d in %s"},
      {17, "Cannot allocate memory"},
      {18, "Resolution must be positive"},
      {19, "Refinement must be positive"},
      {20, "Outer polygon %d and inner polygon %d in %s have different conductor indices"},
      {21, "Ground is missing"},
      {22, "Number of plates is greater than 300"},
      {23, "Number of unknowns is greater than 6000,reduce resolution"},
      {24, "Number of unknowns is greater than 6000,reduce resolution"},
      {25, "Two vias intersect"},
      {26, "Via %d shorts conductors on different potentials"},
      {27, "Via %d must belong to a conductor"},
      {28, "Via %d interesects polyline"},
      {29, "Start frequency must be positive"},
      {30, "End frequency must be positive"},
      {31, "Number of frequencies cannot be negative"},
      {32, "Frequency unit is illegal"},
      {33, "Number of via segments is less than 3"},
      {34, "Number of vias is less than 0 or greater than 10"},
      {35, "Top or bottom layer for via %d does not exist"},
      {36, "Radius of via %d is negative"},
      {38, "Solving system of equations failed"},
      {39, "Reentrant polyline has inproper orientation"},
      {40, "Cannot write output file"},
      {41, "Conductor %d has no unknowns: increase resolution or check its polygons"},
      {42, "Capacitance matrix is not physical: increase resolution or check layer heights"},
      {43, "Frequency step is too small: frequencies cannot be told apart in the output file"},
  };
  // EXPECT_STREQ compares characters, not pointers, and the streamed code names the failing entry.
  for (const auto& [code, text] : expected) EXPECT_STREQ(GetComputeErrorText(code), text) << "code " << code;
}

TEST(ComputeErrorTable, CodesWithoutATextAnswerUnknownError) {
  // 37 is the gap inside the table and 44 the first code after it; negatives and the int limits
  // probe both ends of the lookup.
  for (const int code : {37, 44, 99, 100, 101, -1, INT_MIN, INT_MAX}) {
    EXPECT_STREQ(GetComputeErrorText(code), "Unknown error") << "code " << code;
  }
}

// The table is read with the codes the library stores, so their numbers must agree.
TEST(ComputeErrorTable, MatchesTheLibraryCodes) {
  EXPECT_STREQ(GetComputeErrorText(static_cast<int>(ComputeError::None)), "No Error");
  EXPECT_STREQ(GetComputeErrorText(static_cast<int>(ComputeError::SolveFailed)),
               "Solving system of equations failed");
  // Internal lands on a code without an entry, so its text is the fallback.
  EXPECT_STREQ(GetComputeErrorText(static_cast<int>(ComputeError::Internal)), "Unknown error");
  EXPECT_STREQ(GetComputeErrorText(static_cast<int>(ComputeError::OutputFileNotWritten)),
               "Cannot write output file");
  EXPECT_STREQ(GetComputeErrorText(static_cast<int>(ComputeError::ConductorWithoutPatch)),
               "Conductor %d has no unknowns: increase resolution or check its polygons");
  EXPECT_STREQ(GetComputeErrorText(static_cast<int>(ComputeError::MaxwellMatrixNotPhysical)),
               "Capacitance matrix is not physical: increase resolution or check layer heights");
  EXPECT_STREQ(GetComputeErrorText(static_cast<int>(ComputeError::FrequencyStepTooSmall)),
               "Frequency step is too small: frequencies cannot be told apart in the output file");
}

// The record holds atomics: it is filled in place.
void Fail(ComputeJob& job, ComputeError code, const char* basePath = "/p/board") {
  // Only the fields NamedErrorText reads are set; BasePath keeps the caller's pointer, which in
  // these tests is always a string literal.
  job.Error = static_cast<std::int32_t>(code);
  job.BasePath = basePath;
}

std::optional<std::string> OutputFileText(const char* basePath, const std::array<char, 8>& extension) {
  ComputeJob job;
  Fail(job, ComputeError::OutputFileNotWritten, basePath);
  // The array is value-initialised past the given letters, so {'d','a','t'} fills the field with
  // "dat" followed by five zeros, and all eight bytes are copied.
  std::copy(extension.begin(), extension.end(), job.ErrorFileExtension);
  return NamedErrorText(job);
}

TEST(ComputeErrorTable, TheConductorTextNamesTheJobsConductor) {
  ComputeJob job;
  Fail(job, ComputeError::ConductorWithoutPatch);
  // The index fills the %d of the conductor text.
  job.ErrorConductorIndex = 12;
  EXPECT_EQ(NamedErrorText(job), "Conductor 12 has no unknowns: increase resolution or check its polygons");
}

// The stage leaves the extension in an 8-byte field that a foreign library
// may fill to the end without a terminating zero.
TEST(ComputeErrorTable, OutputFileTextNamesTheFileByBasePathAndExtension) {
  // The dot in the folder name stays: the extension is appended to the whole base path and
  // replaces nothing after a dot.
  EXPECT_EQ(OutputFileText("/p/v1.2/board", {'d', 'a', 't'}), "Cannot write output file: /p/v1.2/board.dat");
  EXPECT_EQ(OutputFileText("/p/board", {'y', '1', '0'}), "Cannot write output file: /p/board.y10");
  // All eight letters are used, though no terminating zero follows them.
  EXPECT_EQ(OutputFileText("/p/board", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}),
            "Cannot write output file: /p/board.abcdefgh");
  // A field of zeros names no file, and the text ends without the colon.
  EXPECT_EQ(OutputFileText("/p/board", {}), "Cannot write output file") << "no file named";
}

// Every other code has no details to name: its callers use the table's text.
TEST(ComputeErrorTable, OtherCodesNameNothing) {
  for (const ComputeError code : {ComputeError::None, ComputeError::PolygonsIntersect,
                                  ComputeError::SolveFailed, ComputeError::Internal}) {
    ComputeJob job;
    Fail(job, code);
    // Details that the named codes would use are set here, so the test shows that other codes
    // ignore them.
    job.ErrorConductorIndex = 3;
    job.ErrorFileExtension[0] = 'd';
    EXPECT_EQ(NamedErrorText(job), std::nullopt) << "code " << static_cast<int>(code);
  }
}

}  // namespace
}  // namespace quor
