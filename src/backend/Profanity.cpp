/*
 * Answers a request for a text with its listed words starred out: the patterns come from the
 * settings, each run of letters is held against them, and a match is overwritten in place.
 */
#include "backend/Routes.h"
#include "backend/Text.h"

#include <algorithm>

namespace Backend {
namespace {

using Base::Json;

// A pattern is a whole word, so that "class" and "cocktail" pass. A star at either end lets more letters stand there.
bool Matches(std::string_view word, std::string_view pattern)
{
    const bool openStart = pattern.starts_with('*');
    pattern.remove_prefix(openStart);
    // Looked at only after the leading star is gone, so a lone "*" isn't stripped twice. It ends
    // as an empty pattern, which every word matches.
    const bool openEnd = pattern.ends_with('*');
    pattern.remove_suffix(openEnd);
    if (openStart)
        return openEnd ? word.find(pattern) != word.npos : word.ends_with(pattern);
    return openEnd ? word.starts_with(pattern) : word == pattern;
}

std::string Mask(std::string text, const Base::JsonArray& patterns)
{
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
    // Words are found in this copy but masked in the original at the same offsets, so both must be
    // equally long. Patterns match only if written in lower case.
    const std::string lower = LowerCase(text);
    for (std::size_t start = lower.find_first_of(Letters); start != lower.npos;) {
        const std::string_view word =
            std::string_view(lower).substr(start, lower.find_first_not_of(Letters, start) - start);
        if (std::ranges::any_of(patterns, [&](const Json& pattern) { return Matches(word, pattern.AsString()); }))
            text.replace(start, word.size(), word.size(), '*');
        start = lower.find_first_of(Letters, start + word.size());
    }
    return text;
}

Response FilterText(Call& call)
{
    const Json patterns = call.settings.Rule("MaskedWords");
    const Base::JsonObject answer{{"result", Mask(call.request.Parameter("text"), patterns.AsArray())}};
    return JsonResponse(answer.ToString());
}

} // namespace

void AddProfanityRoutes(Routes& routes)
{
    routes.endpoints["GET /service/json"] = FilterText;
}

} // namespace Backend
