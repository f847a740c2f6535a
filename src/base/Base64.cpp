/*
 * Packs bytes into six-bit letters and back. Both directions push their input into the low end of
 * `bits` and take it out at the top, with `count` telling how many bits still wait; older bits may
 * run off the end of `bits` unharmed.
 */
#include "base/Base64.h"

namespace Base::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    std::size_t length = 0;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6)
            text[length++] = Alphabet[bits >> (count - 6) & 63];
    }
    // One or two bytes left over leave 2 or 4 bits, filled up with zeros: "M" (0x4D) gives T, then
    // 01 becomes 010000, which is Q, so "TQ==".
    if (count > 0)
        text[length] = Alphabet[bits << (6 - count) & 63];
    return text;
}

std::optional<std::string> Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (int fill = 0; fill < 2 && text.ends_with('='); ++fill)
        text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t value = Alphabet.find(letter);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | unsigned(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += char(bits >> count);
        }
    }
    return bytes;
}

} // namespace Base::Base64
