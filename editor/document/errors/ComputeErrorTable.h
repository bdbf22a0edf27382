// The text of every error code that a computation stage leaves in its job
// record. The editor fills the printf placeholders of some texts; the batch
// runner writes them as they stand.
#pragma once

#include <optional>
#include <string>

#include "tessmor/ComputeJob.h"

namespace quor {

// Never fails: a code without a text of its own answers "Unknown error".
const char* GetComputeErrorText(int code);

// The text of a job whose stage named what failed: for
// ComputeError::OutputFileNotWritten the file, by the job's base path and the
// extension the stage left ("Cannot write output file: /p/board.dat", the bare
// text without an extension); for ComputeError::ConductorWithoutPatch the
// conductor ("Conductor 2 has no unknowns: ..."). Nothing for any other code.
std::optional<std::string> NamedErrorText(const ComputeJob& job);

}  // namespace quor
