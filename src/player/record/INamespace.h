#pragma once

#include "base/Json.h"
#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// One feature's partition of the player record. A value whose change is broadcast has a getter and a setter, which
// raises the signal even when the value stays the same; all others are public members. Loading raises nothing.
class INamespace {
public:
    virtual ~INamespace() = default;

    // Raises the broadcast signals with the present values.
    virtual void Broadcast() {}

    // Adds the partition's analytics properties under snake_case keys, leaving keys that are there already.
    virtual void DecorateData(JsonObject& /*props*/) const {}

    // Called after every read: puts right what no game can have written, such as a balance below zero, which a damaged
    // record would otherwise carry into play and into every later save. Raises nothing.
    virtual void Mend() {}

protected:
    template <class TSignal>
    static void Raise(typename TSignal::Payload value)
    {
        SignalBus::Get<TSignal>().Invoke(std::move(value));
    }

    template <class TSignal>
    static void Store(typename TSignal::Payload& member, typename TSignal::Payload value)
    {
        member = value;
        Raise<TSignal>(std::move(value));
    }
};

} // namespace KGInfrastructure
