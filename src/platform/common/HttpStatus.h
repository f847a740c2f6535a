#pragma once

#include "platform/Http.h"

namespace Platform {

// The response for an answer that did arrive: a success or a protocol error, by its status.
inline HttpResponse ResponseWithStatus(int status, std::string body, HttpHeaders headers)
{
    const bool failed = status >= 400;
    return {.outcome = failed ? HttpOutcome::ProtocolError : HttpOutcome::Success,
        .status = status,
        .headers = std::move(headers),
        .body = std::move(body),
        .error = failed ? "HTTP status " + std::to_string(status) : ""};
}

} // namespace Platform
