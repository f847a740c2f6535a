/*
 * Holds a JSON value as a variant, reads it out in a chosen C++ type, edits it and writes it as
 * compact text. Numbers stay text and are converted only when read as a C++ number or compared,
 * through ReadWhole. Accessors check the kind first and leave a mismatch to FailExpecting, which
 * throws a JsonError whose path can then be lengthened step by step. Objects keep their members in
 * a vector, so look-ups walk it, and adding or erasing a member can invalidate pointers and
 * references into the object.
 */
#include "base/Json.h"

#include "base/Decimal.h"
#include "base/JsonText.h"
#include "base/Utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <unordered_map>
#include <utility>

namespace Base {
namespace {

template <class T>
std::optional<T> ReadWhole(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up: "5.0" read as an integer stops at the point and gives
    // nothing, as does a value too large for T.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

template <class Float>
Json FromFloat(Float value)
{
    if (!std::isfinite(value))
        return JsonText::NonFiniteName(value);
    std::string text;
    JsonText::AppendNumber(text, value);
    return Json::FromNumberText(std::move(text));
}

template <class Float>
Float ToFloat(const Json& json)
{
    using Limits = std::numeric_limits<Float>;
    // Only the three special names pass as strings. Any other string falls through to
    // AsNumberText, which throws.
    if (json.IsString())
        for (const Float special : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()})
            if (json.AsString() == JsonText::NonFiniteName(special))
                return special;
    // Read straight into Float, so a float is rounded once from the text and not a second time by
    // way of a double.
    const auto value = ReadWhole<Float>(json.AsNumberText());
    if (!value)
        json.FailExpecting("a number in range");
    return *value;
}

bool SameNumber(std::string_view left, std::string_view right)
{
    if (left == right)
        return true;
    // Integers are compared exactly before doubles get a say: 9007199254740993 and
    // 9007199254740992 differ here, but round to the same double.
    if (const auto a = ReadWhole<std::int64_t>(left), b = ReadWhole<std::int64_t>(right); a && b)
        return a == b;
    const auto value = ReadWhole<double>(left);
    // The test of `value` keeps two unreadable numbers from being equal merely because both
    // results are empty.
    return value && value == ReadWhole<double>(right);
}

void AppendObject(std::string& text, const JsonObject& object)
{
    text += '{';
    for (const JsonMember& member : object) {
        if (&member != object.begin())
            text += ',';
        JsonText::AppendString(text, member.key);
        text += ':';
        member.value.AppendTo(text);
    }
    text += '}';
}

// Takes the first step off a JSON pointer and undoes its escapes.
std::string NextStep(std::string_view& pointer)
{
    if (!pointer.starts_with('/'))
        throw JsonError("a JSON pointer starts with /");
    std::string step;
    // Consumes the step from the caller's view, so "/a~1b/c" yields "a/b" and leaves "/c" for the
    // next call.
    for (pointer.remove_prefix(1); !pointer.empty() && pointer.front() != '/';) {
        // Both escapes are undone in a single pass. Replacing one after the other could turn "~01"
        // into "/", where "~1" is meant.
        const bool escaped = pointer.starts_with("~0") || pointer.starts_with("~1");
        step += escaped && pointer[1] == '1' ? '/' : pointer.front();
        pointer.remove_prefix(escaped ? 2 : 1);
    }
    return step;
}

template <class Value>
Value* FindStep(Value& parent, std::string_view step)
{
    if (!parent.IsArray())
        return parent.Find(step);
    // An index that is not a plain number, such as "-" or "-1", ends as null just like one past
    // the end.
    const auto index = ReadWhole<std::size_t>(step);
    return index && *index < parent.AsArray().size() ? &parent.AsArray()[*index] : nullptr;
}

} // namespace

// `_message` copies `_problem` and not the parameter, which has been moved from by then; this
// relies on `_problem` being declared first.
JsonError::JsonError(std::string problem) : _problem(std::move(problem)), _message(_problem) {}

void JsonError::InMember(std::string_view name)
{
    Prepend(std::string(name));
}

void JsonError::InElement(std::size_t index)
{
    Prepend(fmt::format("[{}]", index));
}

void JsonError::Prepend(std::string step)
{
    // The path grows from the inside out: "Name", then "[3].Name", then "Stages[3].Name". A dot is
    // needed only before a name, never before a bracket.
    if (!_path.empty() && !_path.starts_with('['))
        step += '.';
    _path.insert(0, step);
    _message = _path + ": " + _problem;
}

// These are defined here because JsonMember is still incomplete where the header defines the
// class, and the vector needs the whole type.
JsonObject::JsonObject() = default;
JsonObject::JsonObject(std::initializer_list<JsonMember> members) : JsonObject(FromMembers(members)) {}
JsonObject::JsonObject(const JsonObject&) = default;
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject& JsonObject::operator=(const JsonObject& other)
{
    // `other` may be one of our own members.
    return *this = JsonObject(other);
}

JsonObject JsonObject::FromMembers(std::vector<JsonMember> members)
{
    // Walking is quicker for a few members, but would let one huge object stall whoever parses it.
    constexpr std::size_t MostToWalk = 32;
    const bool walk = members.size() <= MostToWalk;
    std::unordered_map<std::string, std::size_t> places;
    std::size_t kept = 0;
    for (JsonMember& member : members) {
        // Gives the place of an earlier member with this key, or `kept` for a new key: the walk
        // then ends at its upper bound, and the map has just stored `kept`. The map holds its own
        // copies of the keys, so moving members does not disturb it.
        const std::size_t place = walk
            ? std::ranges::find(members.data(), members.data() + kept, member.key, &JsonMember::key) - members.data()
            : places.try_emplace(member.key, kept).first->second;
        // Compacts in place. For the keys a, b, a the third member overwrites the first and `kept`
        // stays 2. The test avoids moving a member onto itself, which is the usual case while no
        // key has been repeated.
        if (&members[place] != &member)
            members[place] = std::move(member);
        kept = std::max(kept, place + 1);
    }
    members.resize(kept);
    JsonObject object;
    object._members = std::move(members);
    return object;
}

const Json* JsonObject::Find(std::string_view key) const
{
    const auto found = std::ranges::find(_members, key, &JsonMember::key);
    return found == _members.end() ? nullptr : &found->value;
}

Json* JsonObject::Find(std::string_view key)
{
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& JsonObject::At(std::string_view key) const
{
    if (const Json* value = Find(key))
        return *value;
    throw JsonError(fmt::format("the member \"{}\" is missing", key));
}

Json& JsonObject::At(std::string_view key)
{
    return const_cast<Json&>(std::as_const(*this).At(key));
}

Json& JsonObject::operator[](std::string_view key)
{
    // TryAdd returns true only after appending, so the last member is then the new one. The
    // reference holds until the vector moves its members.
    return TryAdd(key, nullptr) ? _members.back().value : At(key);
}

bool JsonObject::TryAdd(std::string_view key, Json value)
{
    // This walk makes adding n members one by one take quadratic time, which FromMembers avoids
    // for large objects.
    if (Contains(key))
        return false;
    _members.push_back({std::string(key), std::move(value)});
    return true;
}

bool JsonObject::Erase(std::string_view key)
{
    const auto found = std::ranges::find(_members, key, &JsonMember::key);
    if (found == _members.end())
        return false;
    // Later members move up by one, so the order of the rest is kept.
    _members.erase(found);
    return true;
}

std::size_t JsonObject::size() const
{
    return _members.size();
}

const JsonMember* JsonObject::begin() const
{
    return _members.data();
}

const JsonMember* JsonObject::end() const
{
    return begin() + size();
}

JsonMember* JsonObject::begin()
{
    return _members.data();
}

JsonMember* JsonObject::end()
{
    return begin() + size();
}

std::string JsonObject::ToString() const
{
    std::string text;
    AppendObject(text, *this);
    return text;
}

bool JsonObject::operator==(const JsonObject& other) const
{
    // Lengths must match too, and FromMembers and TryAdd admit no key twice, so finding each of
    // our members in `other` is enough. Members in the same place are compared directly; only a
    // differing order costs a walk.
    return std::ranges::equal(_members, other._members, [&](const JsonMember& ours, const JsonMember& opposite) {
        const Json* theirs = ours.key == opposite.key ? &opposite.value : other.Find(ours.key);
        return theirs && ours.value == *theirs;
    });
}

Json::Json() = default;
Json::Json(Truth truth) : _value(truth) {}
Json::Json(long long value) : _value(Number{std::to_string(value)}) {}
Json::Json(unsigned long long value) : _value(Number{std::to_string(value)}) {}
// FromFloat decides the kind: a finite value becomes a number, anything else a string.
Json::Json(float value) : Json(FromFloat(value)) {}
Json::Json(double value) : Json(FromFloat(value)) {}
Json::Json(const Decimal& value) : _value(Number{value.ToString()}) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(JsonArray elements) : _value(std::move(elements)) {}
Json::Json(JsonObject members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is a value of its own before the old one is destroyed, so a tree may be assigned one of
// its own elements.
Json& Json::operator=(Json other) noexcept
{
    _value = std::move(other._value);
    return *this;
}

Json Json::FromNumberText(std::string digits)
{
    Json json;
    // Number wraps the text so that the variant can tell it from a string. The digits are not
    // checked here, and AppendTo later writes them out as they are.
    json._value.emplace<Number>(Number{std::move(digits)});
    return json;
}

std::string Json::ToString() const
{
    std::string text;
    AppendTo(text);
    return text;
}

void Json::AppendTo(std::string& text) const
{
    if (IsNull()) {
        text += "null";
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (IsNumber()) {
        text += AsNumberText();
    } else if (IsString()) {
        JsonText::AppendString(text, AsString());
    } else if (IsObject()) {
        AppendObject(text, AsObject());
    } else {
        text += '[';
        for (const Json& element : AsArray()) {
            // Comparing addresses finds the first element, which takes no comma.
            if (&element != AsArray().data())
                text += ',';
            element.AppendTo(text);
        }
        text += ']';
    }
}

void Json::FailExpecting(std::string_view what) const
{
    constexpr std::size_t MostShown = 60;
    // A container is only named, which spares writing out a whole document for one message.
    // ToString calls each accessor only after testing the kind, so it does not come back here.
    const std::string found = IsObject() ? "an object" : IsArray() ? "an array" : ToString();
    throw JsonError(fmt::format("expected {}, found {}", what, Utf8::Prefix(found, MostShown)));
}

bool Json::AsBool() const
{
    if (!IsBool())
        FailExpecting("true or false");
    return std::get<Truth>(_value).value;
}

int Json::AsInt() const
{
    const std::int64_t value = AsInt64();
    // Checked before the cast, so 3000000000 is refused and not wrapped to a negative number.
    if (!std::in_range<int>(value))
        FailExpecting("a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const
{
    if (IsNumber()) {
        // Tried first because it is exact over the full 64-bit range, which a double is not.
        if (const auto value = ReadWhole<std::int64_t>(AsNumberText()))
            return *value;
        // 5.0 and 1e3 are integers too, as far as a double can vouch for them.
        const auto value = ReadWhole<double>(AsNumberText());
        // Below 2^53 each whole number has a double of its own. The bound is strict because
        // 9007199254740993.0 rounds to exactly 2^53 and would otherwise pass as its neighbour. It
        // also keeps the cast within range.
        if (value && std::abs(*value) < 0x1p53 && std::trunc(*value) == *value)
            return static_cast<std::int64_t>(*value);
    }
    FailExpecting("an integer");
}

float Json::AsFloat() const
{
    return ToFloat<float>(*this);
}

double Json::AsDouble() const
{
    return ToFloat<double>(*this);
}

const std::string& Json::AsNumberText() const
{
    if (!IsNumber())
        FailExpecting("a number");
    return std::get<Number>(_value).text;
}

const std::string& Json::AsString() const
{
    if (!IsString())
        FailExpecting("a string");
    return std::get<std::string>(_value);
}

const JsonArray& Json::AsArray() const
{
    if (!IsArray())
        FailExpecting("an array");
    return std::get<JsonArray>(_value);
}

JsonArray& Json::AsArray()
{
    // Casting const away is allowed, since this overload is only called on a value that is not
    // const.
    return const_cast<JsonArray&>(std::as_const(*this).AsArray());
}

const JsonObject& Json::AsObject() const
{
    if (!IsObject())
        FailExpecting("an object");
    return std::get<JsonObject>(_value);
}

JsonObject& Json::AsObject()
{
    return const_cast<JsonObject&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const
{
    return IsObject() ? AsObject().Find(key) : nullptr;
}

Json* Json::Find(std::string_view key)
{
    return IsObject() ? AsObject().Find(key) : nullptr;
}

Json& Json::operator[](std::string_view key)
{
    // A member added by [] starts as null, so `json["a"]["b"] = 1` builds both objects on the way.
    // Other kinds than null and object throw in AsObject.
    if (IsNull())
        _value = JsonObject();
    return AsObject()[key];
}

const Json& Json::At(std::size_t index) const
{
    // AsArray throws here for a value that is not an array, before the index matters.
    if (index >= AsArray().size())
        throw JsonError(fmt::format("the element {} is missing", index));
    return AsArray()[index];
}

const Json* Json::FindPointer(std::string_view pointer) const
{
    const Json* value = this;
    // An empty pointer names the value itself. The first absent step ends the walk with null, and
    // the rest of the pointer is not looked at.
    while (value && !pointer.empty())
        value = FindStep(*value, NextStep(pointer));
    return value;
}

void Json::SetPointer(std::string_view pointer, Json value)
{
    // Each step begins with a slash, and a slash within a name is written "~1", so the count
    // bounds the steps. Without it a long pointer could nest values so deep that the recursion in
    // AppendTo exhausts the stack.
    if (std::cmp_greater(std::ranges::count(pointer, '/'), MaxDepth))
        throw JsonError("the JSON pointer is too deep");
    Json* place = this;
    while (!pointer.empty()) {
        const std::string step = NextStep(pointer);
        // Missing levels become objects even for a numeric step: "/a/0" set on null gives
        // {"a":{"0":...}}. Arrays are entered only where they already exist.
        if (!place->IsArray())
            place = &(*place)[step];
        else
            place = step == "-" ? &place->AsArray().emplace_back() : FindStep(*place, step);
        if (!place)
            throw JsonError(fmt::format("the element {} is missing", step));
    }
    *place = std::move(value);
}

bool Json::operator==(const Json& other) const
{
    // Values of different kinds are never equal, so the number 1 differs from the string "1". Past
    // this test, checking the kind of one side is enough for both.
    if (_value.index() != other._value.index())
        return false;
    if (IsBool())
        return AsBool() == other.AsBool();
    if (IsNumber())
        return SameNumber(AsNumberText(), other.AsNumberText());
    if (IsString())
        return AsString() == other.AsString();
    if (IsArray())
        return AsArray() == other.AsArray();
    return IsNull() || AsObject() == other.AsObject();
}

std::ostream& operator<<(std::ostream& stream, const Json& json)
{
    return stream << json.ToString();
}

} // namespace Base
