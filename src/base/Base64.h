#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text, in the standard alphabet and filled up with "=".
namespace Base::Base64 {

std::string Encode(std::string_view bytes);

// None for anything but that form.
std::optional<std::string> Decode(std::string_view text);

} // namespace Base::Base64
