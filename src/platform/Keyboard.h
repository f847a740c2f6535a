#pragma once

#include <string>

namespace Platform {

enum class KeyboardType { Default, NumberPad };

struct KeyboardRequest {
    std::string text; // What the line holds at first.
    KeyboardType type = KeyboardType::Default;
    std::string placeholder;
};

enum class KeyboardStatus { NeverOpened, Open, Done, Cancelled };

// The on-screen keyboard: asks the player for one line of text, without autocorrection.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    // Whoever opens it checks Status once a frame until that is no longer Open. An open request is replaced.
    virtual void Open(KeyboardRequest request) = 0;
    virtual KeyboardStatus Status() const = 0;

    // What was submitted, or else the request's own text.
    virtual std::string Text() const = 0;

    // A device without an on-screen keyboard leaves the request to the game, which shows it in a dialog and answers
    // with Submit or Cancel. Null when there is nothing to show; the two answers then do nothing.
    virtual const KeyboardRequest* PendingRequest() const = 0;
    virtual void Submit(std::string text) = 0;
    virtual void Cancel() = 0;
};

} // namespace Platform
