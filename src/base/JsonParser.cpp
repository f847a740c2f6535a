#include "base/Json.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Base {
namespace {

// Turns the parser's events into a tree. Finished values wait on a stack until their container closes.
class TreeBuilder {
public:
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

    static constexpr std::size_t max_object_size = SIZE_MAX;
    static constexpr std::size_t max_array_size = SIZE_MAX;
    static constexpr std::size_t max_key_size = SIZE_MAX;
    static constexpr std::size_t max_string_size = SIZE_MAX;

    Json TakeRoot() { return std::move(_values.back()); }

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    bool on_null(Error&) { return Push(nullptr); }
    bool on_bool(bool value, Error&) { return Push(value); }

    // The parser's own doubles are not always the nearest ones, so only the text is taken.
    bool on_number_part(Text part, Error&) { return Keep(part); }
    bool on_int64(std::int64_t, Text last, Error&) { return Push(Json::FromNumberText(Finish(last))); }
    bool on_uint64(std::uint64_t, Text last, Error&) { return Push(Json::FromNumberText(Finish(last))); }
    bool on_double(double, Text last, Error&) { return Push(Json::FromNumberText(Finish(last))); }

    bool on_string_part(Text part, std::size_t, Error&) { return Keep(part); }
    bool on_string(Text last, std::size_t, Error&) { return Push(Finish(last)); }

    bool on_key_part(Text part, std::size_t, Error&) { return Keep(part); }
    bool on_key(Text last, std::size_t, Error&)
    {
        _keys.push_back(Finish(last));
        return true;
    }

    bool on_array_begin(Error&) { return true; }
    bool on_array_end(std::size_t size, Error&)
    {
        JsonArray elements(std::move_iterator(_values.end() - size), std::move_iterator(_values.end()));
        _values.resize(_values.size() - size);
        return Push(std::move(elements));
    }

    bool on_object_begin(Error&) { return true; }
    bool on_object_end(std::size_t size, Error&)
    {
        std::vector<JsonMember> members;
        members.reserve(size);
        for (std::size_t left = size; left > 0; --left)
            members.push_back({std::move(*(_keys.end() - left)), std::move(*(_values.end() - left))});
        _keys.resize(_keys.size() - size);
        _values.resize(_values.size() - size);
        return Push(JsonObject::FromMembers(std::move(members)));
    }

private:
    bool Keep(Text part)
    {
        _parts.append(part.data(), part.size());
        return true;
    }

    std::string Finish(Text last)
    {
        if (_parts.empty())
            return {last.data(), last.size()};
        Keep(last);
        return std::exchange(_parts, {});
    }

    bool Push(Json value)
    {
        _values.push_back(std::move(value));
        return true;
    }

    std::vector<Json> _values;
    std::vector<std::string> _keys;
    std::string _parts;
};

[[noreturn]] void FailAfter(std::string_view read, std::string_view problem)
{
    const std::size_t lineStart = read.rfind('\n') + 1;
    throw JsonSyntaxError(
        fmt::format("Line {}, Position {}: {}", std::ranges::count(read, '\n') + 1, read.size() - lineStart, problem));
}

} // namespace

Json Json::Parse(std::string_view text)
{
    if (text.empty())
        FailAfter(text, "the text is empty");
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    boost::json::basic_parser<TreeBuilder> parser(options);
    TreeBuilder::Error error;
    const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (error || read < text.size())
        FailAfter(text.substr(0, read), error ? error.message() : "more text follows the value");
    return parser.handler().TakeRoot();
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonSyntaxError&) {
        return std::nullopt;
    }
}

} // namespace Base
