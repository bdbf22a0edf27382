/*
 * Checks the job's sweep and unit fields, throwing the ComputeError of the first field that fails.
 */
#include "solver/JobInputs.h"

#include <cmath>

#include "solver/QuorError.h"
#include "tessmor/ComputeJob.h"
#include "tessmor/SweepResolution.h"

namespace quor::solver {

namespace {

void Require(bool condition, ComputeError error) {
  if (!condition) throw error;
}

}  // namespace

bool NonNegativeFinite(double value) {
  // The isfinite test rejects NaN and both infinities before the sign is compared.
  return std::isfinite(value) && value >= 0.0;
}

bool PositiveFinite(double value) {
  return std::isfinite(value) && value > 0.0;
}

bool UsableFrequency(double value, std::int32_t unit) {
  // A finite value can still fail here: 1e300 Hz times a large unit overflows to infinity.
  return NonNegativeFinite(value) && std::isfinite(2.0 * M_PI * value * unit);
}

void RequireSweepStepShown(double start, double stop, std::int32_t steps) {
  Require(SweepStepIsShown(start, stop, steps), ComputeError::FrequencyStepTooSmall);
}

void RequireSolveInputs(const ComputeJob& job) {
  Require(UsableFrequency(job.FrequencyStart, job.FrequencyUnit), ComputeError::FrequencyStartNegative);
  Require(UsableFrequency(job.FrequencyStop, job.FrequencyUnit), ComputeError::FrequencyStopNegative);
  Require(job.FrequencySteps >= 0, ComputeError::FrequencyStepsNegative);
  // A unit of zero or a negative unit still passes both frequency checks above, because the
  // product stays finite, so it is refused only here.
  Require(job.FrequencyUnit >= 1, ComputeError::FrequencyUnitBelowOne);
  RequireSweepStepShown(job.FrequencyStart, job.FrequencyStop, job.FrequencySteps);
  Require(PositiveFinite(job.LengthUnitMetres), ComputeError::UnitLengthNotPositive);
}

}  // namespace quor::solver
