/*
 * Converts single values between JSON and C++ for the templates in Codec.h. Reading has two
 * routes: the Fill functions take a scalar straight from the parser and return false for whatever
 * they don't handle, while the Read functions work on a Json value, accept the looser forms and
 * report errors. The quick route must therefore accept nothing that the other would read
 * differently. The writers append to text that may already hold the start of a document. The code
 * after a FailExpecting uses the result that was missing, so that call must not return.
 */
#include "base/Codec.h"

#include "base/Ascii.h"
#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/JsonText.h"
#include "base/Record.h"

#include <algorithm>
#include <charconv>

namespace Base::Codec {
namespace {

// Color and Vec2 stay free of JSON; these give them their field lists.
struct ColorFields : Color {
    // The struct adds no data of its own, so it can be made from a plain Color for writing and
    // assigned back to one after reading.
    RECORD(ColorFields, FIELD(r), FIELD(g), FIELD(b), FIELD(a));
};

struct Vec2Fields : Vec2 {
    RECORD(Vec2Fields, FIELD(x), FIELD(y));
};

// Calls `read` with the number, taken out of its quotes if it came in any.
template <class Reader>
auto ReadNumber(const Json& json, const ReadOptions& options, Reader read)
{
    // Text that holds no number falls through to the last line, so `read` sees the original value
    // and any error is about that one.
    if (json.IsString() && !options.strict)
        if (const auto unquoted = Json::TryParse(json.AsString()); unquoted && unquoted->IsNumber())
            return read(*unquoted);
    return read(json);
}

// The whole text has to be an int: "12" passes, while "12a", " 12", "+12" and numbers too large
// for an int give none.
std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// What JSON would read as an integer, so that a number in quotes can be read without parsing it as a document.
bool IsIntegerText(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    // Lets "0" and "-12" through, but not "007", "-" or "1e3".
    return !text.empty() && (text.size() == 1 || text.front() != '0') &&
        std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// False if anything is left after the number or it does not fit. `value` may have changed by then:
// "1.5" read as an integer stores 1 and stops at the point.
template <class T>
bool ReadWhole(std::string_view text, T& value)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end();
}

} // namespace

bool FillScalar(const Scalar& scalar, bool& value, const ReadOptions&)
{
    if (scalar.kind != Scalar::Kind::Bool)
        return false;
    value = scalar.truth;
    return true;
}

bool FillScalar(const Scalar& scalar, float& value, const ReadOptions&)
{
    return scalar.kind == Scalar::Kind::Number && ReadWhole(scalar.text, value);
}

bool FillScalar(const Scalar& scalar, double& value, const ReadOptions&)
{
    return scalar.kind == Scalar::Kind::Number && ReadWhole(scalar.text, value);
}

bool FillScalar(const Scalar& scalar, std::string& value, const ReadOptions&)
{
    if (scalar.kind != Scalar::Kind::String)
        return false;
    value.assign(scalar.text);
    return true;
}

bool FillScalar(const Scalar& scalar, Decimal& value, const ReadOptions&)
{
    if (scalar.kind != Scalar::Kind::Number)
        return false;
    auto read = Decimal::TryParse(scalar.text);
    if (read)
        value = *read;
    return read.has_value();
}

// Tells whether the value lies within the limits, but may write to `value` even when it returns
// false, so callers pass a local variable and not the real target.
bool FillInteger(const Scalar& scalar, long long& value, long long least, unsigned long long most,
    const ReadOptions& options)
{
    if (scalar.isInteger) {
        value = scalar.integer;
        return value >= least && !std::cmp_greater(value, most);
    }
    const bool number = scalar.kind == Scalar::Kind::Number ||
        (scalar.kind == Scalar::Kind::String && !options.strict && IsIntegerText(scalar.text));
    return number && ReadWhole(scalar.text, value) && value >= least && !std::cmp_greater(value, most);
}

// Takes names only. An enum given as a number is left to ReadEnum, which knows what a strict
// reader allows.
bool FillEnum(const Scalar& scalar, int& value, const EnumTable& table)
{
    if (scalar.kind != Scalar::Kind::String)
        return false;
    const auto named = table.Parse(scalar.text);
    if (named)
        value = *named;
    return named.has_value();
}

// A loose reader also takes the words in any case, such as "TRUE", and numbers, where anything but
// 0 is true.
void ReadPlain(const Json& json, bool& value, const ReadOptions& options)
{
    const std::string word = json.IsString() && !options.strict ? Ascii::ToLower(json.AsString()) : "";
    if (word == "true" || word == "false")
        value = word == "true";
    else if (json.IsNumber() && !options.strict)
        value = json.AsDouble() != 0;
    else
        value = json.AsBool();
}

void ReadPlain(const Json& json, float& value, const ReadOptions& options)
{
    value = ReadNumber(json, options, [](const Json& number) { return number.AsFloat(); });
}

void ReadPlain(const Json& json, double& value, const ReadOptions& options)
{
    value = ReadNumber(json, options, [](const Json& number) { return number.AsDouble(); });
}

void ReadPlain(const Json& json, std::string& value, const ReadOptions& options)
{
    // A null leaves the old text in place for a loose reader, which also turns 5 or true into the
    // text "5" or "true".
    if (!IsLeftOut(json, options))
        value = !options.strict && (json.IsNumber() || json.IsBool()) ? json.ToString() : json.AsString();
}

void ReadPlain(const Json& json, Decimal& value, const ReadOptions& options)
{
    const auto read =
        ReadNumber(json, options, [](const Json& number) { return Decimal::TryParse(number.AsNumberText()); });
    if (!read)
        json.FailExpecting("a number in range");
    value = *read;
}

void ReadPlain(const Json& json, DateTime& value, const ReadOptions&)
{
    const auto read = DateTime::ParseIso(json.AsString());
    if (!read)
        json.FailExpecting("a date such as 2024-05-01T12:00:00Z");
    value = *read;
}

void ReadPlain(const Json& json, Color& value, const ReadOptions& options)
{
    // Anything but text is read as an object with the fields r, g, b and a.
    if (!json.IsString())
        value = ReadJson<ColorFields>(json, options);
    else if (const auto read = Color::FromHtml(json.AsString()))
        value = *read;
    else
        json.FailExpecting("a colour such as #FF8800");
}

void ReadPlain(const Json& json, Vec2& value, const ReadOptions& options)
{
    value = ReadJson<Vec2Fields>(json, options);
}

void ReadPlain(const Json& json, Json& value, const ReadOptions&)
{
    value = json;
}

void ReadPlain(const Json& json, JsonObject& value, const ReadOptions& options)
{
    if (!IsLeftOut(json, options))
        value = json.AsObject();
}

long long ReadInteger(const Json& json, long long least, unsigned long long most, const ReadOptions& options)
{
    const long long value = ReadNumber(json, options, [](const Json& number) { return number.AsInt64(); });
    // The mixed signs need cmp_greater: with a plain >, a value of -1 would turn into a huge
    // unsigned number and fail the upper limit.
    if (value < least || std::cmp_greater(value, most))
        json.FailExpecting(fmt::format("an integer from {} to {}", least, most));
    return value;
}

// Tries the names first, then an integer, bare or in quotes. A strict reader wants that integer to
// be in the table; a loose one lets any int through, so the result may be a value without a name.
int ReadEnum(const Json& json, const EnumTable& table, const ReadOptions& options)
{
    if (json.IsString())
        if (const auto named = table.Parse(json.AsString()))
            return *named;
    const auto number = ParseInt(json.IsString() ? json.AsString() : json.IsNumber() ? json.AsNumberText() : "");
    if (!number || (options.strict && !table.IsDefined(*number)))
        json.FailExpecting(fmt::format("a value of {}", table.TypeName()));
    return *number;
}

void WritePlain(std::string& text, bool value)
{
    text += value ? "true" : "false";
}

void WritePlain(std::string& text, long long value)
{
    JsonText::AppendNumber(text, value);
}

void WritePlain(std::string& text, float value)
{
    JsonText::AppendNumber(text, value);
}

void WritePlain(std::string& text, double value)
{
    JsonText::AppendNumber(text, value);
}

void WritePlain(std::string& text, const std::string& value)
{
    JsonText::AppendString(text, value);
}

void WritePlain(std::string& text, const Decimal& value)
{
    text += value.ToString();
}

void WritePlain(std::string& text, const DateTime& value)
{
    JsonText::AppendString(text, value.ToIso());
}

void WritePlain(std::string& text, const Color& value)
{
    text += WriteJson(ColorFields{value});
}

void WritePlain(std::string& text, const Vec2& value)
{
    text += WriteJson(Vec2Fields{value});
}

void WritePlain(std::string& text, const Json& value)
{
    value.AppendTo(text);
}

void WritePlain(std::string& text, const JsonObject& value)
{
    text += value.ToString();
}

// A value without a name is written as a bare number, which ReadEnum can take back when it is
// loose.
void WriteEnum(std::string& text, int value, const EnumTable& table)
{
    if (table.IsDefined(value))
        JsonText::AppendString(text, table.NameOf(value));
    else
        text += std::to_string(value);
}

bool IsLeftOut(const Json& json, const ReadOptions& options)
{
    return json.IsNull() && !options.strict;
}

// The error is changed in place and the same object thrown on, so each level it passes adds its
// own step, from the innermost value outwards.
void ReadMember(const Json& json, std::string_view name, void* value, const ValueType& type, const ReadOptions& options)
{
    try {
        type.read(json, value, options);
    } catch (JsonError& error) {
        error.InMember(name);
        throw;
    }
}

void ReadElement(const Json& json, std::size_t index, void* value, const ValueType& type, const ReadOptions& options)
{
    try {
        type.read(json, value, options);
    } catch (JsonError& error) {
        error.InElement(index);
        throw;
    }
}

void ReadKey(const std::string& name, void* key, const ValueType& type)
{
    try {
        ReadKeyText(name, key, type);
    } catch (JsonError& error) {
        error.InMember(name);
        throw;
    }
}

void ReadKeyText(std::string_view name, void* key, const ValueType& type)
{
    // A key is always in quotes, so even a strict reader has to take a number out of them. Most keys are plain
    // integers or names, which need no parsing as a document.
    constexpr ReadOptions loose;
    // The quick reader is missing for some key types and declines some texts, such as "true" for a
    // bool key; both cases go to the full reader.
    if (!type.filling->scalar || !type.filling->scalar({.kind = Scalar::Kind::String, .text = name}, key, loose))
        type.read(Json(name), key, loose);
}

// A key must be text in JSON, so an int key 5 is written as "5": with quotes put around it, while
// a name or string has already brought its own.
void WriteKey(std::string& text, const void* key, const ValueType& type)
{
    const std::size_t start = text.size();
    type.write(text, key);
    if (text[start] != '"') {
        text.insert(start, 1, '"');
        text += '"';
    }
    text += ':';
}

// Turns "[1,2," into "[1,2]". An empty list ends in its opening bracket, which stays, so the
// caller must have written that bracket first.
void Close(std::string& text, char bracket)
{
    if (text.back() == ',')
        text.pop_back();
    text += bracket;
}

// An array gives its indexes as keys and skips nulls: ["a",null,"b"] becomes {"0":"a","2":"b"}.
// From an object, a loose reader drops the members whose key is no int, while a strict one keeps
// them for the key reader to judge. Null gives an empty object, and so does any other kind of
// value if onUnreadableTextMap is set; without that callback it is an error.
Json NormalizeTextMap(const Json& json, const ReadOptions& options)
{
    std::vector<JsonMember> members;
    if (json.IsArray()) {
        for (std::size_t index = 0; index < json.AsArray().size(); ++index)
            if (!json.At(index).IsNull())
                members.push_back({std::to_string(index), json.At(index)});
    } else if (json.IsObject()) {
        for (const JsonMember& member : json.AsObject())
            if (options.strict || ParseInt(member.key))
                members.push_back(member);
    } else if (!json.IsNull()) {
        if (!options.onUnreadableTextMap)
            json.FailExpecting("an object or an array of strings");
        options.onUnreadableTextMap();
    }
    return JsonObject::FromMembers(std::move(members));
}

} // namespace Base::Codec
