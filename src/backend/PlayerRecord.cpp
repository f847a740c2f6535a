#include "backend/PlayerRecord.h"

#include "backend/Settings.h"
#include "backend/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonArray;
using Base::JsonObject;

// The value at a pointer, if it is of the fallback's kind. One odd save must neither be lost nor make the world's
// summaries unreadable for everybody.
Json ValueOr(const Json& record, std::string_view pointer, Json fallback)
{
    const Json* value = record.FindPointer(pointer);
    const bool fits = value && !value->IsNull() && value->IsNumber() == fallback.IsNumber() &&
        value->IsString() == fallback.IsString() && value->IsArray() == fallback.IsArray();
    return fits ? *value : std::move(fallback);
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
            .name = ValueOr(record, "/ProfileNamespace/Name", "").AsString()};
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

JsonObject Summarise(const Json& record)
{
    return {
        {"name", ValueOr(record, "/ProfileNamespace/Name", "")},
        {"level", ValueOr(record, "/LevelNamespace/Level", 1)},
        {"progress", ValueOr(record, "/DuelsNamespace/Progression/Progress", 1)},
        {"avatarID", ValueOr(record, "/ProfileNamespace/AvatarId", "Avatar1")},
        {"frameID", ValueOr(record, "/ProfileNamespace/FrameId", "")},
        {"frameType", ValueOr(record, "/ProfileNamespace/AvatarFrameType", "Basic")},
        {"eggs", ValueOr(record, "/CollectionNamespace/ActiveEggs", JsonArray())},
        {"ownerData",
            JsonObject{
                {"Health", ValueOr(record, "/DuelsNamespace/PVPHealth", 1)},
                {"Damage", ValueOr(record, "/DuelsNamespace/PVPDamage", 1)},
                {"DoubleDamageChance", ValueOr(record, "/DuelsNamespace/DoubleDamageChance", 0)},
                {"TripleDamageChance", ValueOr(record, "/DuelsNamespace/TripleDamageChance", 0)},
                {"DodgeChance", ValueOr(record, "/DuelsNamespace/DodgeChance", 0)},
            }},
    };
}

} // namespace Backend
