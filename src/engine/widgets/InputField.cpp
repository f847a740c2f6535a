/*
 * Edits one line of text with a caret. Typing, keys and taps change _text and _caret, then call
 * Show, which brings the child nodes in line with them. The caret counts characters, while the
 * string is cut and extended at byte offsets, so ByteOffset stands between the two. Handlers are
 * called last, when text, caret and nodes agree.
 */
#include "engine/widgets/InputField.h"

#include "base/Utf8.h"
#include "engine/Runtime.h"
#include "engine/scene/Input.h"
#include "engine/widgets/Box.h"
#include "platform/Device.h"
#include "platform/Display.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace Utf8 = Base::Utf8;

namespace {
constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;
} // namespace

InputField::InputField(std::string placeholder, const TextStyle& style)
    : _style(style), _placeholderText(std::move(placeholder))
{
    Listen({Gesture::Press});
}

void InputField::Build()
{
    Add(Make().Fill().Clip().Into(_viewport).With(
        Make<Text>(_placeholderText, _style).At(Anchor::Left).Alpha(0.45f).Bind(placeholder),
        Make<Text>("", _style).At(Anchor::Left).Width(Extent::Natural()).Bind(typed),
        Make<Box>(_style.color).At(Anchor::Left).Size(CaretWidth, _style.size * 1.2f).Hidden().Bind(caret)));
}

void InputField::SetText(std::string_view text)
{
    // The limit counts characters, and 0 means none. Setting the text from code does not call the
    // value handler.
    _text = _limit > 0 ? Utf8::Prefix(text, _limit) : text;
    _caret = Utf8::Length(_text);
    Show();
}

void InputField::SetPlaceholder(std::string_view text)
{
    placeholder->SetText(text);
}

void InputField::Focus()
{
    Runtime::Current().GetInput().SetFocus(this);
    Show();
}

bool InputField::IsFocused() const
{
    return Runtime::Current().GetInput().Focus() == this;
}

void InputField::Type(std::string_view text)
{
    std::string accepted;
    std::size_t count = 0;
    // Only accepted characters count towards the limit: with limit 5 and "abc" held, typing "x", a
    // line break, "yz" adds "xy".
    for (const std::size_t length = Utf8::Length(_text); !text.empty() && (_limit == 0 || length + count < _limit);) {
        const char32_t codePoint = Utf8::Next(text);
        if (_digitsOnly ? codePoint >= U'0' && codePoint <= U'9' : codePoint >= U' ' && codePoint != U'\x7F') {
            Utf8::Append(accepted, codePoint);
            ++count;
        }
    }
    if (count == 0)
        return;
    _text.insert(ByteOffset(_caret), accepted);
    _caret += count;
    Show();
    Notify(_onValueChanged);
}

void InputField::PressKey(Platform::Key key)
{
    using Platform::Key;
    const std::size_t length = Utf8::Length(_text);
    switch (key) {
    case Key::Left: _caret -= _caret > 0 ? 1 : 0; break;
    case Key::Right: _caret = std::min(_caret + 1, length); break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = length; break;
    // The caret steps back first, so that Erase removes the character that was before it.
    case Key::Backspace: return _caret > 0 ? Erase(--_caret) : void();
    case Key::Delete: return _caret < length ? Erase(_caret) : void();
    // Goes through Type, so the filter and the limit hold for pasted text too.
    case Key::Paste: return Type(Ports().device.Clipboard());
    case Key::Enter: return Notify(_onSubmit);
    case Key::Back: break;
    }
    Show();
}

void InputField::OnFocusLost()
{
    Show();
    Notify(_onEndEdit);
}

void InputField::Update()
{
    if (!caret->IsActive())
        return;
    const double phase = std::fmod(Runtime::Current().Time() - _lastEditTime, BlinkSeconds);
    // Visible in the first half of each period, so the caret shows right after an edit or a move.
    caret->SetAlpha(phase < BlinkSeconds / 2 ? 1 : 0);
}

void InputField::OnDisable()
{
    // Only the field that has the focus may clear it; otherwise it would take it from another.
    if (IsFocused())
        Runtime::Current().GetInput().SetFocus(nullptr);
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    const float x = typed->ScreenToLocal(event.position).x;
    const std::size_t length = Utf8::Length(_text);
    _caret = 0;
    // Passes each character whose middle lies left of the tap: for one from 10 to 20, a tap at 16
    // lands behind it and one at 14 before it.
    while (_caret < length && (typed->OffsetOf(_caret) + typed->OffsetOf(_caret + 1)) / 2 < x)
        ++_caret;
    Focus();
}

std::size_t InputField::ByteOffset(std::size_t character) const
{
    // With "é" in front, caret 1 is byte 2.
    return Utf8::Prefix(_text, character).size();
}

void InputField::Erase(std::size_t character)
{
    const std::size_t first = ByteOffset(character);
    _text.erase(first, ByteOffset(character + 1) - first);
    Show();
    Notify(_onValueChanged);
}

void InputField::Show()
{
    _lastEditTime = Runtime::Current().Time();
    typed->SetText(_text);
    placeholder->SetActive(_text.empty());
    caret->SetActive(IsFocused());

    const float offset = IsFocused() ? typed->OffsetOf(_caret) : 0;
    // Slides the text left just far enough to show the caret. In a view 200 wide, offset 250 gives
    // 54, and the caret stands at 196. Without focus the text shows from its start.
    const float slide = IsFocused() ? std::max(offset + CaretWidth - _viewport->Size().x, 0.0f) : 0;
    typed->SetPosition({-slide, 0});
    caret->SetPosition({offset - slide, 0});
}

// The handler and the text are copies, since a handler may replace either.
void InputField::Notify(Handler handler) const
{
    if (handler)
        handler(std::string(_text));
}

} // namespace Engine
