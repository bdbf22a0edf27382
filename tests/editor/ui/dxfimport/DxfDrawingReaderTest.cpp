// The DXF reader and the footprint placement on drawings written here.
#include <gtest/gtest.h>

#include <sstream>

#include "editor/ui/dxfimport/DxfColourPalette.h"
#include "editor/ui/dxfimport/DxfDrawingReader.h"
#include "editor/ui/dxfimport/DxfFootprint.h"
#include "editor/ui/dxfimport/DxfTestDrawing.h"
#include "platform/error/TextError.h"

namespace quor {
namespace {

using test::DxfTestDrawing;

// Writes the test drawing out with LF or CRLF line ends and parses it back, so both endings take
// the same path as a file would.
DxfDrawing Read(const DxfTestDrawing& drawing, bool crlf = false) {
  std::istringstream in(drawing.Text(crlf));
  return ReadDxfDrawing(in);
}

// The drawing is taken by value because a successful placement moves its node coordinates. Returns
// "" when placement succeeds.
std::string PlacementFailure(DxfDrawing drawing) {
  try {
    PlaceInFootprint(drawing);
  } catch (const TextError& error) {
    return error.Text();
  }
  return "";
}

// "top" is listed twice in the table with colours 5 then 3. The FRAME layer gives the frame box,
// not a layer. Of the two circles, only one counts as a via. The raw LINE on "gnd" adds no
// polygon. The "top" polyline's flag 0 leaves it open, while those without a flag come out closed.
TEST(DxfDrawingReader, TakesPolygonLayersViasAndTheFrame) {
  DxfTestDrawing dxf;
  dxf.TableLayer("gnd", 1)
      .TableLayer("top", 5)
      .TableLayer("top", 3)
      .Polyline("FRAME", {{0, 0}, {100, 0}, {100, 50}, {0, 50}})
      .Polyline("gnd", {{10, 10}, {20, 10}, {20, 20}})
      .Polyline("top", {{30, 10}, {40, 10}, {40, 20}, {30, 20}}, 0)
      .Polyline("stub", {{1, 1}, {2, 2}})
      .Circle("VIA", 60, 25, 2)
      .Circle("vias", 70, 25, 2)
      .Raw("  0\nLINE\n  8\ngnd\n 10\n5\n 20\n5\n");
  // Both line endings must give the same result.
  for (const bool crlf : {false, true}) {
    const DxfDrawing drawing = Read(dxf, crlf);
    ASSERT_EQ(drawing.layers.size(), 3u);
    EXPECT_EQ(drawing.layers[0].name, "gnd");
    EXPECT_EQ(drawing.layers[0].colourNumber, 1);
    // The last table record of a name gives its colour; a layer missing from the table gets 7.
    EXPECT_EQ(drawing.layers[1].colourNumber, 3);
    EXPECT_EQ(drawing.layers[2].name, "stub");
    EXPECT_EQ(drawing.layers[2].colourNumber, 7);
    ASSERT_EQ(drawing.layers[0].polygons.size(), 1u);
    EXPECT_TRUE(drawing.layers[0].polygons[0].closed);
    ASSERT_EQ(drawing.layers[1].polygons.size(), 1u);
    EXPECT_FALSE(drawing.layers[1].polygons[0].closed);
    EXPECT_EQ(drawing.layers[1].polygons[0].nodes.size(), 4u);
    EXPECT_DOUBLE_EQ(drawing.layers[1].polygons[0].nodes[2].x, 40);
    EXPECT_DOUBLE_EQ(drawing.layers[1].polygons[0].nodes[2].y, 20);
    // Two vertices make no polygon, but they still count for the drawing box.
    EXPECT_TRUE(drawing.layers[2].polygons.empty());
    EXPECT_DOUBLE_EQ(drawing.drawing.minX, 0);
    ASSERT_EQ(drawing.vias.size(), 1u);
    EXPECT_DOUBLE_EQ(drawing.vias[0].radius, 2);
    EXPECT_TRUE(drawing.frameSeen);
    EXPECT_DOUBLE_EQ(drawing.frame.maxX, 100);
    EXPECT_DOUBLE_EQ(drawing.frame.maxY, 50);
  }
}

// Each malformed entity is dropped whole. Because both polylines on "bad" are dropped, with a y of
// "x" and an x of 1e999 that overflows, that layer never appears. Only "g" remains.
TEST(DxfDrawingReader, DropsEntitiesThatLackWhatTheyNeed) {
  DxfTestDrawing dxf;
  dxf.Raw("  0\nLWPOLYLINE\n 90\n3\n 10\n0\n 20\n0\n 10\n1\n 20\n0\n 10\n1\n 20\n1\n")     // no layer
      .Raw("  0\nLWPOLYLINE\n  8\nbad\n 10\n0\n 20\nx\n 10\n1\n 20\n0\n 10\n1\n 20\n1\n")  // y not a number
      .Raw("  0\nLWPOLYLINE\n  8\nbad\n 10\n0\n 20\n0\n 10\n1e999\n 20\n0\n 10\n1\n 20\n1\n")
      .Raw("  0\nCIRCLE\n  8\nvia\n 10\n1\n 20\n1\n")  // no radius
      .Polyline("g", {{0, 0}, {1, 0}, {1, 1}}, 128);
  const DxfDrawing drawing = Read(dxf);
  ASSERT_EQ(drawing.layers.size(), 1u);
  EXPECT_EQ(drawing.layers[0].name, "g");
  // The line-type pattern flag does not close a polyline.
  EXPECT_FALSE(drawing.layers[0].polygons[0].closed);
  EXPECT_TRUE(drawing.vias.empty());
}

// Names reach the project in UTF-8, as typed names do, whatever the drawing's encoding.
TEST(DxfDrawingReader, LayerNamesAreReadInTheDrawingsCodePage) {
  // AC1015 names are converted from the drawing's code page, or from the default when none is
  // given. \U+ escapes are decoded. A byte with no character in the code page is kept as the code
  // point of the same number. AC1021 names are taken as UTF-8, but an AC1024 name that is not
  // valid UTF-8 falls back to the code page.
  struct Case {
    const char* version;
    const char* codePage;
    std::string written;
    std::string read;
  };
  const Case cases[] = {
      {"AC1015", "ANSI_1252", "Kupfer_\xD6l", "Kupfer_\xC3\x96l"},
      {"AC1015", "", "Kupfer_\xD6l", "Kupfer_\xC3\x96l"},  // no code page: the DXF default
      {"AC1015", "ANSI_1251", "\xC4", "\xD0\x94"},         // Cyrillic De
      {"AC1015", "ANSI_1252", "a\\U+00D6b\\U+20AC",
       "a\xC3\x96"
       "b\xE2\x82\xAC"},
      {"AC1015", "ANSI_1252", "\x81", "\xC2\x81"},  // no character in the code page
      {"AC1021", "ANSI_1252", "Kupfer_\xC3\x96l", "Kupfer_\xC3\x96l"},
      {"AC1024", "ANSI_1252", "Kupfer_\xD6l", "Kupfer_\xC3\x96l"},  // not UTF-8 after all
  };
  for (const Case& c : cases) {
    DxfTestDrawing dxf;
    dxf.Header(c.version, c.codePage).TableLayer(c.written, 3).Polyline(c.written, {{0, 0}, {1, 0}, {1, 1}});
    const DxfDrawing drawing = Read(dxf);
    ASSERT_EQ(drawing.layers.size(), 1u);
    EXPECT_EQ(drawing.layers[0].name, c.read) << c.version << " " << c.written;
    EXPECT_EQ(drawing.layers[0].colourNumber, 3);
  }
}

// The drawing spans 30 by 15, and a margin of that width, 30, is added on every side: 30+60 = 90
// wide and 15+60 = 75 high. The corner (10, 5) moves to (30, 30).
TEST(DxfFootprint, WithoutFrameGrowsByTheDrawingWidth) {
  DxfTestDrawing dxf;
  dxf.Polyline("a", {{10, 5}, {40, 5}, {40, 20}, {10, 20}});
  DxfDrawing drawing = Read(dxf);
  const DxfFootprint footprint = PlaceInFootprint(drawing);
  EXPECT_DOUBLE_EQ(footprint.width, 90);
  EXPECT_DOUBLE_EQ(footprint.height, 75);
  EXPECT_DOUBLE_EQ(drawing.layers[0].polygons[0].nodes[0].x, 30);
  EXPECT_DOUBLE_EQ(drawing.layers[0].polygons[0].nodes[0].y, 30);
}

// A node at x 12 lies past the frame's maximum of 10. A frame alone, an empty drawing, an empty
// stream and eleven layers all break the 1 to 10 layer rule.
TEST(DxfFootprint, RefusesWithTheTexts) {
  DxfTestDrawing outside;
  outside.Polyline("frame", {{0, 0}, {10, 0}, {10, 10}}).Polyline("a", {{5, 5}, {12, 5}, {5, 8}});
  EXPECT_EQ(PlacementFailure(Read(outside)), "Drawing is not completely in the footprint");

  DxfTestDrawing onlyFrame;
  onlyFrame.Polyline("Frame", {{0, 0}, {10, 0}, {10, 10}});
  EXPECT_EQ(PlacementFailure(Read(onlyFrame)), "Number of layers greater than 10 or less than 1");
  EXPECT_EQ(PlacementFailure(Read(DxfTestDrawing{})), "Number of layers greater than 10 or less than 1");
  std::istringstream empty("");
  EXPECT_EQ(PlacementFailure(ReadDxfDrawing(empty)), "Number of layers greater than 10 or less than 1");

  DxfTestDrawing eleven;
  for (int i = 0; i < 11; ++i) eleven.Polyline("L" + std::to_string(i), {{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(PlacementFailure(Read(eleven)), "Number of layers greater than 10 or less than 1");

  // Everything on one vertical line leaves no width for the footprint.
  DxfTestDrawing flat;
  flat.Polyline("a", {{3, 0}, {3, 5}, {3, 9}});
  EXPECT_EQ(PlacementFailure(Read(flat)), "Footprint length must be positive");
}

// The maxima must start below any coordinate, not at 0, or -10 and -5 would be lost. The span is
// again 30 by 15, so the footprint is the same 90 by 75 as for positive coordinates.
TEST(DxfFootprint, NegativeDrawingKeepsItsMaxima) {
  DxfTestDrawing dxf;
  dxf.Polyline("a", {{-40, -20}, {-10, -20}, {-10, -5}});
  DxfDrawing drawing = Read(dxf);
  EXPECT_DOUBLE_EQ(drawing.drawing.maxX, -10);
  EXPECT_DOUBLE_EQ(drawing.drawing.maxY, -5);
  const DxfFootprint footprint = PlaceInFootprint(drawing);
  EXPECT_DOUBLE_EQ(footprint.width, 90);
  EXPECT_DOUBLE_EQ(footprint.height, 75);
}

// Indices 7 and 256 both give black. From 10 on, each group of ten shares one hue with falling
// shades, as 10, 13 and 19 show, and 20 begins the next hue. Indices 250 to 255 are greys.
TEST(DxfColourPalette, FixedEntriesAndTheHueRamp) {
  EXPECT_EQ(DxfColourPalette(1), 0x000000FFu);
  EXPECT_EQ(DxfColourPalette(7), Rgb(0, 0, 0));
  EXPECT_EQ(DxfColourPalette(9), Rgb(192, 192, 192));
  EXPECT_EQ(DxfColourPalette(10), Rgb(255, 0, 0));
  EXPECT_EQ(DxfColourPalette(13), Rgb(165, 82, 82));
  EXPECT_EQ(DxfColourPalette(19), Rgb(38, 19, 19));
  EXPECT_EQ(DxfColourPalette(20), Rgb(255, 63, 0));
  EXPECT_EQ(DxfColourPalette(21), Rgb(255, 159, 127));
  EXPECT_EQ(DxfColourPalette(250), Rgb(84, 84, 84));
  EXPECT_EQ(DxfColourPalette(255), Rgb(179, 179, 179));
  EXPECT_EQ(DxfColourPalette(256), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace quor
