/*
 * Holds the Frequencies page's sweep checks and the rescaling of start and stop when the frequency
 * unit changes. CheckFrequencyUnitChange runs the checks on a converted copy without touching the
 * page, and ChangeFrequencyUnit commits the same conversion. LeaveFrequenciesPage exchanges the
 * edits and ends in CheckFrequencies, which ends in CheckSweepStepShown, so a sweep accepted
 * through either path has passed the step test.
 */
#include "editor/ui/dialogs/FrequenciesPageValues.h"

#include <cmath>

#include "editor/document/errors/ComputeErrorTable.h"
#include "editor/model/FrequencyUnits.h"
#include "editor/ui/dialogs/DialogNumbers.h"
#include "tessmor/ComputeError.h"
#include "tessmor/SweepResolution.h"

namespace quor {

using namespace frequencies_page;

namespace {

FrequenciesPageValues InUnit(const FrequenciesPageValues& values, int unit) {
  // The same unit returns the values as they are, so no rounding comes from multiplying and
  // dividing by one multiplier.
  if (unit == values.frequencyUnit) return values;
  const double from = FrequencyMultiplier(values.frequencyUnit);
  const double to = FrequencyMultiplier(unit);
  FrequenciesPageValues converted = values;
  // Multiplying first keeps exact what is exact in hertz: 1500 MHz is 1.5 GHz.
  converted.start = values.start * from / to;
  converted.stop = values.stop * from / to;
  converted.frequencyUnit = unit;
  return converted;
}

// A frequency the sweep can use: finite in its unit and in hertz.
bool IsUsableFrequency(double value, int unit) {
  // A value that is finite in its unit can still overflow once multiplied into hertz, hence both
  // tests. isfinite also refuses NaN, so the comparisons in CheckFrequencies act on real numbers.
  return std::isfinite(value) && std::isfinite(value * FrequencyMultiplier(unit));
}

}  // namespace

void ChangeFrequencyUnit(FrequenciesPageValues& values, int unit) {
  values = InUnit(values, unit);
}

std::optional<CheckFailure> CheckFrequencyUnitChange(const FrequenciesPageValues& values, int unit) {
  // Kept, the unit keeps the page within reach to mend what it holds.
  if (unit == values.frequencyUnit) return std::nullopt;
  return CheckFrequencies(InUnit(values, unit));
}

std::optional<CheckFailure> CheckFrequencies(const FrequenciesPageValues& values) {
  // Finiteness is checked first because every ordering test below is false for NaN, so those tests
  // could not refuse it.
  if (!IsUsableFrequency(values.start, values.frequencyUnit))
    return CheckFailure{kStartEdit, kEnterNumberText};
  if (!IsUsableFrequency(values.stop, values.frequencyUnit)) return CheckFailure{kStopEdit, kEnterNumberText};
  if (values.start < 0) return CheckFailure{kStartEdit, "Start frequency must be positive or zero"};
  if (values.stop < values.start) {
    return CheckFailure{kStopEdit, "Stop frequency must not be smaller than the start frequency"};
  }
  if (values.steps < 0) return CheckFailure{kStepsEdit, "Number of frequency steps must be positive or zero"};
  return CheckSweepStepShown(values);
}

FrequenciesPageTexts ShowFrequencies(const FrequenciesPageValues& values) {
  return {{FormatExchangeDouble(values.start)},
          {FormatExchangeDouble(values.stop)},
          {FormatExchangeInt(values.steps)}};
}

std::optional<CheckFailure> CheckSweepStepShown(const FrequenciesPageValues& values) {
  if (SweepStepIsShown(values.start, values.stop, values.steps)) return std::nullopt;
  return CheckFailure{kStepsEdit, GetComputeErrorText(static_cast<int>(ComputeError::FrequencyStepTooSmall))};
}

std::optional<CheckFailure> LeaveFrequenciesPage(FrequenciesPageValues& values,
                                                 const FrequenciesPageTexts& texts) {
  // The edits are exchanged in start, steps, stop order. The first unreadable edit returns at
  // once, and fields read before it keep their new values.
  if (auto failure = ExchangeDouble(texts.start, kStartEdit, values.start)) return failure;
  if (auto failure = ExchangeInt(texts.steps, kStepsEdit, values.steps)) return failure;
  if (auto failure = ExchangeDouble(texts.stop, kStopEdit, values.stop)) return failure;
  return CheckFrequencies(values);
}

}  // namespace quor
