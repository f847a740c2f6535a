#pragma once

#include "engine/core/Shared.h"
#include "framework/Prelude.h"
#include "framework/signals/HandlerList.h"

#include <string_view>

// Features talk through signals. Each is a class of its own with one object, which SignalBus holds:
//
//     struct GoldBroadcastSignal : Signal<double>, ICachedSignal {};
//
//     SignalBus::Get<GoldBroadcastSignal>().Subscribe(this, &Counter::Show);
//     SignalBus::Get<GoldBroadcastSignal>().Invoke(gold);
//
// Handlers run inside Invoke, in the order they subscribed, and a subscription ends with its owner. Every invocation
// is first reported to ReplicateSignal under the signal's class name, which is how missions count things: renaming a
// signal changes what the configured missions count.
namespace KGInfrastructure {

class ISignal {
public:
    std::string_view Name() const { return _name; }

protected:
    void Replicate(std::int64_t id = 0, std::int64_t amount = 0) const;

    template <class Payload>
    void ReplicatePayload(const Payload& payload) const
    {
        std::int64_t id = 0;
        std::int64_t amount = 0;
        if constexpr (requires { Countable(payload.Id); })
            id = Countable(payload.Id);
        if constexpr (requires { Countable(payload.Amount); })
            amount = Countable(payload.Amount);
        Replicate(id, amount);
    }

    bool IsCached() const { return _cached; }

private:
    friend class SignalBus;

    template <class T>
        requires std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t>
    static std::int64_t Countable(T value)
    {
        return value;
    }

    std::string_view _name;
    bool _cached = false;
};

// Marks a signal with a value payload that is invoked again, for all its handlers, whenever one subscribes. Before
// the first invocation that value is 0.
struct ICachedSignal {};

namespace Detail {

class SignalBase : public ISignal {
public:
    // Removes the later one if it was subscribed twice.
    template <class Listener, class Method>
    void Unsubscribe(const Listener* owner, Method method)
    {
        _handlers.RemoveLast(owner, Handler::Identify(method));
    }
    void Unsubscribe(const Owner* owner) { _handlers.RemoveAllOf(owner); }
    void UnsubscribeAll() { _handlers.Clear(); }

protected:
    HandlerList _handlers;
};

} // namespace Detail

template <class TPayload = void>
class Signal : public Detail::SignalBase {
public:
    using Payload = TPayload;

    template <class Listener, class Action>
    void Subscribe(Listener* owner, Action action)
    {
        Add(Handler::For<Payload>(owner, std::move(action)));
    }

    void Add(Handler handler)
    {
        _handlers.Add(std::move(handler));
        if constexpr (std::is_scalar_v<Payload>) {
            if (IsCached())
                Invoke(_payloadCache);
        }
    }

    // The payload is a copy, so that handlers are free to change what it was taken from.
    Signal& Invoke(Payload payload)
    {
        if constexpr (std::is_scalar_v<Payload>)
            _payloadCache = payload;
        ReplicatePayload(payload);
        _handlers.SafeInvoke(&payload);
        return *this;
    }

private:
    std::conditional_t<std::is_scalar_v<Payload>, Payload, bool> _payloadCache{};
};

template <>
class Signal<void> : public Detail::SignalBase {
public:
    using Payload = void;

    template <class Listener, class Action>
    void Subscribe(Listener* owner, Action action)
    {
        Add(Handler::For<void>(owner, std::move(action)));
    }

    void Add(Handler handler) { _handlers.Add(std::move(handler)); }

    Signal& Invoke()
    {
        Replicate();
        _handlers.SafeInvoke(nullptr);
        return *this;
    }
};

// A signal whose invocation reaches only the handlers under one key.
template <class TKey, class TPayload = void>
class KeySignal : public ISignal {
public:
    template <class Listener, class Action>
    void Subscribe(const TKey& key, Listener* owner, Action action)
    {
        HandlerList* handlers = Find(key);
        (handlers ? *handlers : _events.emplace_back(key, HandlerList()).second)
            .Add(Handler::For<TPayload>(owner, std::move(action)));
    }

    template <class Listener, class Method>
    void Unsubscribe(const TKey& key, const Listener* owner, Method method)
    {
        if (HandlerList* handlers = Find(key))
            handlers->RemoveLast(owner, Handler::Identify(method));
    }

    void Unsubscribe(const TKey& key, const Owner* owner)
    {
        if (HandlerList* handlers = Find(key))
            handlers->RemoveAllOf(owner);
    }

    void UnsubscribeAllFromKey(const TKey& key)
    {
        std::erase_if(_events, [&key](const auto& entry) { return entry.first == key; });
    }

    void UnsubscribeAll() { _events.clear(); }

    KeySignal& Invoke(TKey key)
        requires std::is_void_v<TPayload>
    {
        Replicate();
        return Run(key, nullptr);
    }

    template <class Payload = TPayload>
    KeySignal& Invoke(TKey key, std::type_identity_t<Payload> payload)
    {
        ReplicatePayload(payload);
        return Run(key, &payload);
    }

private:
    HandlerList* Find(const TKey& key)
    {
        for (auto& [listed, handlers] : _events)
            if (listed == key)
                return &handlers;
        return nullptr;
    }

    KeySignal& Run(const TKey& key, const void* payload)
    {
        if (const HandlerList* handlers = Find(key))
            handlers->SafeInvoke(payload);
        return *this;
    }

    std::vector<std::pair<TKey, HandlerList>> _events;
};

struct Replication {
    std::string_view name;
    std::int64_t Id = 0;
    std::int64_t Amount = 0;
};

// Raised before every other signal, with its name and its payload's Id and Amount where those are 32- or 64-bit
// integers.
struct ReplicateSignal : Signal<Replication> {};

class SignalBus {
public:
    template <std::derived_from<ISignal> TSignal>
    static TSignal& Get()
    {
        static_cast<void>(Listed<TSignal>);
        return Shared<Named<TSignal>>();
    }

    // Whether the game has a signal of this class name. Settings that name a signal are checked against it.
    static bool Knows(std::string_view name);

private:
    template <class TSignal>
    struct Named final : TSignal {
        Named()
        {
            constexpr std::string_view name = TypeName<TSignal>();
            this->ISignal::_name = name;
            this->ISignal::_cached = std::derived_from<TSignal, ICachedSignal>;
        }
    };

    static bool List(std::string_view name);

    template <class TSignal>
    static inline const bool Listed = List(TypeName<TSignal>());
};

} // namespace KGInfrastructure
