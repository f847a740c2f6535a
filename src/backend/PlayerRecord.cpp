#include "backend/PlayerRecord.h"

#include "backend/Settings.h"
#include "backend/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonArray;
using Base::JsonObject;

// The value at a pointer; none when it is missing or null, which the game reads as its default.
const Json* Member(const Json& record, std::string_view pointer)
{
    const Json* value = record.FindPointer(pointer);
    return value && !value->IsNull() ? value : nullptr;
}

// The parts of a summary. Each takes the value as the game reads it, within the range that the game can use, or
// throws a JsonError that says why not. What is missing gets the game's default.
Json WholeNumber(const Json* value, std::int64_t fallback, std::int64_t least, std::int64_t most)
{
    if (!value)
        return fallback;
    const std::int64_t number = value->AsInt64();
    if (number < least || number > most)
        value->FailExpecting(fmt::format("an integer from {} to {}", least, most));
    return number;
}

Json Fraction(const Json* value, double fallback, double most)
{
    if (!value)
        return fallback;
    // A number of the game's own form, not the names that its reader gives to infinities.
    const double number = value->IsNumber() ? value->AsDouble() : -1;
    if (!std::isfinite(number) || number < 0 || number > most)
        value->FailExpecting(fmt::format("a number from 0 to {}", most));
    return number;
}

std::string Text(const Json* value, std::string fallback, std::size_t mostBytes)
{
    if (!value)
        return fallback;
    if (value->AsString().size() > mostBytes)
        value->FailExpecting(fmt::format("a text of up to {} bytes", mostBytes));
    return value->AsString();
}

// The game's pictures of avatars are numbered from 1.
Json Avatar(const Json* value, const SummaryRules& rules)
{
    if (!value)
        return "Avatar1";
    const std::string& name = value->AsString();
    constexpr std::string_view prefix = "avatar";
    int number = 0;
    const char* digits = name.data() + std::min(name.size(), prefix.size());
    const auto [end, error] = std::from_chars(digits, name.data() + name.size(), number);
    if (LowerCase(name.substr(0, prefix.size())) != prefix || error != std::errc() ||
        end != name.data() + name.size() || number < 1 || (rules.avatars > 0 && number > rules.avatars))
        value->FailExpecting(fmt::format("one of the avatars Avatar1 to Avatar{}", rules.avatars));
    return fmt::format("Avatar{}", number);
}

// By name in any letter case, or by number, as the game reads it.
Json FrameType(const Json* value)
{
    constexpr std::string_view types[] = {"Basic", "Premium", "Season1", "Wild", "Fire", "Gold"};
    if (!value)
        return types[0];
    for (std::size_t index = 0; index < std::size(types); ++index) {
        if (value->IsString() ? LowerCase(value->AsString()) == LowerCase(types[index])
                              : value->IsNumber() && value->AsNumberText() == std::to_string(index))
            return types[index];
    }
    value->FailExpecting("a kind of frame");
}

// An egg of the team as the arena builds it, with no more than the game reads of it.
Json TeamEgg(const Json& egg)
{
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    const Json* given = egg.IsObject() ? Member(egg, "/state") : nullptr;
    const Json& state = given ? given->AsObject() : egg.At("state").AsObject();
    JsonObject fit;
    const auto copy = [&](std::string_view key, auto read) {
        try {
            if (const Json* value = state.Find(key); value && !value->IsNull())
                fit[key] = read(value);
        } catch (Base::JsonError& error) {
            error.InMember(key);
            error.InMember("state");
            throw;
        }
    };
    copy("id", [&](const Json* id) { return id->AsInt(); });
    copy("isUnlocked", [](const Json* unlocked) { return unlocked->AsBool(); });
    copy("shards", [&](const Json* shards) { return WholeNumber(shards, 0, 0, most); });
    copy("stars", [&](const Json* stars) { return WholeNumber(stars, 0, 0, MaxEggStars); });
    copy("level", [&](const Json* level) { return WholeNumber(level, 0, 0, most); });
    copy("exp", [&](const Json* exp) { return WholeNumber(exp, 0, 0, std::numeric_limits<std::int64_t>::max()); });
    return JsonObject{{"state", std::move(fit)}};
}

Json Team(const Json* value)
{
    Base::JsonArray eggs;
    if (!value)
        return eggs;
    if (value->AsArray().size() > MaxTeamSize)
        value->FailExpecting(fmt::format("a team of up to {} eggs", MaxTeamSize));
    for (const Json& egg : value->AsArray()) {
        try {
            eggs.push_back(TeamEgg(egg));
        } catch (Base::JsonError& error) {
            error.InElement(eggs.size());
            throw;
        }
    }
    return eggs;
}

Json Egg(int id, bool isUnlocked)
{
    const JsonObject state{{"id", id}, {"isUnlocked", isUnlocked}, {"shards", 0}, {"stars", 0},
        {"level", isUnlocked ? 1 : 0}, {"exp", 0}};
    return JsonObject{{"state", state}};
}

std::vector<int> PlayableEggs(const Json& catalogue)
{
    std::vector<int> ids;
    for (const Json& egg : catalogue.AsArray()) {
        if (LowerCase(egg.At("Type").AsString()) != "boss")
            ids.push_back(egg.At("ID").AsInt());
    }
    return ids;
}

// The starter is the egg that the data file puts in the first team slot.
void FillCollection(Json& collection, Settings& settings)
{
    JsonArray& slots = collection.At("EggSlots").AsArray();
    const Json emptySlot = JsonObject{{"Status", "Empty"}, {"EggId", -1}};
    if (const Json conditions = settings.Game("InventoryConfiguration", "SlotsCondition"); !conditions.IsNull())
        slots.resize(conditions.AsArray().size(), emptySlot);

    const Json catalogue = settings.Game("CollectionConfiguration", "GameEggsCollection");
    if (catalogue.IsNull()) {
        std::ranges::fill(slots, emptySlot);
        return;
    }

    const int starter = slots.at(0).At("EggId").AsInt();
    const std::vector<int> playable = PlayableEggs(catalogue);
    if (std::ranges::count(playable, starter) == 0)
        throw std::runtime_error(fmt::format("NewPlayer.json: the catalogue has no playable egg {}", starter));
    JsonObject eggs{{std::to_string(starter), Egg(starter, true)}};
    for (const int id : playable)
        eggs.TryAdd(std::to_string(id), Egg(id, false));
    collection["Eggs"] = std::move(eggs);
    collection["ActiveEggs"] = JsonArray{Egg(starter, true)};
}

} // namespace

std::optional<Profile> ReadProfile(const Json& record)
{
    try {
        Profile profile{.account = record.At("ProfileNamespace").At("UserId").AsString(),
            .world = record.At("ProfileNamespace").At("Server").AsInt(),
            .name = Text(Member(record, "/ProfileNamespace/Name"), "", MaxNameBytes)};
        return profile.world >= 1 ? std::optional(std::move(profile)) : std::nullopt;
    } catch (const Base::JsonError&) {
        return std::nullopt;
    }
}

void WriteProfile(Json& record, const Profile& profile)
{
    Json& partition = record["ProfileNamespace"];
    partition["Name"] = profile.name;
    partition["UserId"] = profile.account;
    partition["Server"] = profile.world;
}

Json NewPlayerRecord(Settings& settings, std::int64_t now)
{
    Json record = settings.DataFile("NewPlayer");
    FillCollection(record.At("CollectionNamespace"), settings);
    record["IdleRewardsNamespace"]["LastIdleRewardsClaimedTimestamp"] = now;
    if (const Json energy = settings.Game("EnergyConfiguration", "MaxEnergy"); !energy.IsNull()) {
        record["EnergyNamespace"]["Energy"] = energy;
        record["EnergyNamespace"]["MaxEnergy"] = energy;
    }
    const Json colours = settings.Game("SpritesConfiguration", "AvatarsFrameColors");
    if (const Json* colour = colours.FindPointer("/0"))
        record["ProfileNamespace"]["FrameId"] = *colour;
    return record;
}

JsonObject Summarise(const Json& record, const SummaryRules& rules)
{
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    const auto part = [&](std::string_view pointer, auto read) {
        try {
            return Json(read(Member(record, pointer)));
        } catch (Base::JsonError& error) {
            // The path names the record's member, as "/LevelNamespace/Level" does.
            throw Base::JsonError(fmt::format("{}: {}", pointer.substr(1), error.what()));
        }
    };
    const auto stat = [&](std::string_view pointer, double fallback, double mostOf) {
        return part(pointer, [&](const Json* value) { return Fraction(value, fallback, mostOf); });
    };
    constexpr double Unbounded = std::numeric_limits<double>::max();
    constexpr double Percent = 100;
    return {
        {"name", part("/ProfileNamespace/Name", [](const Json* value) { return Text(value, "", MaxNameBytes); })},
        {"level", part("/LevelNamespace/Level", [&](const Json* value) { return WholeNumber(value, 1, 0, most); })},
        {"progress",
            part("/DuelsNamespace/Progression/Progress",
                [&](const Json* value) { return WholeNumber(value, 1, 0, most); })},
        {"avatarID", part("/ProfileNamespace/AvatarId", [&](const Json* value) { return Avatar(value, rules); })},
        {"frameID", part("/ProfileNamespace/FrameId", [](const Json* value) { return Text(value, "", MaxNameBytes); })},
        {"frameType", part("/ProfileNamespace/AvatarFrameType", FrameType)},
        {"eggs", part("/CollectionNamespace/ActiveEggs", Team)},
        {"ownerData",
            JsonObject{
                {"Health", stat("/DuelsNamespace/PVPHealth", 1, Unbounded)},
                {"Damage", stat("/DuelsNamespace/PVPDamage", 1, Unbounded)},
                {"DoubleDamageChance", stat("/DuelsNamespace/DoubleDamageChance", 0, Percent)},
                {"TripleDamageChance", stat("/DuelsNamespace/TripleDamageChance", 0, Percent)},
                {"DodgeChance", stat("/DuelsNamespace/DodgeChance", 0, Percent)},
            }},
    };
}

SummaryRules SummaryRulesOf(Settings& settings)
{
    SummaryRules rules;
    if (const Json count = settings.Game("SpritesConfiguration", "AmountOfAvatars"); count.IsNumber())
        rules.avatars = count.AsInt();
    return rules;
}

} // namespace Backend
