/*
 * Decodes and encodes UTF-8 one code point at a time. Length, Prefix and ToLower all walk a text
 * with Next, so they agree on what counts as one code point, malformed bytes included.
 */
#include "base/Utf8.h"

#include <cwctype>
#include <locale.h>

namespace Base::Utf8 {

char32_t Next(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // 0xC0 and 0xC1 could only begin forms that are too long, and leads above 0xF4 lie beyond
    // U+10FFFF. Only the lead has been taken by now, so after any failure reading resumes at the
    // very next byte.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < trailing)
        return Replacement;
    // Keeps the payload bits of the lead: 5, 4 or 3 of them for 1, 2 or 3 trailing bytes.
    char32_t codePoint = lead & (0x3F >> trailing);
    for (std::size_t i = 0; i < trailing; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (text[i] & 0x3F);
    }

    // The smallest code point that needs each length. E0 80 80 decodes to 0, which is below 0x800,
    // and is refused.
    constexpr char32_t Shortest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < Shortest[trailing] || codePoint > 0x10FFFF || surrogate)
        return Replacement;
    text.remove_prefix(trailing);
    return codePoint;
}

void Append(std::string& text, char32_t codePoint)
{
    const int trailing = codePoint >= 0x10000 ? 3 : codePoint >= 0x800 ? 2 : codePoint >= 0x80 ? 1 : 0;
    constexpr char32_t Lead[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+00E9 has one trailing byte: 0xC0 | 3 gives C3, and the loop adds A9.
    text += static_cast<char>(Lead[trailing] | codePoint >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::size_t Length(std::string_view text)
{
    std::size_t length = 0;
    for (; !text.empty(); ++length)
        Next(text);
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t count)
{
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        Next(rest);
    // What Next left over marks the cut, so it never falls inside a well-formed code point.
    return text.substr(0, text.size() - rest.size());
}

std::string ToLower(std::string_view text)
{
    // The C library knows the case of every letter in its UTF-8 locale; without that locale, A to Z are all we fold.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    std::string lower;
    lower.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = Next(text);
        if (unicode)
            Append(lower, char32_t(towlower_l(wint_t(codePoint), unicode)));
        else
            Append(lower, codePoint < 0x80 ? char32_t(std::towlower(wint_t(codePoint))) : codePoint);
    }
    return lower;
}

} // namespace Base::Utf8
