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

// Reads "%XX" and, as web forms write a blank, "+". A stray per cent sign stands for itself.
std::string Unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += escaped ? char(byte) : text[0] == '+' ? ' ' : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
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
    const std::string prefix = std::string(name) + '=';
    for (std::size_t mark = url.find('?'); mark != url.npos; mark = url.find('&', mark + 1)) {
        const std::string_view rest = std::string_view(url).substr(mark + 1);
        if (rest.starts_with(prefix))
            return Unescape(rest.substr(0, rest.find('&')).substr(prefix.size()));
    }
    return {};
}

} // namespace Backend
