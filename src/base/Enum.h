#pragma once

#include "base/Formattable.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An enumeration that knows its names, for JSON, analytics and fmt. Declare it in any namespace, but not in a class:
//
//     #define RARITY_VALUES(X) X(Common) X(Uncommon) X(Unknown, 9999)
//     NAMED_ENUM(Rarity, RARITY_VALUES);
//
// The table of names is a template, so only the files that ask for a name pay for compiling it.
#define NAMED_ENUM(Name, VALUES) \
    enum class Name { VALUES(BASE_ENUMERATOR) }; \
    template <class Enum> \
    const ::Base::EnumTable& DescribeEnum(Name, Enum) \
    { \
        static constexpr ::Base::EnumEntry entries[] = {VALUES(BASE_ENUM_ENTRY){}}; \
        static const ::Base::EnumTable& table = ::Base::MakeEnumTable(#Name, entries); \
        return table; \
    } \
    template <class Char, class Enum = Name> \
    std::basic_ostream<Char>& operator<<(std::basic_ostream<Char>& stream, Name value) \
    { \
        return stream << ::Base::NameOf<Enum>(value); \
    } \
    enum class Name

#define BASE_ENUMERATOR(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define BASE_ENUM_ENTRY(name, ...) {#name, int(Enum::name)},

namespace Base {

struct EnumEntry {
    const char* name = nullptr;
    int value = 0;
};

// One enumeration, whatever its type.
class EnumTable {
public:
    virtual std::string_view TypeName() const = 0;
    virtual const std::vector<int>& Values() const = 0;
    virtual bool IsDefined(int value) const = 0;
    virtual const std::string& NameOf(int value) const = 0;
    virtual std::optional<int> Parse(std::string_view name) const = 0;

protected:
    ~EnumTable() = default;
};

// `entries` ends with an empty one. The table lasts as long as the program and may be used on any thread.
const EnumTable& MakeEnumTable(std::string_view typeName, const EnumEntry* entries);

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value, value); };

template <NamedEnum E>
const EnumTable& EnumTableOf()
{
    return DescribeEnum(E(), E());
}

// The name as declared, or the digits of a value that has none.
template <NamedEnum E>
const std::string& NameOf(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

// The value of a name in any letter case; an exact match comes first.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = EnumTableOf<E>().Parse(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In the order of declaration.
template <NamedEnum E>
std::vector<E> ValuesOf()
{
    std::vector<E> values;
    for (const int value : EnumTableOf<E>().Values())
        values.push_back(static_cast<E>(value));
    return values;
}

} // namespace Base

template <Base::NamedEnum E>
struct fmt::formatter<E> : Base::PlainFormatter {
    auto format(E value, format_context& context) const { return Write(Base::NameOf(value), context); }
};
