/*
 * Sorts links by scheme, ignoring case, and refuses control characters anywhere in them.
 */
#include "platform/common/Links.h"

#include <algorithm>

#include <strings.h>

namespace Platform {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme)
{
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7F; };
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
        std::ranges::none_of(url, isControl);
}

} // namespace

bool IsWebLink(std::string_view url)
{
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

bool IsSafeToOpen(std::string_view url)
{
    return IsWebLink(url) || HasScheme(url, "mailto:");
}

} // namespace Platform
