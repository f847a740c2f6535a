#pragma once

#include "base/Codec.h"

#include <iosfwd>
#include <string>
#include <string_view>

// A record lists its fields once, and gets its JSON form, operator== and its text form from that list.
//
//     struct Price : Offer {
//         ItemType Type{};
//         double amount = 0;
//
//         RECORD(Price, FIELDS_OF(Offer), FIELD(Type), FIELD_AS(amount, "Amount"));
//     };
//
// The line may stand anywhere in the class and may list private members, or none. A struct stays an aggregate. The
// list is compiled only in the files that read, write or compare the record. A class inside a function cannot have one.
//
// A field may be:
//   - bool, an integer, float, double, Decimal, std::string, Json or JsonObject;
//   - a NAMED_ENUM, written by name and read by name in any letter case or by number;
//   - DateTime (ISO 8601), Vec2 ({"x", "y"}) or Color ({"r", "g", "b", "a"}, also read from "#RRGGBB");
//   - another record;
//   - std::optional, std::unique_ptr or std::shared_ptr of any of these, null when empty;
//   - std::vector, std::deque or std::set; OrderedMap or std::map with string, integer or enumeration keys. A map from
//     int to string is also read from an array, whose nulls leave gaps;
//   - a class with a form of its own: `Base::Json ToJson() const` and `static T FromJson(const Base::Json&)`.
#define RECORD(Name, ...) \
    template <class RecordObject> \
    friend const ::Base::RecordTable& DescribeRecord(const Name*, const RecordObject*) \
    { \
        using RecordOwner [[maybe_unused]] = Name; \
        static constexpr ::Base::Field recordFields[] = {__VA_ARGS__ __VA_OPT__(, ){}}; \
        static const ::Base::RecordTable& recordTable = ::Base::RecordTable::Make(#Name, recordFields); \
        return recordTable; \
    } \
    template <class RecordObject = Name> \
    friend bool operator==(const Name& left, const Name& right) \
    { \
        return ::Base::RecordTableOf<RecordObject>().Equal(&left, &right); \
    } \
    template <class Char, class RecordObject = Name> \
    friend std::basic_ostream<Char>& operator<<(std::basic_ostream<Char>& stream, const Name& record) \
    { \
        return stream << ::Base::ToText<RecordObject>(record); \
    } \
    static_assert(true)

// A member under its own name, or under another name in JSON.
#define FIELD(member) FIELD_AS(member, #member)
#define FIELD_AS(member, name) ::Base::Codec::MakeField<RecordObject, &RecordOwner::member, false>(name, #member)

// The same for a setting that the remote configuration may override.
#define REMOTE_FIELD(member) REMOTE_FIELD_AS(member, #member)
#define REMOTE_FIELD_AS(member, name) ::Base::Codec::MakeField<RecordObject, &RecordOwner::member, true>(name, #member)

// All the fields that a base class lists.
#define FIELDS_OF(BaseClass) \
    ::Base::Field \
    { \
        .inherited = &::Base::RecordTableOf<BaseClass, RecordObject> \
    }

namespace Base {

// What the readers below take: a value tree, or JSON text, which is read as it is parsed.
class JsonSource {
public:
    JsonSource(const Json& json) : _given(&json) {}
    JsonSource(const JsonObject& object) : _parsed(object), _given(&_parsed) {}
    JsonSource(std::string_view text) : _text(text) {}
    JsonSource(const std::string& text) : JsonSource(std::string_view(text)) {}
    JsonSource(const char* text) : JsonSource(std::string_view(text)) {}
    JsonSource(const JsonSource&) = delete;
    JsonSource& operator=(const JsonSource&) = delete;

    // Reads into a value of the given type.
    void ReadInto(void* value, const ValueType& type, const ReadOptions& options) const
    {
        if (_given)
            type.read(*_given, value, options);
        else
            ReadJsonText(_text, value, type, options);
    }

private:
    Json _parsed;
    const Json* _given = nullptr;
    std::string_view _text;
};

// Compact JSON text of anything that may be a field.
template <class T>
std::string WriteJson(const T& value)
{
    std::string text;
    Codec::Write<T>(text, &value);
    return text;
}

template <class T>
Json ToJson(const T& value)
{
    return Json::Parse(WriteJson(value));
}

// Reads over what is there. A record's members that are absent keep their values, and so does a text, list, map or
// record that is given as null; lists and maps are replaced whole. Member names match exactly or else in any letter
// case, and unknown ones are skipped. Pass Base::Strict to allow none of these liberties but absent members.
//
// Throws JsonError with the path of the bad value, and may by then have changed part of `value`.
template <class T>
void ReadJsonInto(const JsonSource& source, T& value, const ReadOptions& options = {})
{
    source.ReadInto(&value, Codec::TypeOf<T>, options);
}

template <class T>
T ReadJson(const JsonSource& source, const ReadOptions& options = {})
{
    T value{};
    ReadJsonInto(source, value, options);
    return value;
}

// "Price { Type = Gold, amount = 5 }", which is also what fmt and a failed test show.
template <Record T>
std::string ToText(const T& record)
{
    return RecordTableOf<T>().ToText(&record);
}

} // namespace Base

template <Base::Record T>
struct fmt::formatter<T> : Base::PlainFormatter {
    auto format(const T& record, format_context& context) const { return Write(Base::ToText(record), context); }
};
