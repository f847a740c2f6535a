#pragma once

#include "engine/core/Owner.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace KGInfrastructure {

// One subscription, whatever its payload. Two are the same when both the owner and the member function are.
struct Handler {
    using Operation = std::array<std::uintptr_t, 2>;

    // A lambda has no identity; it is removed with all its owner's handlers.
    template <class Action>
    static Operation Identify(const Action& action)
    {
        if constexpr (std::is_member_function_pointer_v<Action>)
            return std::bit_cast<Operation>(action);
        else
            return {};
    }

    // The action is a member function of the owner or any callable, and takes the payload or nothing.
    template <class Payload, class Listener, class Action>
    static Handler For(Listener* owner, Action action)
    {
        return {owner, Identify(action), owner->Lifetime(), [owner, action]([[maybe_unused]] const void* payload) {
                    if constexpr (std::is_void_v<Payload>)
                        Call(owner, action);
                    else
                        Call(owner, action, *static_cast<const Payload*>(payload));
                }};
    }

    const Engine::Owner* owner;
    Operation operation;
    Engine::CancellationToken life;
    std::function<void(const void* payload)> call;

private:
    template <class Listener, class Action, class... Payload>
    static void Call([[maybe_unused]] Listener* owner, const Action& action, [[maybe_unused]] const Payload&... payload)
    {
        if constexpr (!std::is_member_function_pointer_v<Action>) {
            if constexpr (std::is_invocable_v<const Action&, const Payload&...>)
                Start(action, payload...);
            else
                Start(action);
        } else if constexpr (std::is_invocable_v<Action, Listener*, const Payload&...>) {
            Start(action, owner, payload...);
        } else {
            Start(action, owner);
        }
    }

    // A handler may be a coroutine, which then runs on by itself.
    template <class Action, class... Arguments>
    static void Start(const Action& action, const Arguments&... arguments)
    {
        if constexpr (requires { std::invoke(action, arguments...).Forget(); })
            std::invoke(action, arguments...).Forget();
        else
            std::invoke(action, arguments...);
    }
};

// Handlers in the order they were added. Each change makes a new list, so a run keeps the one it started with.
class HandlerList {
public:
    void Add(Handler handler);
    void RemoveLast(const Engine::Owner* owner, Handler::Operation operation);
    void RemoveAllOf(const Engine::Owner* owner);
    void Clear() { _handlers.reset(); }

    // Skips handlers whose owner has died. A handler that fails is reported and the next one runs.
    void SafeInvoke(const void* payload) const;

private:
    std::vector<Handler> Living() const;

    std::shared_ptr<const std::vector<Handler>> _handlers;
};

} // namespace KGInfrastructure
