#pragma once

#include "framework/services/KGService.h"

namespace Profanity {

struct ProfanityConfiguration : Configuration {
    RECORD(ProfanityConfiguration);
};

struct ProfanityResponseData {
    std::string Output; // The text with its profane words masked; empty when the filter gave no usable answer.
    bool IsPassedProfanity = false; // The filter answered, and masked nothing.

    RECORD(ProfanityResponseData, FIELD(Output), FIELD(IsPassedProfanity));
};

// Every text that other players will read goes through the filter's web service first.
class ProfanityService : public KGService<ProfanityConfiguration> {
public:
    // The filter's address, without a path.
    explicit ProfanityService(std::string host) : _host(std::move(host)) {}

    // Asks once. A failure shows only in the result.
    Task<ProfanityResponseData> CensorProfanity(std::string input);

private:
    std::string _host;
};

} // namespace Profanity
