#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What goes into the server and what comes out, in HTTP's terms but without a socket.
namespace Backend {

inline constexpr std::size_t MaxBodySize = 4 << 20;

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string method = "GET";
    std::string url; // Whole ("http://host/time?a=b"), or from the path on, with the host in the headers.
    Headers headers;
    std::string body;

    // The value of a header, named in any letter case; empty when there is none.
    std::string_view Header(std::string_view name) const;

    // The scheme, host and port that the client addressed, such as "http://127.0.0.1:8080".
    std::string Origin() const;

    // Still percent-encoded, and without the query.
    std::string_view Path() const;

    // The decoded value of a query parameter; empty when there is none.
    std::string Parameter(std::string_view name) const;
};

struct Response {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    Headers headers; // Besides the content type.
};

inline Response TextResponse(std::string text)
{
    return {.body = std::move(text)};
}

inline Response JsonResponse(std::string json)
{
    return {.contentType = "application/json", .body = std::move(json)};
}

inline Response ErrorResponse(int status, std::string reason)
{
    return {.status = status, .body = std::move(reason)};
}

} // namespace Backend
