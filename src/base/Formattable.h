#pragma once

#include <fmt/core.h>

#include <string_view>

namespace Base {

// The base of our fmt::formatter specialisations: they take a plain {} and need only fmt's small header.
struct PlainFormatter {
    static constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }

    static fmt::appender Write(std::string_view text, fmt::format_context& context)
    {
        auto out = context.out();
        for (const char letter : text)
            *out++ = letter;
        return out;
    }
};

} // namespace Base
