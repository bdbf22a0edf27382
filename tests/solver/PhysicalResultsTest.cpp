// The loaded libTessmor.so on inputs whose results no conductor system could
// have, or that another program fills in: such a run ends with the code of
// what is wrong and leaves no result file, an earlier run's included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batchrun/BatchRun.h"
#include "platform/library/SharedLibrary.h"
#include "solver/checker/QlxTestProject.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "tessmor/ComputeError.h"
#include "tessmor/Tessmor.h"

namespace fs = std::filesystem;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Conductor c is a 100 × 100 plate at height 100 c, in four squares.
std::string StackedPlates(int conductors, double eps = 1.0) {
  std::ostringstream out;
  out << conductors << '\n';
  for (int c = 0; c < conductors; ++c) out << "4\n";
  out << "0\n";
  for (int c = 0; c < conductors; ++c) {
    for (const int x : {0, 50}) {
      for (const int y : {0, 50}) {
        out << "4\n";
        for (const auto& [dx, dy] : {std::pair{0, 0}, {50, 0}, {50, 50}, {0, 50}}) {
          out << x + dx << ' ' << y + dy << ' ' << 100 * c << '\n';
        }
        out << (c == 1 ? eps : 1.0) << ' ' << (c == 1 ? eps : 1.0) << '\n';
      }
    }
  }
  return out.str();
}

// Runs the test in a folder, and goes back when it ends.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const fs::path& folder) : m_earlier(fs::current_path()) {
    fs::current_path(folder);
  }
  ~CurrentDirectory() { fs::current_path(m_earlier); }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  fs::path m_earlier;
};

class PhysicalResults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_library.Loaded());
    m_job.BasePath = m_basePath.c_str();
  }

  std::int32_t Run(const char* stage) {
    const auto run = reinterpret_cast<StageExport>(m_library.Symbol(stage));
    m_job.RunFlag = 1;
    m_job.DoneFlag = 0;
    run(&m_job);
    return m_job.Error;
  }

  // Tessmor on this listing, with the job as the batch runner fills it, and
  // then spoilt as another program might.
  std::int32_t Tessmor(const std::string& listing, const std::function<void(ComputeJob&)>& spoil = {}) {
    quor::test::WriteFile(m_basePath + ".lst", listing);
    quor::FillBatchJob(m_job, m_basePath);
    if (spoil) spoil(m_job);
    return Run("Tessmor");
  }

  std::int32_t Checker(const TestProject& project) {
    WriteQlx(m_basePath + ".qlx", project);
    return Run("Checker");
  }

  // Checker, Segment and Tessmor as the editor runs them.
  std::int32_t Compute(const TestProject& project) {
    if (Checker(project) != 0) return m_job.Error;
    if (Run("Segment") != 0) return m_job.Error;
    return Run("Tessmor");
  }

  std::string ErrorLog() const { return quor::test::ReadFileIfExists("error.log").value_or(""); }

  // Result files of names a run may leave, with something in them.
  void LeaveEarlierResults() const {
    for (const char* extension : {".dat", ".ckt", ".y1p", ".y10", ".y21"}) {
      quor::test::WriteFile(m_basePath + extension, "earlier");
    }
  }

  std::vector<std::string> Results() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.Path())) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".lst" && extension != ".qlx" && extension != ".sg1" && extension != ".log")
        names.push_back(extension);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  const quor::SharedLibrary m_library{std::string(QUOR_BIN_DIR) + "/" + kTessmorLibraryName};
  const quor::test::TempDir m_folder{"physical-results-"};
  // error.log goes to the folder the program runs in.
  const CurrentDirectory m_inFolder{m_folder.Path()};
  const std::string m_basePath = (m_folder.Path() / "p").string();
  ComputeJob m_job;
};

constexpr auto Code(ComputeError error) {
  return static_cast<std::int32_t>(error);
}

// A strip over a larger plane, both in air, `gap` apart: the mesh must follow
// the gap, not the 100 by which the strip's edges keep off the plane's.
TestProject StripOverPlane(double gap, double stripEr = 1.0) {
  TestProject project;
  project.length = 1000.0;
  project.width = 800.0;
  project.layers = {{1.0, 0.0, "Plane", {Rectangle(1, 0, 100, 100, 900, 700, 0)}},
                    {stripEr, gap, "Strip", {Rectangle(2, 1, 400, 200, 600, 600, gap)}}};
  return project;
}

TEST_F(PhysicalResults, InAirTheGapBetweenOverlappingPlatesSetsTheFeatureDistance) {
  for (const double er : {1.0, 1.0001}) {
    ASSERT_EQ(Checker(StripOverPlane(1.0, er)), 0) << er;
    EXPECT_NEAR(m_job.MinFeatureDistance, 0.9, 1e-9) << "Er " << er;
  }
  // Beside the plane rather than over it, the strip keeps its distance in air.
  TestProject beside = StripOverPlane(1.0);
  beside.layers[1].polygons = {Rectangle(2, 1, 910, 100, 990, 700, 1.0)};
  ASSERT_EQ(Checker(beside), 0);
  EXPECT_NEAR(m_job.MinFeatureDistance, 0.9 * std::hypot(10.0, 1.0), 1e-9);
  // So a gap finer than the mesh can follow is refused, in air as on a
  // substrate, and one it can follow is solved.
  EXPECT_EQ(Compute(StripOverPlane(1.0)), Code(ComputeError::TooManyPatches));
  EXPECT_EQ(Compute(StripOverPlane(1.0, 1.0001)), Code(ComputeError::TooManyPatches));
  EXPECT_EQ(Compute(StripOverPlane(20.0)), 0);
  // A gap within the check's tolerance is no distance to it; the solve's
  // matrix then is nothing a conductor system has.
  EXPECT_EQ(Compute(StripOverPlane(0.001)), Code(ComputeError::MaxwellMatrixNotPhysical));
}

// A stripline shut in by its ground on every side: the strip's row sums to
// almost nothing, and the solve's noise there must not make it a refusal.
TEST_F(PhysicalResults, AShieldedStriplinePasses) {
  TestProject project;
  project.length = 1000.0;
  project.width = 800.0;
  project.metallization = {1, 1, 1, 1};
  project.layers = {{4.4, 0.0, "Bottom", {Rectangle(1, 0, 0, 0, 1000, 800, 0)}},
                    {4.4, 100.0, "Strip", {Rectangle(2, 1, 100, 350, 900, 450, 100)}},
                    {4.4, 200.0, "Top", {Rectangle(3, 0, 0, 0, 1000, 800, 200)}}};
  EXPECT_EQ(Compute(project), 0);
}

// A run with three conductors where one with two ran; then a listing that
// cannot be read: neither leaves a Y-parameter file of another run.
TEST_F(PhysicalResults, ARunLeavesNoYParameterFileButItsOwn) {
  LeaveEarlierResults();
  ASSERT_EQ(Tessmor(StackedPlates(3)), 0);
  EXPECT_EQ(Results(), (std::vector<std::string>{".ckt", ".dat", ".y2p"}));
  LeaveEarlierResults();
  EXPECT_EQ(Tessmor("3\n4\n"), Code(ComputeError::ProjectFileNotOpened));
  EXPECT_EQ(Results(), std::vector<std::string>{});
}

// What another program may put in the job, refused with the code that the
// check gives for the same value in a project file.
TEST_F(PhysicalResults, FieldsFilledByAnotherProgramAreCheckedAsTheCheckerChecksThem) {
  struct Case {
    std::function<void(ComputeJob&)> spoil;
    ComputeError code;
  };
  const Case cases[] = {
      {[](ComputeJob& job) { job.FrequencyStart = kNaN; }, ComputeError::FrequencyStartNegative},
      {[](ComputeJob& job) { job.FrequencyStart = -1.0; }, ComputeError::FrequencyStartNegative},
      {[](ComputeJob& job) { job.FrequencyStop = kNaN; }, ComputeError::FrequencyStopNegative},
      {[](ComputeJob& job) { job.FrequencyStop = INFINITY; }, ComputeError::FrequencyStopNegative},
      // Finite in GHz, not in rad/s.
      {[](ComputeJob& job) { job.FrequencyStop = 1e308; }, ComputeError::FrequencyStopNegative},
      {[](ComputeJob& job) { job.FrequencySteps = -5; }, ComputeError::FrequencyStepsNegative},
      {[](ComputeJob& job) { job.FrequencyUnit = 0; }, ComputeError::FrequencyUnitBelowOne},
      {[](ComputeJob& job) { job.LengthUnitMetres = kNaN; }, ComputeError::UnitLengthNotPositive},
      {[](ComputeJob& job) { job.LengthUnitMetres = 0.0; }, ComputeError::UnitLengthNotPositive},
      {[](ComputeJob& job) {
         job.FrequencyStop = 2.0;
         job.FrequencySteps = 100001;
       },
       ComputeError::FrequencyStepTooSmall},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    LeaveEarlierResults();
    EXPECT_EQ(Tessmor(StackedPlates(2), cases[i].spoil), Code(cases[i].code)) << "case " << i;
    EXPECT_EQ(Results(), std::vector<std::string>{}) << "case " << i;
  }
  EXPECT_EQ(Tessmor(StackedPlates(2, -2.0)), Code(ComputeError::PermittivityNotPositive));
  EXPECT_EQ(Tessmor(StackedPlates(2),
                    [](ComputeJob& job) {
                      job.FrequencyStop = 2.0;
                      job.FrequencySteps = 100000;
                    }),
            0);
}

// Six digits tell 1.00001 from 1.00002, not 1.000015 from 1.00002.
TEST_F(PhysicalResults, TheCheckRefusesASweepThatTheYFileCannotShow) {
  TestProject project = StripOverPlane(20.0);
  project.frequencyStart = 1.0;
  project.frequencyStop = 2.0;
  project.frequencySteps = 100000;
  EXPECT_EQ(Checker(project), 0);
  project.frequencySteps = 200000;
  EXPECT_EQ(Checker(project), Code(ComputeError::FrequencyStepTooSmall));
  // A stop finite in the file's GHz overflows in hertz.
  project.frequencySteps = 1;
  project.frequencyStop = 1e308;
  EXPECT_EQ(Checker(project), Code(ComputeError::FrequencyStopNegative));
}

// Content that cannot be read keeps the code of a file that cannot be
// opened, and error.log says where and why.
TEST_F(PhysicalResults, UnreadableInputSaysInTheLogOnWhichLineAndWhy) {
  const std::string triangle = "3\n0 0 0\n1 0 0\n0 1 0\n";
  const std::pair<std::string, std::string> listings[] = {
      {"1\n2\n0\n" + triangle + "1 1\n",
       "p.lst line 9: patch 2 of group 0: its vertices are missing or not finite numbers"},
      {"1\n1\n0\n3\n0 0 0\n1 nan 0\n0 1 0\n1 1\n",
       "p.lst line 4: patch 1 of group 0: its vertices are missing or not finite numbers"},
      {"1\n2\n0\n" + triangle + "1 1\n1\n0 0 0\n1 1\n",
       "p.lst line 9: patch 2 of group 0 has fewer than 3 vertices"},
      {"1\n1\n0\n" + triangle,
       "p.lst line 4: patch 1 of group 0: its permittivities are missing or not finite"},
  };
  for (const auto& [listing, logged] : listings) {
    fs::remove("error.log");
    EXPECT_EQ(Tessmor(listing), Code(ComputeError::ProjectFileNotOpened)) << logged;
    EXPECT_NE(ErrorLog().find(m_folder.Path().string() + "/" + logged), std::string::npos) << ErrorLog();
  }

  fs::remove("error.log");
  std::string plates = "1\n1\n41\n";
  for (int i = 0; i < 41; ++i) plates += triangle;
  quor::test::WriteFile(m_basePath + ".sg1", plates + "0\n1 1\n");
  m_job.Resolution = 1.0;
  m_job.Refine = 1.0;
  m_job.MinFeatureDistance = 1.0;
  EXPECT_EQ(Run("Segment"), Code(ComputeError::ProjectFileNotOpened));
  EXPECT_NE(ErrorLog().find("p.sg1 line 3: plate 1: its polygon count is missing or not 1 to 40"),
            std::string::npos)
      << ErrorLog();
}

}  // namespace
