// The small shared helpers: rounding, the colour swatch, result file names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/document/DrawColorSwatch.h"
#include "editor/document/ResultFiles.h"
#include "editor/document/RoundToInt.h"
#include "platform/draw/RecordingDrawContext.h"
#include "solver/tessmor/TouchstoneYFile.h"
#include "support/TempDir.h"

namespace quor::test {
namespace {

// Halves go toward plus infinity, not away from zero: -0.5 gives 0 and 2.5 gives 3. A value beyond
// int's range, such as 1e300, is clamped to the largest int rather than overflowing.
TEST(DocumentHelpersTest, RoundToIntRoundsHalvesUp) {
  EXPECT_EQ(RoundToInt(-0.5), 0);
  EXPECT_EQ(RoundToInt(2.5), 3);
  EXPECT_EQ(RoundToInt(-1.6), -2);
  EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
}

// The swatch first fills the whole rectangle with the background. It then draws one square in the
// colour with a solid black pen one pixel wide, and puts the pen and brush back as they were.
TEST(DocumentHelpersTest, TheSwatchIsACentredFramedSquareOnTheBackground) {
  RecordingDrawContext dc;
  const Pen pen = dc.CurrentPen();
  const Brush brush = dc.CurrentBrush();
  DrawColorSwatch(dc, DeviceRect{0, 0, 16, 20}, Rgb(10, 20, 30), Rgb(255, 255, 255));
  // Exactly two calls are recorded: the background fill, then the framed square.
  ASSERT_EQ(dc.Calls().size(), 2u);
  EXPECT_EQ(dc.Calls()[0].kind, RecordingDrawContext::Kind::FillRect);
  EXPECT_EQ(dc.Calls()[0].brush.colour, Rgb(255, 255, 255));
  const auto& square = dc.Calls()[1];
  EXPECT_EQ(square.kind, RecordingDrawContext::Kind::Rectangle);
  // (16 - 9) / 2 = 3 and (20 - 9) / 2 = 5 off each side: 10 by 10.
  EXPECT_EQ(square.points, (std::vector<DevicePoint>{{3, 5}, {13, 15}}));
  EXPECT_EQ(square.brush.colour, Rgb(10, 20, 30));
  EXPECT_EQ(square.pen, (Pen{PenStyle::Solid, 1, Rgb(0, 0, 0)}));
  // Callers that draw after the swatch rely on finding their own pen and brush still selected.
  EXPECT_EQ(dc.CurrentPen(), pen);
  EXPECT_EQ(dc.CurrentBrush(), brush);
}

// Only a dot in the last path component counts as an extension, so the dot in "v1.2" is left
// alone. TouchstoneExtension writes one digit as "y3p" and two digits as "y12", and a negative
// count is clamped to 0, giving "y0p".
TEST(DocumentHelpersTest, TheBasePathCutsOnlyTheFileNamesExtension) {
  EXPECT_EQ(BasePathOf("/home/u/board.qlx"), "/home/u/board");
  EXPECT_EQ(BasePathOf("/home/u/v1.2/board"), "/home/u/v1.2/board");
  EXPECT_FALSE(HasExtension("/home/u/v1.2/board"));
  EXPECT_EQ(TouchstoneExtension(3), "y3p");
  EXPECT_EQ(TouchstoneExtension(12), "y12");
  EXPECT_EQ(TouchstoneExtension(-1), "y0p");
}

// The editor opens the Y-parameter file under the name the solver wrote.
TEST(DocumentHelpersTest, TheTouchstoneExtensionIsTheSolversForEveryConductorCount) {
  // A count of n conductors uses index n - 1, so 1 conductor maps to "y0p" and 21 conductors to
  // "y20". Each name must match the one the solver builds for that count.
  for (int conductors = 1; conductors <= 21; ++conductors) {
    EXPECT_EQ("/p/board." + TouchstoneExtension(conductors - 1),
              solver::TouchstoneYFileName("/p/board", conductors))
        << conductors << " conductors";
  }
}

TEST(DocumentHelpersTest, DeletingResultsRemovesEveryTouchstoneNameUpToTwentyOnePorts) {
  const TempDir directory("quor-results-");
  const std::string base = (directory.Path() / "board").string();
  // Each file gets one byte, so that it exists before the delete.
  for (const char* extension : {".lst", ".dat", ".ckt", ".y1p", ".y20", ".y21", ".qlx"}) {
    std::ofstream(base + extension) << "x";
  }
  // Every listed result name must go, from "y1p" through "y20" and "y21", while the project file
  // ".qlx" beside them is kept.
  DeleteResultFilesAt(base);
  for (const char* extension : {".lst", ".dat", ".ckt", ".y1p", ".y20", ".y21"})
    EXPECT_FALSE(FileExists(base + extension));
  EXPECT_TRUE(FileExists(base + ".qlx"));
}

// The same file is recognised through a "." path segment and through a symbolic link, while two
// files with different contents stay distinct.
TEST(DocumentHelpersTest, OneFileIsTheSameThroughAnotherSpellingOrALink) {
  const TempDir directory("quor-same-file-");
  const std::filesystem::path d = directory.Path();
  std::ofstream(d / "a.qlx") << "a";
  std::ofstream(d / "b.qlx") << "b";
  std::filesystem::create_symlink(d / "a.qlx", d / "link.qlx");
  const std::string a = (d / "a.qlx").string();
  EXPECT_TRUE(IsSameFile(a, (d / "." / "a.qlx").string()));
  EXPECT_TRUE(IsSameFile((d / "link.qlx").string(), a));
  EXPECT_FALSE(IsSameFile(a, (d / "b.qlx").string()));
  // A file not yet written is the same only as itself.
  EXPECT_TRUE(IsSameFile((d / "new.qlx").string(), (d / "new.qlx").string()));
  // Two paths that both do not exist yet and have different names are not the same file.
  EXPECT_FALSE(IsSameFile((d / "new.qlx").string(), (d / "other.qlx").string()));
}

}  // namespace
}  // namespace quor::test
