#pragma once

#include "engine/scene/Element.h"
#include "engine/widgets/Text.h"

namespace Platform {
enum class Key;
}

namespace Engine {

// One line of text that the player edits. A tap gives it the keyboard; what does not fit slides out of view.
class InputField : public Node {
public:
    InputField(std::string placeholder, const TextStyle& style);

    const std::string& GetText() const { return _text; }

    // Does not call the handler, which hears only of the player's changes.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view placeholder);

    // In code points; 0 is no limit.
    void SetCharacterLimit(std::size_t limit) { _limit = limit; }
    void SetDigitsOnly(bool digitsOnly) { _digitsOnly = digitsOnly; }

    using Handler = std::function<void(const std::string&)>;
    void SetOnValueChanged(Handler handler) { _onValueChanged = std::move(handler); }
    void SetOnSubmit(Handler handler) { _onSubmit = std::move(handler); }
    void SetOnEndEdit(Handler handler) { _onEndEdit = std::move(handler); }

    void Focus();
    bool IsFocused() const;

    // From the keyboard, while focused.
    void Type(std::string_view text);
    void PressKey(Platform::Key key);
    void OnFocusLost();

protected:
    void Build() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    std::size_t ByteOffset(std::size_t character) const;
    void Erase(std::size_t character);
    void Show();
    void Notify(Handler handler) const;

    TextStyle _style;
    std::string _placeholderText;
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _limit = 0;
    bool _digitsOnly = false;
    double _lastEditTime = 0;
    Handler _onValueChanged;
    Handler _onSubmit;
    Handler _onEndEdit;

    Ref<Node> _viewport;
    BOUND(Text, placeholder);
    BOUND(Text, typed);
    BOUND(Node, caret);
};

} // namespace Engine
