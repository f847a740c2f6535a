#pragma once

#include "engine/widgets/Graphic.h"
#include "platform/DrawList.h"

namespace Engine {

struct TextStyle {
    Platform::FontId font = Platform::FontId::Body;
    float size = 36;
    float minimumSize = 30; // How far it may shrink to fit.
    Base::Color color = Base::White;

    // As fractions of the size.
    float outline = 0;
    float shadow = 0;
    Base::Color outlineColor;
};

// A text, aligned in its rectangle by the node's alignment. When it lacks room it wraps (if it may), then shrinks,
// and at last ends in an ellipsis.
//
// It is shown literally, so nothing that a player typed can be taken for markup. A rich text reads
// <color=#RRGGBB>...</color>; any other or broken tag is shown as it stands.
class Text : public Graphic {
public:
    Text(std::string text, const TextStyle& style);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    // What the player reads: the text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetColor(Base::Color color) override;
    void SetWraps(bool wraps);
    void SetRich(bool rich);

    // The height that it needs at a width, at its full size.
    float MeasureHeight(float width) override;

    // Whether some of the text is lost to an ellipsis.
    bool IsCutShort();

    // From the left end of a one-line text to the gap before a character.
    float OffsetOf(std::size_t character) const;

protected:
    float MeasureWidth() override;
    void Draw(Painter& painter, Base::Rect bounds) override;

private:
    struct Letter {
        char32_t codePoint;
        float advance; // In ems, like the widths below.
        std::optional<Base::Color> color;
    };

    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void Parse();
    float BreakLines(float room);
    float FindFittingSize(Base::Rect area);
    void PlaceGlyphs(Base::Rect area);
    void PlaceLine(Line line, Base::Rect area, float baseline, bool moreFollows);

    std::string _text;
    TextStyle _style;
    bool _wraps = false;
    bool _rich = false;

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::vector<Platform::Glyph> _glyphs;
    std::optional<Base::Rect> _glyphArea; // What the glyphs were placed for.
    float _shownSize = 0;
    bool _cutShort = false;
};

} // namespace Engine
