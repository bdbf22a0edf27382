/*
 * Builds DXF text from chained calls: TableLayer, Polyline, Circle, Header and Raw each add
 * group-code and value pairs to one of three buffers (header variables, layer table records,
 * entities), and Text wraps those buffers in the HEADER, TABLES and ENTITIES sections, closed by
 * EOF. Calls may come in any order, because each buffer keeps its own order and Text fixes the
 * order of the sections. Header replaces its buffer where the other calls append.
 */
#include "editor/ui/dxfimport/DxfTestDrawing.h"

#include <sstream>

namespace quor::test {

namespace {

// Right-aligns the group code in three characters, as DXF files usually write it: 8 becomes "  8",
// 70 becomes " 70" and 330 stays "330". The code and the value each end with a newline.
std::string Pair(int code, const std::string& value) {
  std::ostringstream out;
  // The classic locale keeps digits free of grouping and keeps '.' as the decimal point whatever
  // the process locale is, so 2.5 can never come out as "2,5".
  out.imbue(std::locale::classic());
  out << (code < 10 ? "  " : code < 100 ? " " : "") << code << '\n' << value << '\n';
  return out.str();
}

// Default stream formatting gives six significant digits: 100 is written "100", 0.0625 is written
// "0.0625" and 1e304 is written "1e+304".
std::string Number(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

}  // namespace

DxfTestDrawing& DxfTestDrawing::TableLayer(const std::string& name, int colour) {
  m_table += Pair(0, "LAYER") + Pair(5, "10") + Pair(330, "2") + Pair(100, "AcDbSymbolTableRecord") +
             Pair(100, "AcDbLayerTableRecord") + Pair(2, name) + Pair(70, "0") +
             Pair(62, std::to_string(colour)) + Pair(6, "CONTINUOUS");
  return *this;
}

DxfTestDrawing& DxfTestDrawing::Polyline(const std::string& layer,
                                         const std::vector<std::pair<double, double>>& vertices, int flags) {
  m_entities += Pair(0, "LWPOLYLINE") + Pair(5, "2A") + Pair(330, "1F") + Pair(100, "AcDbEntity") +
                Pair(8, layer) + Pair(100, "AcDbPolyline") + Pair(90, std::to_string(vertices.size())) +
                Pair(70, std::to_string(flags)) + Pair(43, "0.0");
  // The vertex count already went out as code 90; each vertex then follows in order as an x (10)
  // and y (20) pair.
  for (const auto& [x, y] : vertices) m_entities += Pair(10, Number(x)) + Pair(20, Number(y));
  return *this;
}

DxfTestDrawing& DxfTestDrawing::Circle(const std::string& layer, double x, double y, double radius) {
  m_entities += Pair(0, "CIRCLE") + Pair(5, "2B") + Pair(330, "1F") + Pair(100, "AcDbEntity") +
                Pair(8, layer) + Pair(100, "AcDbCircle") + Pair(10, Number(x)) + Pair(20, Number(y)) +
                Pair(30, "0.0") + Pair(40, Number(radius));
  return *this;
}

DxfTestDrawing& DxfTestDrawing::Header(const std::string& version, const std::string& codePage) {
  // Replaces the default header (version AC1015 only) instead of adding to it, so a second call
  // overrides the first.
  m_header = Pair(9, "$ACADVER") + Pair(1, version) + Pair(9, "$DWGCODEPAGE") + Pair(3, codePage);
  return *this;
}

DxfTestDrawing& DxfTestDrawing::Raw(const std::string& lines) {
  m_entities += lines;
  return *this;
}

std::string DxfTestDrawing::Text(bool crlf) const {
  const std::string text = Pair(0, "SECTION") + Pair(2, "HEADER") + m_header + Pair(0, "ENDSEC") +
                           Pair(0, "SECTION") + Pair(2, "TABLES") + Pair(0, "TABLE") + Pair(2, "LAYER") +
                           Pair(5, "2") + Pair(100, "AcDbSymbolTable") + Pair(70, "1") + m_table +
                           Pair(0, "ENDTAB") + Pair(0, "ENDSEC") + Pair(0, "SECTION") + Pair(2, "ENTITIES") +
                           m_entities + Pair(0, "ENDSEC") + Pair(0, "EOF");
  // LF line ends by default, exactly as the pairs were built.
  if (!crlf) return text;
  std::string converted;
  for (char c : text) {
    // Puts '\r' before every '\n', so each line end becomes CR LF; all other characters are copied
    // unchanged.
    if (c == '\n') converted += '\r';
    converted += c;
  }
  return converted;
}

}  // namespace quor::test
