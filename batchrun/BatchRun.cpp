/*
 * Runs one batch computation for a listing path: the argument is checked, its base path fills a
 * ComputeJob with fixed batch values, and the library's Tessmor export runs on that job. Any
 * exception along the way is caught in RunBatch and its text goes to the kernel log.
 */
#include "batchrun/BatchRun.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "batchrun/KernelLogFile.h"
#include "batchrun/ListingPath.h"
#include "editor/document/errors/ComputeErrorTable.h"
#include "platform/library/SharedLibrary.h"
#include "tessmor/Tessmor.h"

namespace quor {
namespace {

// A listing needs a name before ".lst": shorter arguments are refused before
// any file test.
constexpr std::size_t kMinimumArgumentLength = 5;

// The tests run in order, so each argument gets the first text that applies: "a.lst" (5
// characters) passes the length test, while "x.ls" (4) is refused before any file test.
void CheckArgument(const std::string& commandLine) {
  if (commandLine.size() < kMinimumArgumentLength) throw std::runtime_error("Invalid parameter");
  if (!FileExists(commandLine)) throw std::runtime_error("Could not find lst file");
  if (!HasLstExtension(commandLine)) throw std::runtime_error("Bad lst file");
}

}  // namespace

// The job stores basePath.c_str(), not a copy, so basePath must outlive every use of the job;
// RunBatch declares it before the job in the same block.
void FillBatchJob(ComputeJob& job, const std::string& basePath) {
  job.BasePath = basePath.c_str();
  job.FrequencyStart = 1.0;
  job.FrequencyStop = 1.0;
  job.FrequencySteps = 0;
  job.FrequencyUnit = 1000000000;
  job.Resolution = 1.0;
  job.MinFeatureDistance = -1.0;
  job.LengthUnitMetres = 0.00001;
  job.RunFlag = 1;
}

void RunTessmor(ComputeJob& job, const std::filesystem::path& programDirectory) {
  {
    const SharedLibrary library(programDirectory / kTessmorLibraryName);
    if (!library.Loaded()) throw std::runtime_error(std::string("Could not load ") + kTessmorLibraryName);
    const auto tessmor = reinterpret_cast<StageExport>(library.Symbol("Tessmor"));
    if (tessmor == nullptr) {
      throw std::runtime_error(std::string("Could not find function \"Tessmor\" in ") + kTessmorLibraryName);
    }
    tessmor(&job);
  }
  // The named error is tested first, so its text wins over the generic text of the error code.
  if (const std::optional<std::string> named = NamedErrorText(job)) throw std::runtime_error(*named);
  if (job.Error != 0) throw std::runtime_error(GetComputeErrorText(job.Error));
}

void RunBatch(const std::string& commandLine, const std::filesystem::path& programDirectory) {
  const KernelLogFile log = KernelLogFile::ForProgram(programDirectory);
  try {
    CheckArgument(commandLine);
    const std::string basePath = BasePathOf(commandLine);
    // The old log is deleted only after the argument passes its checks.
    log.DeleteLog();
    ComputeJob job;
    FillBatchJob(job, basePath);
    RunTessmor(job, programDirectory);
    log.WriteLog("Done");
  } catch (const std::exception& failure) {
    log.WriteLog(failure.what());
  }
}

}  // namespace quor
