// Layer names are UTF-8 in the model, whatever wrote the file they come from.
#pragma once

#include <string>
#include <string_view>

namespace quor {

bool IsUtf8(std::string_view text);

// Each byte as the character of that number (ISO 8859-1), in UTF-8.
std::string Latin1AsUtf8(std::string_view bytes);

// The text if it is UTF-8; otherwise its bytes read as ISO 8859-1, so that a
// name written by another encoding still shows every character it holds.
std::string NameAsUtf8(std::string_view bytes);

}  // namespace quor
