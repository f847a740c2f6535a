/*
 * Builds for each supported C++ type a ValueType, a constant table of functions picked at compile
 * time by the shape of the type. Read, Write, Equal and MakeFilling test the concepts below in
 * turn, the first match decides, and containers and holders go on to the types inside them. Read
 * works from a finished Json tree. The Filling in the same table lets a parser put values in place
 * as it meets them, and a false result or an empty Filling hands the value back to Read, so both
 * routes have to agree. MakeField ties such a table to a member of a record.
 */
#pragma once

#include "base/Enum.h"
#include "base/Json.h"
#include "base/RecordTable.h"
#include "base/TypeName.h"

#include <concepts>
#include <limits>
#include <string>
#include <utility>

// How each kind of value is read, written and compared. This is the machinery behind base/Record.h, whose opening
// comment lists the forms. Containers are recognised by their shape, which spares everyone their headers.
namespace Base {

// The names are enough here, because Plain only compares types and the plain readers and writers
// take references.
class DateTime;
class Decimal;
struct Color;
struct Vec2;

template <class T>
concept Record = requires(const T* record) { DescribeRecord(record, record); };

// The fields that `Owner` lists, as found in an `Object`, which is the same class or one derived from it.
template <class Owner, class Object = Owner>
const RecordTable& RecordTableOf()
{
    // Null pointers will do, since only their types matter in picking the DescribeRecord to call.
    return DescribeRecord(static_cast<const Owner*>(nullptr), static_cast<const Object*>(nullptr));
}

namespace Codec {

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

// Each of these needs its own ReadPlain and WritePlain overloads and an == for Equal. Those with a
// FillScalar as well are listed again in FillPlain and MakeFilling, and these two lists must stay
// the same: a type named only in MakeFilling would be treated as an enum by FillPlain.
template <class T>
concept Plain = OneOf<T, bool, float, double, std::string, Decimal, DateTime, Color, Vec2, Json, JsonObject>;

// FromJson must return exactly T, so a class that merely inherits it from its base does not count.
template <class T>
concept Custom = requires(const T& value, const Json& json) {
    { value.ToJson() } -> std::convertible_to<Json>;
    { T::FromJson(json) } -> std::same_as<T>;
};

template <class T>
concept Optional = requires(T value) { value.has_value(), value.emplace(); };

// Fits unique_ptr and shared_ptr. An optional has no element_type, so it is not taken for a
// pointer.
template <class T>
concept Pointer = requires(T value, typename T::element_type* target) { value.reset(target); };

template <class T>
concept Map = requires { typename T::mapped_type; };

// A map has a key_type too, hence the first condition.
template <class T>
concept Set = !Map<T> && requires { typename T::key_type; };

// Vectors, deques and linked lists have pop_back, and sets do not. So does std::string, which is
// why Plain has to be tested before this.
template <class T>
concept List = requires(T value) { value.pop_back(); };

void ReadPlain(const Json& json, bool& value, const ReadOptions& options);
void ReadPlain(const Json& json, float& value, const ReadOptions& options);
void ReadPlain(const Json& json, double& value, const ReadOptions& options);
void ReadPlain(const Json& json, std::string& value, const ReadOptions& options);
void ReadPlain(const Json& json, Decimal& value, const ReadOptions& options);
void ReadPlain(const Json& json, DateTime& value, const ReadOptions& options);
void ReadPlain(const Json& json, Color& value, const ReadOptions& options);
void ReadPlain(const Json& json, Vec2& value, const ReadOptions& options);
void ReadPlain(const Json& json, Json& value, const ReadOptions& options);
void ReadPlain(const Json& json, JsonObject& value, const ReadOptions& options);
// The lower limit is signed and the upper one unsigned, so that one function can take the limits
// of every integer type, from the least long long to the greatest unsigned long long.
long long ReadInteger(const Json& json, long long least, unsigned long long most, const ReadOptions& options);
int ReadEnum(const Json& json, const EnumTable& table, const ReadOptions& options);

void WritePlain(std::string& text, bool value);
void WritePlain(std::string& text, long long value);
void WritePlain(std::string& text, float value);
void WritePlain(std::string& text, double value);
void WritePlain(std::string& text, const std::string& value);
void WritePlain(std::string& text, const Decimal& value);
void WritePlain(std::string& text, const DateTime& value);
void WritePlain(std::string& text, const Color& value);
void WritePlain(std::string& text, const Vec2& value);
void WritePlain(std::string& text, const Json& value);
void WritePlain(std::string& text, const JsonObject& value);
void WriteEnum(std::string& text, int value, const EnumTable& table);

// Whether this is a null that stands for "nothing said" about a text, a list, a map or a record.
bool IsLeftOut(const Json& json, const ReadOptions& options);

// These add their step to the path of an error.
void ReadMember(const Json& json, std::string_view name, void* value, const ValueType& type,
    const ReadOptions& options);
void ReadElement(const Json& json, std::size_t index, void* value, const ValueType& type, const ReadOptions& options);
void ReadKey(const std::string& name, void* key, const ValueType& type);
// The same without the step in the path.
void ReadKeyText(std::string_view name, void* key, const ValueType& type);

// The quick readers of plain values from the parser: each tells whether it could read the value, and leaves the rest,
// errors included, to the readers above.
bool FillScalar(const Scalar& scalar, bool& value, const ReadOptions& options);
bool FillScalar(const Scalar& scalar, float& value, const ReadOptions& options);
bool FillScalar(const Scalar& scalar, double& value, const ReadOptions& options);
bool FillScalar(const Scalar& scalar, std::string& value, const ReadOptions& options);
bool FillScalar(const Scalar& scalar, Decimal& value, const ReadOptions& options);
bool FillInteger(const Scalar& scalar, long long& value, long long least, unsigned long long most,
    const ReadOptions& options);
bool FillEnum(const Scalar& scalar, int& value, const EnumTable& table);

void WriteKey(std::string& text, const void* key, const ValueType& type);

// Ends a list or a map whose entries were each written with a comma after them.
void Close(std::string& text, char bracket);

// A map from int to string in any of the forms it may arrive in, as an object whose keys are all integers.
Json NormalizeTextMap(const Json& json, const ReadOptions& options);

template <class T>
void Read(const Json& json, void* target, const ReadOptions& options);
template <class T>
void Write(std::string& text, const void* source);
template <class T>
bool Equal(const void* left, const void* right);

// Declared ahead because TypeOf and FillingOf refer to each other: a Filling points to the TypeOf
// of the inner type, and each TypeOf points to its Filling.
template <class T>
constexpr Filling MakeFilling();
template <class T>
inline constexpr Filling FillingOf = MakeFilling<T>();

template <class T>
inline constexpr ValueType TypeOf{TypeName<T>(), &Read<T>, &Write<T>, &Equal<T>, nullptr, &FillingOf<T>};

// Records also carry the function that returns their field table. Only its address is stored, so
// the table itself is not needed when this constant is built.
template <Record T>
inline constexpr ValueType TypeOf<T>{TypeName<T>(), &Read<T>, &Write<T>, &Equal<T>, &RecordTableOf<T>, &FillingOf<T>};

template <class T>
void ReadMap(const Json& json, T& map, const ReadOptions& options)
{
    // Fetched before the clear, so if this throws, the map still has its old entries. An error
    // further on leaves it partly filled.
    const JsonObject& members = json.AsObject();
    map.clear();
    for (const JsonMember& member : members) {
        typename T::key_type key{};
        // Keys take no options: they are read loosely even for a strict reader, because JSON has
        // them in quotes.
        ReadKey(member.key, &key, TypeOf<typename T::key_type>);
        ReadMember(member.value, member.key, &map[key], TypeOf<typename T::mapped_type>, options);
    }
}

template <class T>
void ReadElements(const Json& json, T& container, const ReadOptions& options)
{
    const JsonArray& elements = json.AsArray();
    container.clear();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        // Read on its own and then moved in, because an element of a set can't be changed once
        // inside and a vector<bool> has no bool to point to.
        typename T::value_type element{};
        ReadElement(elements[index], index, &element, TypeOf<typename T::value_type>, options);
        if constexpr (Set<T>)
            container.insert(std::move(element));
        else
            container.push_back(std::move(element));
    }
}

// Null empties the holder. Otherwise an optional or unique pointer that already holds something is
// read in place, so what the reader does not touch in the held value stays.
template <class T>
void ReadNullable(const Json& json, T& holder, const ReadOptions& options)
{
    using Held = std::remove_cvref_t<decltype(*holder)>;
    if (json.IsNull()) {
        holder.reset();
    } else if constexpr (Optional<T>) {
        Read<Held>(json, holder ? &*holder : &holder.emplace(), options);
    } else {
        // Others may be looking at the target of a shared pointer, so that is never read in place.
        if (!holder || std::is_copy_constructible_v<T>)
            holder.reset(new Held());
        // The pointer may be to a const type, as in shared_ptr<const T>; the cast lets the value
        // be filled in after it has been created.
        Read<Held>(json, const_cast<Held*>(holder.get()), options);
    }
}

// The order of the tests matters: bool is also an integral type and std::string also looks like a
// list, so both must be caught as Plain first. A type with ToJson and FromJson uses those even if
// it lists fields as a record. MakeFilling has to follow the same order.
template <class T>
void Read(const Json& json, void* target, const ReadOptions& options)
{
    T& value = *static_cast<T*>(target);
    if constexpr (Plain<T>) {
        ReadPlain(json, value, options);
    } else if constexpr (std::is_integral_v<T>) {
        // The cast loses nothing, as ReadInteger has already checked the limits of T.
        value = T(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), options));
    } else if constexpr (NamedEnum<T>) {
        value = T(ReadEnum(json, EnumTableOf<T>(), options));
    } else if constexpr (Custom<T>) {
        // FromJson is not told the options, so such a type reads alike for strict and loose
        // readers.
        value = T::FromJson(json);
    } else if constexpr (Record<T>) {
        RecordTableOf<T>().Read(json, target, options);
    } else if constexpr (Optional<T> || Pointer<T>) {
        ReadNullable(json, value, options);
    } else if constexpr (Map<T>) {
        // Null differs between the two branches: it empties a map from int to string, by way of
        // NormalizeTextMap, but leaves any other map as it was for a loose reader.
        if constexpr (std::is_same_v<typename T::value_type, std::pair<const int, std::string>>)
            ReadMap(NormalizeTextMap(json, options), value, options);
        else if (!IsLeftOut(json, options))
            ReadMap(json, value, options);
    } else {
        static_assert(List<T> || Set<T>, "This type has no JSON form: see base/Record.h.");
        if (!IsLeftOut(json, options))
            ReadElements(json, value, options);
    }
}

template <class T>
void Write(std::string& text, const void* source)
{
    const T& value = *static_cast<const T*>(source);
    if constexpr (Plain<T>) {
        WritePlain(text, value);
    } else if constexpr (std::is_integral_v<T>) {
        // Without the cast, an int or a short would fit the bool, long long, float and double
        // overloads equally well and the call would not compile.
        WritePlain(text, static_cast<long long>(value));
    } else if constexpr (NamedEnum<T>) {
        WriteEnum(text, static_cast<int>(value), EnumTableOf<T>());
    } else if constexpr (Custom<T>) {
        Json(value.ToJson()).AppendTo(text);
    } else if constexpr (Record<T>) {
        RecordTableOf<T>().Write(text, source);
    } else if constexpr (Optional<T> || Pointer<T>) {
        if (value)
            Write<std::remove_cvref_t<decltype(*value)>>(text, &*value);
        else
            text += "null";
    } else if constexpr (Map<T>) {
        text += '{';
        for (const auto& entry : value) {
            WriteKey(text, &entry.first, TypeOf<typename T::key_type>);
            Write<typename T::mapped_type>(text, &entry.second);
            text += ',';
        }
        Close(text, '}');
    } else {
        static_assert(List<T> || Set<T>, "This type has no JSON form: see base/Record.h.");
        text += '[';
        for (const typename T::value_type& element : value) {
            Write<typename T::value_type>(text, &element);
            text += ',';
        }
        Close(text, ']');
    }
}

// Reads an integer or enum into a local variable first, so the target keeps its value when this
// returns false. The last branch is for enums, the only other types that MakeFilling sends here.
template <class T>
bool FillPlain(const Scalar& scalar, void* target, const ReadOptions& options)
{
    T& value = *static_cast<T*>(target);
    if constexpr (OneOf<T, bool, float, double, std::string, Decimal>) {
        return FillScalar(scalar, value, options);
    } else if constexpr (std::is_integral_v<T>) {
        // The common case, settled without a further call. An integer out of range goes on to
        // FillInteger, which turns it down, and Read then reports the error.
        if (scalar.isInteger && std::in_range<T>(scalar.integer)) {
            value = T(scalar.integer);
            return true;
        }
        long long read = 0;
        if (!FillInteger(scalar, read, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), options))
            return false;
        value = T(read);
        return true;
    } else {
        int read = 0;
        if (!FillEnum(scalar, read, EnumTableOf<T>()))
            return false;
        value = T(read);
        return true;
    }
}

// Gives the address of the held value, creating it if needed, by the same rule as ReadNullable: a
// copyable pointer always gets a new object, since others may share the old one.
template <class T>
void* Hold(void* target)
{
    T& holder = *static_cast<T*>(target);
    using Held = std::remove_cvref_t<decltype(*holder)>;
    if constexpr (Optional<T>) {
        return holder ? &*holder : &holder.emplace();
    } else {
        if (!holder || std::is_copy_constructible_v<T>)
            holder.reset(new Held());
        return const_cast<Held*>(holder.get());
    }
}

// Null is dealt with here for every holder. Anything else goes to the quick reader of the held
// type, if it has one.
template <class T>
bool FillHeld(const Scalar& scalar, void* target, const ReadOptions& options)
{
    using Held = std::remove_cvref_t<decltype(*std::declval<T&>())>;
    if (scalar.kind == Scalar::Kind::Null) {
        static_cast<T*>(target)->reset();
        return true;
    }
    const Filling& inner = FillingOf<Held>;
    // Hold has already run when the inner reader declines, so a false result can leave a new
    // default value in the holder. Read then fills it from the tree.
    return inner.scalar && inner.scalar(scalar, Hold<T>(target), options);
}

template <class T>
void Clear(void* target)
{
    static_cast<T*>(target)->clear();
}

template <class T>
void* Append(void* target)
{
    T& list = *static_cast<T*>(target);
    // Most lists in a record are short: this spares the first few times that a new list grows.
    if constexpr (requires { list.reserve(4); })
        if (list.capacity() == 0)
            list.reserve(4);
    // The address is good only until the next element is added, since a vector that grows moves
    // its elements.
    return &list.emplace_back();
}

// A key that comes twice gets the value of its last time, as in a value tree.
template <class T>
void* Entry(void* target, std::string_view name)
{
    T& map = *static_cast<T*>(target);
    typename T::key_type key{};
    ReadKeyText(name, &key, TypeOf<typename T::key_type>);
    // An unchanged size after map[key] means that the key was there before. The value is then
    // reset, or a record given as {"x":1} and later as {"y":2} would end up with both.
    const std::size_t before = map.size();
    auto& value = map[key];
    if constexpr (std::is_move_assignable_v<typename T::mapped_type>)
        if (map.size() == before)
            value = typename T::mapped_type{};
    return &value;
}

// In the order of Read, which a type must take the same way here.
template <class T>
constexpr Filling MakeFilling()
{
    using Shape = Filling::Shape;
    // The bare integral and enum tests would also match Plain types, so those are ruled out unless
    // named in the list before.
    if constexpr (OneOf<T, bool, float, double, std::string, Decimal> ||
        (!Plain<T> && (std::is_integral_v<T> || NamedEnum<T>))) {
        return {.shape = Shape::Plain, .scalar = &FillPlain<T>};
    } else if constexpr (Plain<T> || Custom<T>) {
        // With an empty Filling there is no quick reader, and these types are read from the tree.
        return {};
    } else if constexpr (Record<T>) {
        return {.shape = Shape::Record};
    } else if constexpr (Optional<T> || Pointer<T>) {
        using Held = std::remove_cvref_t<decltype(*std::declval<T&>())>;
        return {.shape = Shape::Holder, .scalar = &FillHeld<T>, .hold = &Hold<T>, .inner = &TypeOf<Held>};
    } else if constexpr (Map<T>) {
        // A map from int to string has forms of its own, which only the tree reader knows.
        if constexpr (std::is_same_v<typename T::value_type, std::pair<const int, std::string>>)
            return {};
        else
            return {.shape = Shape::Map,
                .clear = &Clear<T>,
                .entry = &Entry<T>,
                .inner = &TypeOf<typename T::mapped_type>};
    } else if constexpr (List<T> && !std::is_same_v<typename T::value_type, bool>) {
        // vector<bool> is kept out because it packs its elements into bits, so Append could not
        // return the address of one. It takes the empty Filling below, as sets do.
        return {.shape = Shape::List,
            .clear = &Clear<T>,
            .element = &Append<T>,
            .inner = &TypeOf<typename T::value_type>};
    } else {
        return {};
    }
}

// Looks up each left entry on the right, whatever the order of either map. Equal has compared the
// sizes first, so with unique keys nothing extra can hide on the right.
template <class T>
bool SameEntries(const T& left, const T& right)
{
    for (const auto& entry : left) {
        const typename T::mapped_type* theirs = nullptr;
        if constexpr (requires { right.Find(entry.first); })
            theirs = right.Find(entry.first);
        else if (right.contains(entry.first))
            theirs = &right.at(entry.first);
        if (!theirs || !Equal<typename T::mapped_type>(&entry.second, theirs))
            return false;
    }
    return true;
}

// Goes through `right` without checking for its end, so both must have the same size, which Equal
// makes sure of. The order of the elements counts.
template <class T>
bool SameElements(const T& left, const T& right)
{
    auto next = right.begin();
    for (const typename T::value_type& ours : left)
        if (const typename T::value_type& theirs = *next++; !Equal<typename T::value_type>(&ours, &theirs))
            return false;
    return true;
}

// Compares by content: two pointers are equal if what they point to is, or if both are empty. Two
// NaNs count as equal here, unlike with ==, so a value that holds one still equals its own copy.
template <class T>
bool Equal(const void* left, const void* right)
{
    const T& a = *static_cast<const T*>(left);
    const T& b = *static_cast<const T*>(right);
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (__builtin_isnan(a) && __builtin_isnan(b));
    else if constexpr (Plain<T> || std::is_integral_v<T> || std::is_enum_v<T> || Set<T>)
        return a == b;
    else if constexpr (Custom<T>)
        return a.ToJson() == b.ToJson();
    else if constexpr (Record<T>)
        return RecordTableOf<T>().Equal(left, right);
    else if constexpr (Optional<T> || Pointer<T>)
        return a && b ? Equal<std::remove_cvref_t<decltype(*a)>>(&*a, &*b) : !a && !b;
    else if constexpr (Map<T>)
        return a.size() == b.size() && SameEntries(a, b);
    else
        return a.size() == b.size() && SameElements(a, b);
}

// Reads into a new value rather than over the old one, so nothing of the old survives in fields or
// entries that the JSON leaves out, and the target stays whole if reading throws. A null still
// goes through Read, which may reject it, but never changes the target, not even to empty an
// optional.
template <class T>
void Replace(const Json& json, void* target, const ReadOptions& options)
{
    T fresh{};
    Read<T>(json, &fresh, options);
    if (!json.IsNull())
        *static_cast<T*>(target) = std::move(fresh);
}

// The member is a template argument, so every field gets a function of its own and a plain
// function pointer is enough to find it.
template <class Object, auto Member>
void* Locate(void* record)
{
    return &(static_cast<Object*>(record)->*Member);
}

template <class Object, auto Member, bool Remote>
constexpr Field MakeField(std::string_view name, std::string_view memberName)
{
    using T = std::remove_reference_t<decltype(std::declval<Object&>().*Member)>;
    // Only a Remote field gets a `replace`, the way to set it as a whole from JSON.
    Field field{name, memberName, &TypeOf<T>, &Locate<Object, Member>};
    if constexpr (Remote)
        field.replace = &Replace<T>;
    return field;
}

} // namespace Codec
} // namespace Base
