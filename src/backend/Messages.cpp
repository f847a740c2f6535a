/*
 * Answers questions about a request by slicing its URL and headers on demand, with nothing parsed
 * beforehand. OriginLength tells a whole URL from one that begins at the path, for both Origin and
 * Path. Header and Path return views into the request, which must outlive them.
 */
#include "backend/Messages.h"

#include "backend/Text.h"

#include <algorithm>
#include <charconv>

namespace Backend {
namespace {

std::size_t OriginLength(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    if (url.starts_with('/') || scheme == url.npos)
        return 0;
    return std::min(url.find_first_of("/?", scheme + 3), url.size());
}

} // namespace

std::string_view Request::Header(std::string_view name) const
{
    const std::string wanted = LowerCase(name);
    for (const auto& [header, value] : headers) {
        if (LowerCase(header) == wanted)
            return value;
    }
    return {};
}

std::string Request::Origin() const
{
    if (const std::size_t length = OriginLength(url))
        return url.substr(0, length);
    const std::string_view host = Header("Host");
    return "http://" + std::string(host.empty() ? "localhost" : host);
}

std::string_view Request::Path() const
{
    const std::string_view target = std::string_view(url).substr(OriginLength(url));
    return target.substr(0, target.find('?'));
}

std::string Request::Parameter(std::string_view name) const
{
    // With the '=' included, "a" does not match "ab=1".
    const std::string prefix = std::string(name) + '=';
    for (std::size_t mark = url.find('?'); mark != url.npos; mark = url.find('&', mark + 1)) {
        const std::string_view rest = std::string_view(url).substr(mark + 1);
        if (rest.starts_with(prefix))
            return Unescape(rest.substr(0, rest.find('&')).substr(prefix.size()));
    }
    return {};
}

} // namespace Backend
