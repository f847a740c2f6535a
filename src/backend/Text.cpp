/*
 * Small helpers for request text that work byte by byte, without regard to locale.
 */
#include "backend/Text.h"

#include <charconv>

namespace Backend {

std::string LowerCase(std::string_view text)
{
    std::string lower;
    for (const char c : text)
        lower += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return lower;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Only spaces are trimmed, not tabs. The result points into the text that was passed in.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Unescape(std::string_view text, bool plusIsBlank)
{
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read, so "%4g" fails and its per cent sign is copied alone:
        // "%41+%4g" becomes "A %4g".
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += escaped ? char(byte) : text[0] == '+' && plusIsBlank ? ' ' : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

} // namespace Backend
