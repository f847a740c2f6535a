#pragma once

#include <string>
#include <string_view>

namespace Backend {

// Changes only the letters A to Z, so every byte keeps its place.
std::string LowerCase(std::string_view text);

// Without the blanks at either end.
std::string_view Trim(std::string_view text);

// Reads "%XX" and, as web forms write a blank, "+" unless told otherwise. A stray per cent sign stands for itself.
std::string Unescape(std::string_view text, bool plusIsBlank = true);

} // namespace Backend
