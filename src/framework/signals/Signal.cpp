/*
 * Reports each invocation to ReplicateSignal and keeps the set of known signal names.
 */
#include "framework/signals/Signal.h"

#include <set>

namespace KGInfrastructure {
namespace {

std::set<std::string_view>& SignalNames()
{
    static std::set<std::string_view> names;
    return names;
}

} // namespace

void ISignal::Replicate(std::int64_t id, std::int64_t amount) const
{
    auto& replicate = SignalBus::Get<ReplicateSignal>();
    // ReplicateSignal's own Invoke comes through here too and would otherwise recurse without end.
    if (this != &replicate)
        replicate.Invoke({_name, id, amount});
}

bool SignalBus::Knows(std::string_view name)
{
    return SignalNames().contains(name);
}

bool SignalBus::List(std::string_view name)
{
    return SignalNames().insert(name).second;
}

} // namespace KGInfrastructure
