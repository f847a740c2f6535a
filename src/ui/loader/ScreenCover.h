#pragma once

#include "framework/signals/SignalAwaiter.h"
#include "ui/loader/LoaderSignals.h"

// The two ways to cover the screen, as scope guards: however the work ends, the player gets the screen back.
namespace KGInfrastructure {

// Shows the busy indicator for as long as it lives.
//
//     const ScreenLoader loader("join_clan");
//     co_await ...;
class [[nodiscard]] ScreenLoader {
public:
    explicit ScreenLoader(std::string source);
    ScreenLoader(const ScreenLoader&) = delete;
    ~ScreenLoader();

private:
    std::string _source;
};

// Fades the screen out, and in again when it goes out of scope.
//
//     ScreenTransition transition(TransitionScreenType::Arena);
//     co_await transition.Covered();
//     ... swap the screen ...
class [[nodiscard]] ScreenTransition {
public:
    explicit ScreenTransition(TransitionScreenType type);
    ~ScreenTransition();

    Task<> Covered() const { return _covered.AwaitSignalAsync(); }

    // How it will be hidden: by default over a second, with the kind's name as the source.
    HideTransitionScreenPayload hide;

private:
    TransitionScreenType _type;
    SignalAwaiter<ShowTransitionScreenEndedSignal> _covered;
};

} // namespace KGInfrastructure
