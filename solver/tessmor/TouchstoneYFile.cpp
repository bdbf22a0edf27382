/*
 * Writes a Touchstone Y-parameter file from a Maxwell capacitance matrix: an option line for the
 * frequency unit, then for each sweep point the frequency and the purely imaginary admittances,
 * omega times each capacitance. Conductor 0 is the reference, so the port count is one less than
 * the matrix size. Writing stops when the stream fails or the callback says so, and the caller
 * learns how many points went out.
 */
#include "solver/tessmor/TouchstoneYFile.h"

#include <numbers>
#include <ostream>

#include "solver/TextNumbers.h"
#include "solver/tessmor/FrequencySweep.h"
#include "solver/tessmor/SquareMatrix.h"
#include "tessmor/TouchstoneNames.h"

namespace quor::solver {

namespace {

constexpr int kFrequencyWidth = 8;
constexpr int kFrequencyDigits = 5;
constexpr int kValueWidth = 18;
constexpr int kValueDigits = 6;
// Rows of more than four entries go on over several lines.
constexpr std::int32_t kEntriesPerLine = 4;
constexpr const char* kContinuation = "            ";  // 12 blanks

const char* OptionLine(std::int32_t frequencyUnit) {
  switch (frequencyUnit) {
    case 1000:
      return "# KHZ Y RI R 1";
    case 1000000:
      return "# MHZ Y RI R 1";
    case 1000000000:
      return "# GHZ Y RI R 1";
    // Any other unit writes no option line at all.
    default:
      return nullptr;
  }
}

// The real part is always zero.
void WriteEntry(std::ostream& out, double imaginary) {
  // Seven characters of fixed text plus an 18-wide field make 25 characters an entry, as the four
  // entries of a two-port line show.
  out << "    0  " << FormatScientific(imaginary, kValueDigits, kValueWidth);
}

// Ports l and m count from 1: conductor 0 is the reference.
void WritePoint(std::ostream& out, const SquareMatrix& maxwell, double omegaFarads) {
  const std::int32_t ports = maxwell.Size() - 1;
  auto entry = [&](std::int32_t l, std::int32_t m) { WriteEntry(out, omegaFarads * maxwell(l, m)); };
  if (ports == 2) {
    // The two-port order is column by column.
    entry(1, 1);
    entry(2, 1);
    entry(1, 2);
    entry(2, 2);
    out << '\n';
    return;
  }
  // One port writes its single entry; one conductor, with no port, leaves the line holding the
  // frequency alone.
  if (ports < 3) {
    if (ports == 1) entry(1, 1);
    out << '\n';
    return;
  }
  for (std::int32_t l = 1; l <= ports; ++l) {
    if (l > 1) out << kContinuation;
    for (std::int32_t m = 1; m <= ports; ++m) {
      entry(l, m);
      // For six ports, row 1 writes entries 1 to 4, breaks and indents, then writes entries 5 and
      // 6; a row of exactly four entries breaks only at its end.
      if (m % kEntriesPerLine == 0 && m < ports) out << '\n' << kContinuation;
    }
    out << '\n';
  }
}

}  // namespace

std::string TouchstoneYFileName(const std::string& basePath, std::int32_t conductorCount) {
  return basePath + "." + TouchstoneExtension(conductorCount - 1);
}

std::int64_t WriteTouchstoneYFile(std::ostream& out, const SquareMatrix& maxwell, const FrequencySweep& sweep,
                                  std::int32_t frequencyUnit, double lengthUnitMetres,
                                  const SweepPointWritten& pointWritten) {
  if (const char* option = OptionLine(frequencyUnit)) out << option << '\n';
  std::int64_t written = 0;
  while (written < sweep.Count() && !out.fail()) {
    const double f = sweep.Point(written);
    out << FormatScientific(f, kFrequencyDigits, kFrequencyWidth);
    // f is in the sweep's unit and is scaled to hertz before taking 2πf; at 1 GHz, omega is about
    // 6.283e9.
    const double omega = 2.0 * std::numbers::pi * f * static_cast<double>(frequencyUnit);
    WritePoint(out, maxwell, omega * lengthUnitMetres);
    ++written;
    // The callback gets the one-based number of points written so far; answering false ends the
    // sweep after that point.
    if (pointWritten && !pointWritten(written)) break;
  }
  return written;
}

}  // namespace quor::solver
