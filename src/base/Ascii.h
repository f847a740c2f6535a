#pragma once

#include <string>
#include <string_view>

// Letter case for names and keys. Only A to Z have a case here, whatever the language of the device.
namespace Base::Ascii {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// Without the spaces, tabs and line breaks at either end.
std::string_view Trim(std::string_view text);

} // namespace Base::Ascii
