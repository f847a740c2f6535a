#pragma once

#include <boost/json/error.hpp>
#include <boost/json/string_view.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Base {

// What Boost.JSON's parser asks of every handler, and the joining of a text that it hands over in parts.
class JsonHandler {
public:
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

    static constexpr std::size_t max_object_size = SIZE_MAX;
    static constexpr std::size_t max_array_size = SIZE_MAX;
    static constexpr std::size_t max_key_size = SIZE_MAX;
    static constexpr std::size_t max_string_size = SIZE_MAX;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

protected:
    bool Keep(Text part)
    {
        _parts.append(part.data(), part.size());
        return true;
    }

    // Valid until the parts are cleared.
    std::string_view Joined(Text last)
    {
        if (_parts.empty())
            return {last.data(), last.size()};
        Keep(last);
        return _parts;
    }

    std::string TakeJoined(Text last)
    {
        if (_parts.empty())
            return {last.data(), last.size()};
        Keep(last);
        return std::exchange(_parts, {});
    }

    std::string _parts;
};

} // namespace Base
