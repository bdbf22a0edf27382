/*
 * Reads a DXF drawing into layers of polygons, via circles and bounding boxes. The stream is first
 * read whole into code and value pairs, and the first LAYER table supplies layer colours. The
 * pairs from the ENTITIES name onward are then cut at every group 0, and each LWPOLYLINE or CIRCLE
 * span is read. Layer names are converted to UTF-8 last, so all layer matching uses the raw bytes.
 */
#include "editor/ui/dxfimport/DxfDrawingReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dxfconv/DxfPair.h"
#include "editor/ui/dxfimport/DxfText.h"

namespace quor {

namespace {

using dxfconv::DxfPair;
using dxfconv::DxfPairReader;

constexpr int kEntityStart = 0;
constexpr int kName = 2;
constexpr int kLayer = 8;
constexpr int kX = 10;
constexpr int kY = 20;
constexpr int kRadius = 40;
constexpr int kColour = 62;
constexpr int kFlags = 70;
constexpr int kSubclass = 100;
constexpr int kClosedFlag = 1;
constexpr int kMinPolygonNodes = 3;
constexpr int kNoTableColour = 7;

using Pairs = std::vector<DxfPair>;

Pairs ReadPairs(std::istream& in) {
  Pairs pairs;
  DxfPairReader reader(in, dxfconv::kDrawingValueLength);
  DxfPair pair;
  for (;;) {
    const DxfPairReader::Result result = reader.Read(pair);
    if (result == DxfPairReader::Result::kEnd) break;
    // A group code that is not a number is passed over with its value line.
    if (result == DxfPairReader::Result::kPair) pairs.push_back(pair);
  }
  return pairs;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// A number read from the start of the value; nothing when there is none or it is not finite.
std::optional<double> ReadReal(const std::string& value) {
  // Leading blanks and one plus are dropped because from_chars takes neither. Text after the
  // number is ignored, so "1.5abc" reads 1.5, while inf or nan read by from_chars are refused.
  std::string_view text = WithoutLeadingBlanks(value);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec != std::errc{} || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> ReadInteger(const std::string& value) {
  std::string_view text = WithoutLeadingBlanks(value);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec != std::errc{}) return std::nullopt;
  return number;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Only ASCII letters are folded, so the comparison works byte by byte in any encoding.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

constexpr int kHeaderVariable = 9;

// The value of a header variable: the pair after its name.
std::string HeaderValue(const Pairs& pairs, std::string_view variable) {
  const auto found = std::find_if(pairs.begin(), pairs.end(),
                                  [variable](const DxfPair& p) { return p.Is(kHeaderVariable, variable); });
  // Empty when the variable is missing, is the last pair, or is followed straight by another
  // variable name.
  if (found == pairs.end() || found + 1 == pairs.end() || found[1].code == kHeaderVariable) return {};
  return found[1].value;
}

struct TableLayer {
  std::string name;
  int colourNumber = 0;
};

// The records of the first LAYER table: each one that has a name and a colour.
std::vector<TableLayer> ReadLayerTable(const Pairs& pairs) {
  std::vector<TableLayer> table;
  std::size_t at = 0;
  // Stops at the first group 0 TABLE directly followed by group 2 LAYER. With none, at ends so
  // close to the end that the loop below reads nothing.
  for (; at + 1 < pairs.size(); ++at) {
    if (pairs[at].Is(kEntityStart, "TABLE") && pairs[at + 1].Is(kName, "LAYER")) break;
  }
  std::optional<std::string> name;
  std::optional<int> colour;
  bool inRecord = false;
  const auto keep = [&] {
    // A record counts only after its AcDbLayerTableRecord marker and only with both a name and a
    // readable colour. It ends at the next marker or group 0, and ENDTAB ends the table.
    if (inRecord && name && colour) table.push_back({*name, *colour});
    name.reset();
    colour.reset();
  };
  for (at += 2; at < pairs.size() && !pairs[at].Is(kEntityStart, "ENDTAB"); ++at) {
    const DxfPair& pair = pairs[at];
    if (pair.Is(kSubclass, "AcDbLayerTableRecord")) {
      keep();
      inRecord = true;
    } else if (pair.code == kEntityStart) {
      keep();
      inRecord = false;
    } else if (inRecord && pair.code == kName && !name) {
      name = pair.value;
    } else if (inRecord && pair.code == kColour && !colour) {
      colour = ReadInteger(pair.value);
    }
  }
  keep();
  return table;
}

// The pairs of one entity: from its type pair up to the next group 0.
struct Entity {
  std::string_view type;
  std::span<const DxfPair> pairs;

  const DxfPair* Find(int code) const {
    const auto found =
        std::find_if(pairs.begin(), pairs.end(), [code](const DxfPair& p) { return p.code == code; });
    return found == pairs.end() ? nullptr : &*found;
  }
};

struct Polyline {
  std::string layer;
  std::vector<DxfPoint> vertices;
  bool closed = false;
};

std::optional<Polyline> ReadPolyline(const Entity& entity) {
  const DxfPair* layer = entity.Find(kLayer);
  if (!layer) return std::nullopt;
  Polyline polyline{layer->value, {}, false};
  // X and Y must alternate. An X while a Y is pending, a Y with none pending, an unreadable
  // coordinate or a final X without a Y refuses the whole polyline. For 10 1, 20 2, 10 3, 20 4 the
  // vertices are (1, 2) and (3, 4).
  bool awaitingY = false;
  for (const DxfPair& pair : entity.pairs) {
    if (pair.code == kX) {
      if (awaitingY) return std::nullopt;
      const auto x = ReadReal(pair.value);
      if (!x) return std::nullopt;
      polyline.vertices.push_back({*x, 0.0});
      awaitingY = true;
    } else if (pair.code == kY) {
      const auto y = ReadReal(pair.value);
      if (!awaitingY || !y) return std::nullopt;
      polyline.vertices.back().y = *y;
      awaitingY = false;
    } else if (pair.code == kFlags) {
      // An unreadable flags value refuses the polyline, and when there are several, the last one
      // read decides closed.
      const auto flags = ReadInteger(pair.value);
      if (!flags) return std::nullopt;
      // Only bit 1 closes the outline; other bits, such as the line-type
      // pattern flag 128, say nothing about it.
      polyline.closed = (*flags & kClosedFlag) != 0;
    }
  }
  if (awaitingY) return std::nullopt;
  return polyline;
}

std::optional<DxfVia> ReadViaCircle(const Entity& entity) {
  const DxfPair* layer = entity.Find(kLayer);
  // The layer must be named via in any ASCII case, and the entity's first X, Y and radius are
  // used. A radius of zero or less is refused.
  if (!layer || !EqualsIgnoringCase(layer->value, "via")) return std::nullopt;
  const DxfPair* x = entity.Find(kX);
  const DxfPair* y = entity.Find(kY);
  const DxfPair* radius = entity.Find(kRadius);
  if (!x || !y || !radius) return std::nullopt;
  const auto cx = ReadReal(x->value);
  const auto cy = ReadReal(y->value);
  const auto r = ReadReal(radius->value);
  if (!cx || !cy || !r || *r <= 0.0) return std::nullopt;
  return DxfVia{*cx, *cy, *r};
}

DxfDrawingLayer& FindOrAddLayer(DxfDrawing& drawing, const std::vector<TableLayer>& table,
                                const std::string& name) {
  const auto found = std::find_if(drawing.layers.begin(), drawing.layers.end(),
                                  [&](const DxfDrawingLayer& layer) { return layer.name == name; });
  if (found != drawing.layers.end()) return *found;
  // Layers are matched by exact name here, unlike the case-free frame and via tests, and a layer
  // with no table record gets colour 7.
  int colour = kNoTableColour;
  // The last record of that name counts.
  for (const TableLayer& record : table) {
    if (record.name == name) colour = record.colourNumber;
  }
  drawing.layers.push_back({name, colour, {}});
  return drawing.layers.back();
}

void AddPolyline(DxfDrawing& drawing, const std::vector<TableLayer>& table, Polyline polyline) {
  const bool frame = EqualsIgnoringCase(polyline.layer, "frame");
  DxfDrawingLayer* layer = nullptr;
  if (frame) {
    drawing.frameSeen = true;
  } else {
    // The layer is found or added before the vertex count is checked, so a layer whose polylines
    // all have fewer than three vertices still appears, with no polygons.
    layer = &FindOrAddLayer(drawing, table, polyline.layer);
  }
  for (const DxfPoint& vertex : polyline.vertices) {
    // Every vertex widens the drawing bounds, even one from a polyline too short to keep.
    drawing.drawing.Widen(vertex.x, vertex.y);
    if (frame) drawing.frame.Widen(vertex.x, vertex.y);
  }
  if (!layer || polyline.vertices.size() < kMinPolygonNodes) return;
  layer->polygons.push_back({std::move(polyline.vertices), polyline.closed});
}

void AddVia(DxfDrawing& drawing, const DxfVia& via) {
  drawing.vias.push_back(via);
  // The circle widens the bounds by the corners of its enclosing square.
  drawing.drawing.Widen(via.x - via.radius, via.y - via.radius);
  drawing.drawing.Widen(via.x + via.radius, via.y + via.radius);
}

}  // namespace

DxfDrawing ReadDxfDrawing(std::istream& in) {
  const Pairs pairs = ReadPairs(in);
  const std::vector<TableLayer> table = ReadLayerTable(pairs);
  DxfDrawing drawing;

  auto at =
      std::find_if(pairs.begin(), pairs.end(), [](const DxfPair& p) { return p.Is(kName, "ENTITIES"); });
  // The first span starts at the ENTITIES name pair, code 2, so its type is empty and nothing is
  // read from it. Each later span runs from one group 0 to the next, and the walk goes on to the
  // end of the pairs, passing over every other type.
  while (at != pairs.end()) {
    const auto next =
        std::find_if(at + 1, pairs.end(), [](const DxfPair& p) { return p.code == kEntityStart; });
    const Entity entity{at->code == kEntityStart ? std::string_view(at->value) : std::string_view{},
                        std::span<const DxfPair>(at + 1, next)};
    if (entity.type == "LWPOLYLINE") {
      if (auto polyline = ReadPolyline(entity)) AddPolyline(drawing, table, std::move(*polyline));
    } else if (entity.type == "CIRCLE") {
      if (const auto via = ReadViaCircle(entity)) AddVia(drawing, *via);
    }
    at = next;
  }
  const DxfTextEncoding encoding{HeaderValue(pairs, "$ACADVER"), HeaderValue(pairs, "$DWGCODEPAGE")};
  for (DxfDrawingLayer& layer : drawing.layers) layer.name = DxfTextToUtf8(layer.name, encoding);
  return drawing;
}

}  // namespace quor
