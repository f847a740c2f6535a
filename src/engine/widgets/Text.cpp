/*
 * Lays a text out in stages. Parse turns the string into letters with advances and colours,
 * BreakLines groups them into lines for a width, and PlaceGlyphs picks a size and fixes the glyphs
 * for an area. Advances are in ems, so that trying another size needs no new look at the font. The
 * glyphs are reused while _glyphArea matches, and a change to text or style resets it. Measuring
 * and placing both overwrite _lines, so it holds good only right after a break.
 */
#include "engine/widgets/Text.h"

#include "base/Utf8.h"
#include "engine/Runtime.h"
#include "engine/scene/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

using Base::Color;
using Base::Rect;

namespace {

constexpr float LineHeight = 1.2f;
constexpr float Unlimited = std::numeric_limits<float>::max();
constexpr char32_t Ellipsis = U'\u2026';

// A text that was measured to fit exactly must not fail to fit by a rounding error.
constexpr float Slack = 0.25f;

// Takes a colour tag off the front of the text and applies it to the stack of open colours.
bool TakeColorTag(std::string_view& text, std::vector<Color>& open)
{
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    if (text.starts_with(Closing)) {
        // Popping an empty vector is undefined, so a closing tag with no open colour just drops
        // out of the text.
        if (!open.empty())
            open.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    const std::size_t end = text.starts_with(Opening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    std::string_view value = text.substr(Opening.size(), end - Opening.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    const auto color = Color::FromHtml(value);
    // Nothing has been taken off the text yet, so the caller goes on to read the '<' as an
    // ordinary letter.
    if (!color)
        return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

Text::Text(std::string text, const TextStyle& style) : _text(std::move(text))
{
    // This also runs the first Parse, so _text must already be set.
    SetStyle(style);
}

void Text::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    Parse();
}

std::string Text::PlainText() const
{
    std::string plain;
    for (const Letter& letter : _letters)
        Base::Utf8::Append(plain, letter.codePoint);
    return plain;
}

void Text::SetStyle(const TextStyle& style)
{
    _style = style;
    Graphic::SetColor(style.color);
    Parse();
}

void Text::SetFontSize(float size)
{
    _style.size = size;
    Parse();
}

void Text::SetColor(Color color)
{
    // Placed glyphs carry their colours and must be made again, but no width changes, so the
    // layout stays valid.
    if (std::exchange(_style.color, color) != color)
        _glyphArea.reset();
    Graphic::SetColor(color);
}

void Text::SetWraps(bool wraps)
{
    _wraps = wraps;
    Parse();
}

void Text::SetRich(bool rich)
{
    _rich = rich;
    Parse();
}

void Text::Parse()
{
    _letters.clear();
    std::vector<Color> open;
    for (std::string_view rest = _text; !rest.empty();) {
        if (_rich && rest.front() == '<' && TakeColorTag(rest, open))
            continue;
        const char32_t codePoint = Base::Utf8::Next(rest);
        // Control characters other than a newline become blanks. The innermost open colour wins,
        // and a letter without one takes the style's colour when it is placed.
        _letters.push_back({codePoint < U' ' && codePoint != U'\n' ? U' ' : codePoint, 0,
            open.empty() ? std::nullopt : std::optional(open.back())});
    }
    Platform::Fonts& fonts = Ports().fonts;
    // This needs a second pass, since an advance is asked for together with the next letter, or 0
    // after the last. Newlines keep an advance of 0.
    for (std::size_t i = 0; i < _letters.size(); ++i)
        if (_letters[i].codePoint != U'\n')
            _letters[i].advance = fonts.Advance(_style.font, _letters[i].codePoint,
                i + 1 < _letters.size() ? _letters[i + 1].codePoint : 0);
    _glyphArea.reset();
    InvalidateLayout();
}

// Fills _lines for a width in ems, breaking at a blank where it can. Gives the width of the widest line.
float Text::BreakLines(float room)
{
    _lines.clear();
    float widest = 0;
    // The test is <= so that an empty text, or a newline at the end, still yields an empty line.
    // _lines is therefore never empty afterwards.
    for (std::size_t next = 0; next <= _letters.size();) {
        Line line{next, next, 0};
        std::optional<Line> atLastBlank;
        bool overflows = false;
        for (; line.end < _letters.size() && _letters[line.end].codePoint != U'\n'; ++line.end) {
            const Letter& letter = _letters[line.end];
            // Saved before the blank is added, so the blank does not count in the width. With
            // advances of 1 and room for 4, "ab cde" overflows at 'd', goes back to "ab" with
            // width 2, and goes on at 'c'.
            if (letter.codePoint == U' ')
                atLastBlank = line;
            // A line takes at least one letter however narrow the room; otherwise the outer loop
            // would never move on.
            overflows = _wraps && line.end > line.begin && line.width + letter.advance > room;
            if (overflows)
                break;
            line.width += letter.advance;
        }
        if (overflows && atLastBlank)
            line = *atLastBlank;
        // The blank or newline at the break is skipped, but a break inside a word has nothing to
        // skip.
        next = overflows && !atLastBlank ? line.end : line.end + 1;
        widest = std::max(widest, line.width);
        _lines.push_back(line);
    }
    return widest;
}

float Text::MeasureWidth()
{
    return BreakLines(Unlimited) * _style.size;
}

float Text::MeasureHeight(float width)
{
    BreakLines((width + Slack) / _style.size);
    return float(_lines.size()) * LineHeight * _style.size;
}

float Text::OffsetOf(std::size_t character) const
{
    float ems = 0;
    // Counts at the style's full size, even if the text is shown smaller. A position past the end
    // gives the whole width.
    for (std::size_t i = 0; i < std::min(character, _letters.size()); ++i)
        ems += _letters[i].advance;
    return ems * _style.size;
}

bool Text::IsCutShort()
{
    const Base::Vec2 size = Size();
    // Only placing finds out whether a text is cut, so it is done here without waiting for a Draw.
    PlaceGlyphs(Rect{0, 0, size.x, size.y}.Inset(GetFlow().padding));
    return _cutShort;
}

// Leaves _lines broken for the size that it gives.
float Text::FindFittingSize(Rect area)
{
    // A minimum above the style's size must not enlarge the text.
    const float smallest = std::min(_style.minimumSize, _style.size);
    for (float size = _style.size;; size = std::max(size - 1, smallest)) {
        const float width = BreakLines((area.width + Slack) / size) * size;
        const float height = float(_lines.size()) * LineHeight * size;
        // From 36 down to 30 this tries up to seven sizes. The smallest is taken even if it does
        // not fit, and PlaceLine then cuts. A single line is not shrunk for its height.
        if (size <= smallest || (width <= area.width + Slack && (_lines.size() == 1 || height <= area.height + Slack)))
            return size;
    }
}

void Text::PlaceGlyphs(Rect area)
{
    if (std::exchange(_glyphArea, area) == area)
        return;
    _glyphs.clear();
    _cutShort = false;
    _shownSize = FindFittingSize(area);

    const float step = LineHeight * _shownSize;
    // At least one line is shown, however low the area. A height of 100 at size 30 has steps of 36
    // and so room for two lines; if there are three, the second ends in the ellipsis.
    const auto fitting = std::size_t(std::max(std::floor((area.height + Slack) / step), 1.0f));
    const std::size_t shown = std::min(_lines.size(), fitting);
    const float top = area.y + (area.height - float(shown) * step) * GetFlow().alignment.y;
    // Centres the capitals in the line's step: with a step of 36 and capitals 21 high, the
    // baseline lies 28.5 down, with 7.5 free above and below.
    const float baseline = top + (step + Ports().fonts.CapHeight(_style.font) * _shownSize) / 2;
    for (std::size_t i = 0; i < shown; ++i)
        PlaceLine(_lines[i], area, baseline + float(i) * step, i + 1 == shown && shown < _lines.size());
}

void Text::PlaceLine(Line line, Rect area, float baseline, bool moreFollows)
{
    const float room = (area.width + Slack) / _shownSize;
    const bool cut = moreFollows || line.width > room;
    if (cut) {
        _cutShort = true;
        // The ellipsis is counted first, then letters go until both fit. The line is a copy, so
        // _lines keeps its full extent.
        line.width += Ports().fonts.Advance(_style.font, Ellipsis, 0);
        while (line.end > line.begin && line.width > room)
            line.width -= _letters[--line.end].advance;
    }

    float x = area.x + (area.width - line.width * _shownSize) * GetFlow().alignment.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Letter& letter = _letters[i];
        // The alphas multiply, so fading the whole text fades its tagged letters too.
        const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * _style.color.a) : _style.color;
        if (letter.codePoint != U' ')
            _glyphs.push_back({letter.codePoint, {x, baseline}, color});
        x += letter.advance * _shownSize;
    }
    if (cut)
        _glyphs.push_back({Ellipsis, {x, baseline}, _style.color});
}

void Text::Draw(Painter& painter, Rect bounds)
{
    PlaceGlyphs(bounds.Inset(GetFlow().padding));
    painter.Text({_glyphs, _style.font, _shownSize, _style.outline * _shownSize, _style.shadow * _shownSize,
                     _style.outlineColor.WithAlpha(_style.outlineColor.a * _style.color.a)},
        bounds);
}

} // namespace Engine
