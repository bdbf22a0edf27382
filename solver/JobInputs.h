// The job's sweep and unit fields: Checker fills them from the project file,
// but another program may fill them itself before Tessmor. Both stages refuse
// a value with the code of that field's own check.
#pragma once

#include <cstdint>

struct ComputeJob;

namespace quor::solver {

bool NonNegativeFinite(double value);
bool PositiveFinite(double value);
// A sweep frequency in `unit` hertz: not negative, and finite also as the
// angular frequency the Y-parameters are computed with.
bool UsableFrequency(double value, std::int32_t unit);

// Throws ComputeError::FrequencyStepTooSmall when the sweep's points would
// not all show as different frequencies in the Y-parameter file.
void RequireSweepStepShown(double start, double stop, std::int32_t steps);

// Throws the code of the first field that Checker would have refused, in
// Checker's order: FrequencyStart, FrequencyStop, FrequencySteps,
// FrequencyUnit, the sweep's step, LengthUnitMetres.
void RequireSolveInputs(const ComputeJob& job);

}  // namespace quor::solver
