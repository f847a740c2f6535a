#pragma once

#include <string_view>

namespace Base {

namespace Detail {

template <class T>
constexpr std::string_view SpelledTypeName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of("<;]"));
    return name.substr(name.rfind(':') + 1);
}

// Worked out while compiling, so that no program searches the spelling as it runs.
template <class T>
inline constexpr std::string_view TypeNameOf = SpelledTypeName<T>();

} // namespace Detail

// The name of a class without its namespace, as the compiler spells it. Signals, pop-ups, partitions and settings
// are known to analytics, missions and the remote configuration by this name. T may be incomplete.
template <class T>
constexpr std::string_view TypeName()
{
    return Detail::TypeNameOf<T>;
}

// Tells one exact type from another. Unlike typeid it also works where the type is only declared.
using TypeKey = const void*;

template <class T>
inline constexpr char TypeKeyAnchor = 0;

template <class T>
constexpr TypeKey TypeKeyOf()
{
    return &TypeKeyAnchor<T>;
}

} // namespace Base
