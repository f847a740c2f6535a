#pragma once

#include <string>
#include <string_view>

// All text in the game is UTF-8, and is counted and cut by code points.
namespace Base::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

// Takes one code point off the front of a non-empty text. A malformed byte is taken alone and reads as Replacement.
char32_t Next(std::string_view& text);

void Append(std::string& text, char32_t codePoint);

std::size_t Length(std::string_view text);

// The first `count` code points, or the whole text when it has no more.
std::string_view Prefix(std::string_view text, std::size_t count);

// Every letter that has a small form in it, of any script; a malformed byte reads as Replacement.
std::string ToLower(std::string_view text);

} // namespace Base::Utf8
