/*
 * Damages text in two ways: MutateText edits bytes without regard to syntax, while MutateJson
 * edits a parsed tree, value by value. Mutate tosses a coin between them and falls back to bytes
 * when the text does not parse. Every choice is drawn from the caller's Random, so the same state
 * and input give the same damage, and an added or reordered draw changes all that follow.
 */
#include "playtest/Mutation.h"

#include <array>

namespace Playtest {

using Base::Json;
using Base::Random;

namespace {

constexpr std::array<std::string_view, 14> Tokens{"null", "-1", "1e308", "-9223372036854775809", "0.5", "\"\"", "[]",
    "{}", "\"\\u0000\"", "\"\\ud800\"", "NaN", "true", "99999999999999999999", "\xff\xfe"};

// A value that often breaks what reads the one that it replaces.
Json OddValue(Random& random)
{
    switch (random.Index(10)) {
    case 0: return nullptr;
    case 1: return -1;
    case 2: return Json::FromNumberText("-1e300");
    case 3: return Json::FromNumberText("1e300");
    case 4: return Json::FromNumberText("0.000000000000000000000000000001");
    case 5: return 2147483648LL;
    // One more than a signed 32-bit integer can hold.
    case 6: return std::string();
    case 7: return std::string(100'000, 'x');
    case 8: return Base::JsonArray{};
    default: return Base::JsonObject{};
    }
}

// Any value in the tree, each as likely as another, found by walking down at random.
Json& Pick(Json& root, Random& random)
{
    Json* json = &root;
    // Each level ends the walk one time in four: a root with members is itself picked at 1/4, and
    // a filled container right below it at 3/4 * 1/4 = 3/16. A plain value or an empty container
    // ends it at once.
    for (int depth = 0; depth < 12 && random.Index(4) != 0; ++depth) {
        if (json->IsObject() && !json->AsObject().empty())
            json = &(json->AsObject().begin() + random.Index(json->AsObject().size()))->value;
        else if (json->IsArray() && !json->AsArray().empty())
            json = &json->AsArray()[random.Index(json->AsArray().size())];
        else
            break;
    }
    return *json;
}

// The first four cases each suit one type and return once they have made their edit. On another
// type they break and the value is replaced, as with the last two rolls: a number is negated one
// time in six and replaced the other five. The root can be picked too, so the whole document may
// become an odd value.
void MutateOnce(Json& root, Random& random)
{
    Json& json = Pick(root, random);
    switch (random.Index(6)) {
    case 0:
        if (json.IsObject() && !json.AsObject().empty()) {
            // Copied, because the member that holds the key goes away with Erase.
            const std::string key = (json.AsObject().begin() + random.Index(json.AsObject().size()))->key;
            json.AsObject().Erase(key);
            return;
        }
        break;
    case 1:
        if (json.IsObject() && !json.AsObject().empty()) {
            const Base::JsonMember member = *(json.AsObject().begin() + random.Index(json.AsObject().size()));
            json.AsObject().Erase(member.key);
            json.AsObject().TryAdd(member.key + "_", member.value);
            return;
        }
        break;
    case 2:
        if (json.IsArray() && !json.AsArray().empty()) {
            json.AsArray().push_back(json.AsArray()[random.Index(json.AsArray().size())]);
            return;
        }
        break;
    case 3:
        if (json.IsNumber()) {
            json = Json::FromNumberText("-" + json.AsNumberText());
            return;
        }
        break;
    default: break;
    }
    json = OddValue(random);
}

} // namespace

std::string MutateText(std::string_view source, Random& random)
{
    std::string text(source);
    for (int changes = random.RangeInclusive(1, 4); changes > 0; --changes) {
        // An earlier change may have emptied the text. Position 0 is still valid then for erase,
        // substr, insert and resize; only overwriting a byte needs the check below.
        const std::size_t at = text.empty() ? 0 : random.Index(text.size());
        switch (random.Index(5)) {
        case 0:
            if (!text.empty())
                text[at] = char(random.NextBits());
            break;
        case 1: text.erase(at, random.Index(16) + 1); break;
        // Repeats a run in place: two bytes at 1 turn "abcd" into "abcbcd". A run that reaches
        // past the end is cut short by substr.
        case 2: text.insert(at, text.substr(at, random.Index(32) + 1)); break;
        case 3: text.resize(at); break;
        default: text.insert(at, Tokens[random.Index(Tokens.size())]); break;
        }
    }
    return text;
}

Json MutateJson(Json json, Random& random)
{
    // The changes pile up on one tree, so a later one may hit what an earlier one put in.
    for (int changes = random.RangeInclusive(1, 3); changes > 0; --changes)
        MutateOnce(json, random);
    return json;
}

std::string Mutate(std::string_view text, Random& random)
{
    if (random.Index(2) == 0)
        if (const auto json = Json::TryParse(text))
            return MutateJson(*json, random).ToString();
    return MutateText(text, random);
}

} // namespace Playtest
