/*
 * Picks the typeface that draws a character and remembers how far the pen moves after it. Advance
 * looks up the pair of character and successor, and only for a new pair goes through Measure,
 * which relies on Choose. GlyphAtlas calls Choose as well, so measuring and drawing agree on the
 * typeface.
 */
#include "platform/render/FontSet.h"

#include "base/Utf8.h"

namespace Platform {
namespace {

constexpr char32_t AsciiCount = 128;
constexpr char32_t FirstEmoji = 0x1F000;
constexpr float Unmeasured = -1;
constexpr std::size_t MostRememberedPairs = 1 << 16;

// Control codes, joiners, direction marks, variation selectors and skin tones.
bool IsInvisible(char32_t codePoint)
{
    const auto within = [&](char32_t first, char32_t last) { return codePoint >= first && codePoint <= last; };
    return codePoint < ' ' || within(0x7F, 0x9F) || within(0x200B, 0x200F) || within(0x2028, 0x202E) ||
        within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || codePoint == 0xFEFF || within(0x1F3FB, 0x1F3FF);
}

} // namespace

// The cap height is read from the typeface, so `typeface` has to stay declared before `capHeight`.
FontSet::Font::Font(const std::string& path)
    : typeface(path), capHeight(typeface.CapHeight()), asciiAdvances(AsciiCount * AsciiCount, Unmeasured)
{
}

FontSet::FontSet(const std::string& assetsFolder)
    : _fonts{Font(assetsFolder + "/fonts/Dosis-ExtraBold.otf"), Font(assetsFolder + "/fonts/Quicksand-Bold.ttf")},
      _symbols(assetsFolder + "/fonts/DejaVuSans-Bold.ttf"),
      _emoji(assetsFolder + "/fonts/NotoColorEmoji.ttf")
{
}

float FontSet::Advance(FontId font, char32_t codePoint, char32_t next)
{
    Font& known = _fonts[std::size_t(font)];
    // Emptied before the reference below is taken, as clearing afterwards would leave it dangling.
    if (known.otherAdvances.size() > MostRememberedPairs)
        known.otherAdvances.clear();
    // Pairs of ASCII characters index the table directly: 'A' before 'V' is 65 * 128 + 86 = 8406.
    // Other pairs use a key with the character in the upper 32 bits and its successor in the
    // lower.
    float& advance = codePoint < AsciiCount && next < AsciiCount
        ? known.asciiAdvances[codePoint * AsciiCount + next]
        : known.otherAdvances.try_emplace(std::uint64_t(codePoint) << 32 | next, Unmeasured).first->second;
    if (advance == Unmeasured)
        advance = Measure(font, codePoint, next);
    return advance;
}

FontSet::Choice FontSet::Choose(FontId font, char32_t codePoint) const
{
    if (IsInvisible(codePoint))
        return {};
    // The symbol font has plain drawings of some emoji, which would look out of place among the coloured ones.
    const Typeface* preferred = codePoint >= FirstEmoji ? &_emoji : &_fonts[std::size_t(font)].typeface;
    // The first typeface that has the character wins, so below FirstEmoji the coloured one is the
    // last resort.
    for (const Typeface* typeface : {preferred, &_symbols, &_emoji}) {
        if (typeface->Has(codePoint))
            return {typeface, codePoint};
    }
    return {&_symbols, Base::Utf8::Replacement};
}

float FontSet::Measure(FontId font, char32_t codePoint, char32_t next) const
{
    const Choice choice = Choose(font, codePoint);
    return choice.typeface ? choice.typeface->Advance(choice.codePoint, next) : 0;
}

} // namespace Platform
