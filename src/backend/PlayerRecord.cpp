#include "backend/PlayerRecord.h"

#include "backend/Settings.h"
#include "backend/Text.h"
#include "base/JsonHandler.h"

#include <boost/json/basic_parser_impl.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Backend {
namespace {

using Base::Json;
using Base::JsonArray;
using Base::JsonMember;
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

// Every member that ReadProfile and Summarise look at, by its pointer. The objects on the way to one are kept with only
// these members in them; the rest of the record is passed over.
constexpr std::array ReadMembers = {"/ProfileNamespace/UserId", "/ProfileNamespace/Server", "/ProfileNamespace/Name",
    "/ProfileNamespace/AvatarId", "/ProfileNamespace/FrameId", "/ProfileNamespace/AvatarFrameType",
    "/LevelNamespace/Level", "/DuelsNamespace/Progression/Progress", "/DuelsNamespace/PVPHealth",
    "/DuelsNamespace/PVPDamage", "/DuelsNamespace/DoubleDamageChance", "/DuelsNamespace/TripleDamageChance",
    "/DuelsNamespace/DodgeChance", "/CollectionNamespace/ActiveEggs"};

// Builds, from the parser's events, the tree of a record that holds only the members above, each of them whole, in the
// same shape as the whole record's tree: a repeated member counts as its last, the kinds of values on the way stay the
// kinds they were, and an array on the way is kept empty, since no pointer steps into one by number.
class SkimmedTree : public Base::JsonHandler {
public:
    Json TakeRoot() { return std::move(_root); }

    bool on_null(Error&)
    {
        return Scalar([] { return Json(); });
    }
    bool on_bool(bool value, Error&)
    {
        return Scalar([&] { return Json(value); });
    }

    bool on_number_part(Text part, Error&) { return KeepRead(part); }
    bool on_int64(std::int64_t, Text last, Error&) { return AddNumber(last); }
    bool on_uint64(std::uint64_t, Text last, Error&) { return AddNumber(last); }
    bool on_double(double, Text last, Error&) { return AddNumber(last); }

    bool on_string_part(Text part, std::size_t, Error&) { return KeepRead(part); }
    bool on_string(Text last, std::size_t, Error&)
    {
        Scalar([&] { return Json(TakeJoined(last)); });
        _parts.clear();
        return true;
    }

    bool on_key_part(Text part, std::size_t, Error&) { return KeepRead(part); }
    bool on_key(Text last, std::size_t, Error&)
    {
        if (_passing == 0)
            Name(TakeJoined(last));
        _parts.clear();
        return true;
    }

    bool on_object_begin(Error&) { return Begin(true); }
    bool on_array_begin(Error&) { return Begin(false); }
    bool on_object_end(std::size_t, Error&) { return End(); }
    bool on_array_end(std::size_t, Error&) { return End(); }

private:
    enum class Place : std::uint8_t { Passed, OnTheWay, Read };

    struct Frame {
        bool object = false;
        Place place = Place::OnTheWay;
        std::vector<JsonMember> members;
        JsonArray elements;
        // The member being read, and where its value goes.
        std::string key;
        Place next = Place::Passed;
        std::size_t pathSize = 0;
    };

    // Only the values that are kept need their text joined.
    bool KeepRead(Text part) { return _passing > 0 || Keep(part); }

    bool AddNumber(Text last)
    {
        Scalar([&] { return Json::FromNumberText(TakeJoined(last)); });
        _parts.clear();
        return true;
    }

    // Where a value that begins now belongs, and so whether it is built.
    Place PlaceOfNext()
    {
        if (_passing > 0)
            return Place::Passed;
        if (_depth == 0)
            return Place::OnTheWay;
        Frame& frame = _frames[_depth - 1];
        if (frame.place == Place::Read)
            return Place::Read;
        return frame.object ? std::exchange(frame.next, Place::Passed) : Place::Passed;
    }

    void Name(std::string key)
    {
        Frame& frame = _frames[_depth - 1];
        if (frame.place == Place::Read) {
            frame.key = std::move(key);
            return;
        }
        frame.next = Place::Passed;
        // A pointer's step cannot hold these as they stand.
        if (key.find_first_of("/~") != std::string::npos)
            return;
        _path.resize(frame.pathSize);
        _path += '/';
        _path += key;
        for (const std::string_view member : ReadMembers) {
            if (member == _path) {
                frame.next = Place::Read;
                break;
            }
            if (member.starts_with(_path) && member[_path.size()] == '/')
                frame.next = Place::OnTheWay;
        }
        if (frame.next != Place::Passed)
            frame.key = std::move(key);
    }

    template <class Make>
    bool Scalar(Make make)
    {
        if (PlaceOfNext() != Place::Passed)
            Deliver(make());
        return true;
    }

    bool Begin(bool object)
    {
        const Place place = PlaceOfNext();
        if (place == Place::Passed) {
            ++_passing;
            return true;
        }
        if (_depth == _frames.size())
            _frames.emplace_back();
        const std::size_t pathSize = _depth == 0 ? 0 : _path.size();
        Frame& frame = _frames[_depth++];
        frame.object = object;
        frame.place = place;
        frame.members.clear();
        frame.elements.clear();
        frame.next = Place::Passed;
        frame.pathSize = pathSize;
        return true;
    }

    bool End()
    {
        if (_passing > 0) {
            --_passing;
            return true;
        }
        Frame& frame = _frames[--_depth];
        Deliver(
            frame.object ? Json(JsonObject::FromMembers(std::move(frame.members))) : Json(std::move(frame.elements)));
        return true;
    }

    void Deliver(Json value)
    {
        if (_depth == 0) {
            _root = std::move(value);
            return;
        }
        Frame& frame = _frames[_depth - 1];
        if (frame.object)
            frame.members.push_back({std::move(frame.key), std::move(value)});
        else
            frame.elements.push_back(std::move(value));
    }

    std::vector<Frame> _frames;
    std::size_t _depth = 0;
    // The depth within a value that is passed over.
    std::size_t _passing = 0;
    // The pointer of the innermost object on the way, up to its member being read.
    std::string _path;
    Json _root;
};

} // namespace

std::optional<Json> SkimRecord(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    boost::json::parse_options options;
    options.max_depth = Json::MaxDepth;
    boost::json::basic_parser<SkimmedTree> parser(options);
    SkimmedTree::Error error;
    const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (error || read < text.size())
        return std::nullopt;
    return parser.handler().TakeRoot();
}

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
