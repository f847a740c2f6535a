#pragma once

#include "base/Enum.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Base {

class Decimal;
class Json;
struct JsonMember;

// JSON that cannot be parsed, or that is not of the form its reader asked for.
class JsonError : public std::exception {
public:
    explicit JsonError(std::string problem);

    // "Stages[3].Name: expected a string, found 7"
    const char* what() const noexcept override { return _message.c_str(); }

    // Lengthens the path at its front, as the error travels out of a member or an element.
    void InMember(std::string_view name);
    void InElement(std::size_t index);

private:
    void Prepend(std::string step);

    std::string _problem;
    std::string _path;
    std::string _message;
};

// The text is not well-formed. Its message reads "Line 2, Position 14: syntax error".
class JsonSyntaxError : public JsonError {
public:
    using JsonError::JsonError;
};

using JsonArray = std::vector<Json>;

// The members of a JSON object, in the order in which they were added. Look-ups walk the list.
//
//     JsonObject props{{"type", name}, {"amount", 3}};
//     for (const auto& [key, value] : props) ...
class JsonObject {
public:
    JsonObject();
    JsonObject(std::initializer_list<JsonMember> members);
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    // The quick way to build a large object. A repeated key keeps its first place and its last value.
    static JsonObject FromMembers(std::vector<JsonMember> members);

    // Find gives null for an absent key, At throws JsonError, and [] adds a null member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    Json& At(std::string_view key);
    Json& operator[](std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Both tell whether they changed anything. TryAdd leaves a present member as it is.
    bool TryAdd(std::string_view key, Json value);
    bool Erase(std::string_view key);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const JsonMember* begin() const;
    const JsonMember* end() const;
    JsonMember* begin();
    JsonMember* end();

    std::string ToString() const;

    // The order of the members does not count.
    bool operator==(const JsonObject& other) const;

private:
    std::vector<JsonMember> _members;
};

// Any JSON value. A number is kept as its text, so a document passes through unchanged and every reader gets the
// exact value in its own type. Infinities and NaN become the strings "Infinity", "-Infinity" and "NaN".
class Json {
public:
    static constexpr std::size_t MaxDepth = 128;

    Json();
    Json(std::nullptr_t) : Json() {}
    // A template, so that a stray pointer does not turn into `true`.
    template <std::same_as<bool> T>
    Json(T value) : Json(Truth{value})
    {
    }
    Json(int value) : Json(static_cast<long long>(value)) {}
    Json(long value) : Json(static_cast<long long>(value)) {}
    Json(long long value);
    Json(unsigned value) : Json(static_cast<long long>(value)) {}
    Json(unsigned long value) : Json(static_cast<unsigned long long>(value)) {}
    Json(unsigned long long value);
    Json(float value);
    Json(double value);
    Json(const Decimal& value);
    template <NamedEnum E>
    Json(E value) : Json(NameOf(value))
    {
    }
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(std::string text);
    Json(JsonArray elements);
    Json(JsonObject members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Throws JsonSyntaxError, also for invalid UTF-8 and for nesting deeper than MaxDepth.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // The same, quicker for a text that quotes whole documents in its strings, as a request may carry a record.
    static Json ParseWithLongStrings(std::string_view text);

    // The caller vouches that `digits` is a JSON number.
    static Json FromNumberText(std::string digits);

    // Compact text. Writing cannot fail: invalid UTF-8 is replaced.
    std::string ToString() const;
    void AppendTo(std::string& text) const;

    bool IsNull() const { return _value.index() == 0; }
    bool IsBool() const { return _value.index() == 1; }
    bool IsNumber() const { return _value.index() == 2; }
    bool IsString() const { return _value.index() == 3; }
    bool IsArray() const { return _value.index() == 4; }
    bool IsObject() const { return _value.index() == 5; }

    // Each throws JsonError for a value of another kind. An integer must be whole and fit its type.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsNumberText() const;
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    // Throws "expected <what>, found <this value>".
    [[noreturn]] void FailExpecting(std::string_view what) const;

    // As on JsonObject. Find and Contains answer no for a value that is not an object; [] turns null into one.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const { return AsObject().At(key); }
    Json& At(std::string_view key) { return AsObject().At(key); }
    Json& operator[](std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // A checked element of an array.
    const Json& At(std::size_t index) const;

    // By JSON pointer, "/Stages/3/Name". SetPointer adds the objects missing on the way and appends at "-"; it throws
    // JsonError where the way leads through a plain value or past the end of an array.
    const Json* FindPointer(std::string_view pointer) const;
    void SetPointer(std::string_view pointer, Json value);

    // Numbers are compared by value: 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    struct Truth {
        bool value;
    };
    struct Number {
        std::string text;
    };

    explicit Json(Truth truth);

    std::variant<std::monostate, Truth, Number, std::string, JsonArray, JsonObject> _value;
};

struct JsonMember {
    std::string key;
    Json value;
};

// The compact text; this is also how a failed test shows a value.
std::ostream& operator<<(std::ostream& stream, const Json& json);

} // namespace Base
