/*
 * Sends a text to the filter's web service and reports the masked text and whether it came back
 * unchanged; a failed request gives an empty text that has not passed.
 */
#include "social/profanity/ProfanityService.h"

#include "base/TextFormat.h"
#include "framework/http/WebRequest.h"
#include "framework/json/KGJsonConvert.h"

namespace Profanity {
namespace {

constexpr double TimeoutSeconds = 20;

struct SanitizedResponse {
    std::optional<std::string> result;

    RECORD(SanitizedResponse, FIELD(result));
};

} // namespace

Task<ProfanityResponseData> ProfanityService::CensorProfanity(std::string input)
{
    // Slashes at the host's end are cut, so "host//" becomes "host". The encoding keeps an & in
    // the text from ending the parameter.
    const std::string url =
        _host.substr(0, _host.find_last_not_of('/') + 1) + "/service/json?text=" + PercentEncode(input);
    const Platform::HttpResponse response = co_await SendWebRequest({.url = url, .timeoutSeconds = TimeoutSeconds});
    if (response.outcome != Platform::HttpOutcome::Success)
        co_return {};
    const auto answer = KGJsonConvert::DeserializeObject<SanitizedResponse>(response.body);
    // A missing result never equals the input, so it counts as not passed.
    co_return {.Output = answer.result.value_or(""), .IsPassedProfanity = answer.result == input};
}

} // namespace Profanity
