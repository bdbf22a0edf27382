/*
 * Turns the byte strings of a DXF drawing into UTF-8. DxfTextToUtf8 picks the path from the header
 * version: six-character versions from AC1021 on go to NameAsUtf8, and older ones go through iconv
 * from the named code page. If iconv cannot open that code page it falls back to ANSI_1252, and if
 * that also fails it reads the bytes as Latin-1. Either result then has each well-formed \U+XXXX
 * escape replaced by the UTF-8 bytes of its character.
 */
#include "editor/ui/dxfimport/DxfText.h"

#include <iconv.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "editor/model/NameText.h"

namespace quor {

namespace {

constexpr std::string_view kFirstUtf8Version = "AC1021";
constexpr std::string_view kDefaultCodePage = "ANSI_1252";

struct IconvCloser {
  void operator()(iconv_t converter) const { iconv_close(converter); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// The iconv name of a DXF code page: ANSI_1252 and DOS850 are CP1252 and CP850.
std::string IconvName(std::string_view codePage) {
  for (const std::string_view prefix : {"ANSI_", "DOS"}) {
    if (codePage.substr(0, prefix.size()) == prefix)
      return "CP" + std::string(codePage.substr(prefix.size()));
  }
  return std::string(codePage);
}

Converter OpenConverter(std::string_view codePage) {
  const iconv_t converter = iconv_open("UTF-8", IconvName(codePage).c_str());
  // iconv_open reports failure as (iconv_t)-1, not null; returning null instead lets the caller
  // try the next code page.
  if (converter == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return Converter(converter);
}

std::string CodePageToUtf8(std::string_view text, std::string_view codePage) {
  // An empty code page is read as the default ANSI_1252.
  Converter converter = OpenConverter(codePage.empty() ? kDefaultCodePage : codePage);
  if (!converter) converter = OpenConverter(kDefaultCodePage);
  if (!converter) return Latin1AsUtf8(text);
  std::string result;
  std::string input(text);
  char* in = input.data();
  std::size_t inLeft = input.size();
  while (inLeft > 0) {
    char buffer[256];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    // iconv advances in, inLeft and out past everything it converted, so the append below keeps
    // that part even when the call fails partway.
    const std::size_t done = iconv(converter.get(), &in, &inLeft, &out, &outLeft);
    result.append(buffer, static_cast<std::size_t>(out - buffer));
    // E2BIG only means the 256-byte buffer filled up, so the loop goes on from where iconv
    // stopped; any other failure leaves in on the byte it could not take.
    if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A byte the code page does not hold, or a sequence cut short.
    result += Latin1AsUtf8(std::string_view(in, 1));
    ++in;
    --inLeft;
    // Resets the converter's shift state so the byte after the skipped one starts a fresh
    // sequence.
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
  }
  return result;
}

// Writes one to three bytes, which covers every value four hex digits can hold; for example, 0xE9
// gives C3 A9 and 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& text, std::uint32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// "\U+XXXX" escapes as the characters they name.
std::string WithEscapesDecoded(std::string_view text) {
  constexpr std::string_view kEscape = "\\U+";
  constexpr std::size_t kDigits = 4;
  std::string result;
  std::size_t at = 0;
  while (at < text.size()) {
    std::uint32_t point = 0;
    // All four digits must be present, so a "\U+4" at the very end of the text is kept as typed.
    if (text.substr(at, kEscape.size()) == kEscape && at + kEscape.size() + kDigits <= text.size()) {
      const char* digits = text.data() + at + kEscape.size();
      const auto [end, error] = std::from_chars(digits, digits + kDigits, point, 16);
      // Control characters below 0x20 and surrogate halves are not decoded; their escape is copied
      // as plain text.
      const bool isCharacter = point >= 0x20 && (point < 0xD800 || point > 0xDFFF);
      if (error == std::errc() && end == digits + kDigits && isCharacter) {
        AppendUtf8(result, point);
        at += kEscape.size() + kDigits;
        continue;
      }
    }
    result += text[at++];
  }
  return result;
}

}  // namespace

std::string DxfTextToUtf8(std::string_view text, const DxfTextEncoding& encoding) {
  // Requiring the same length lets a plain string comparison order the versions: "AC1015" sorts
  // before "AC1021" and is read by code page, while "AC1024" is read as UTF-8.
  const bool utf8 =
      encoding.version.size() == kFirstUtf8Version.size() && encoding.version >= kFirstUtf8Version;
  return WithEscapesDecoded(utf8 ? NameAsUtf8(text) : CodePageToUtf8(text, encoding.codePage));
}

}  // namespace quor
