#pragma once

#include <string>
#include <string_view>

// The spelling of JSON's plain values, shared by the value tree and by records, which write straight to text.
namespace Base::JsonText {

// Quoted and escaped, with invalid UTF-8 replaced.
void AppendString(std::string& text, std::string_view value);

void AppendNumber(std::string& text, long long value);

// The shortest digits that read back as the same value; a quoted name for a value that is not finite.
void AppendNumber(std::string& text, float value);
void AppendNumber(std::string& text, double value);

// "NaN", "Infinity" or "-Infinity".
std::string_view NonFiniteName(double value);

} // namespace Base::JsonText
