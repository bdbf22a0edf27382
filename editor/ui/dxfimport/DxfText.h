// The strings of a DXF drawing in UTF-8, the encoding of the names typed in
// the editor. Drawings before AC1021 are in the code page their header names
// ($DWGCODEPAGE, ANSI_1252 when it names none), later ones in UTF-8; both may
// carry characters as "\U+XXXX".
#pragma once

#include <string>
#include <string_view>

namespace quor {

struct DxfTextEncoding {
  std::string version;   // $ACADVER, e.g. "AC1015"
  std::string codePage;  // $DWGCODEPAGE, e.g. "ANSI_1252"
};

// Bytes that the encoding does not hold are taken as ISO 8859-1.
std::string DxfTextToUtf8(std::string_view text, const DxfTextEncoding& encoding);

}  // namespace quor
