/*
 * Builds the list of debug options and carries out the actions among them. A value option holds
 * closures over one field of the DebugOptions object, so an edit lands directly in that field, and
 * an action that needs the value reads it there when it runs. The closures refer to the object and
 * do not own it, so it must outlive the list and stay at its address. Text that is no number is
 * refused with an exception, while an action with nothing to act on reports through Refuse() and
 * returns.
 */
#include "shell/debug/DebugOptions.h"

#include "duels/DuelsService.h"
#include "framework/configuration/KGConfigurationService.h"
#include "framework/signals/FrameworkSignals.h"
#include "items/eggs/CollectionConfiguration.h"
#include "items/eggs/CollectionService.h"
#include "player/accounts/UserService.h"
#include "player/record/KGPlayer.h"
#include "player/saving/KGPlayerService.h"

#include <charconv>

namespace Cheats {
namespace {

using Kind = DebugOption::Kind;

// Raises a signal instead of throwing, so that an action can return quietly while whoever listens,
// such as the open console, learns the reason.
void Refuse(std::string_view method, std::string why)
{
    SignalBus::Get<ErrorSignal>().Invoke({"DebugOptions", std::string(method), std::move(why), {}});
}

// The current player's eggs, or null with a line in the log.
Eggs::CollectionNamespace* Collection(std::string_view method)
{
    const auto* playerService = ServiceLocator::Find<KGPlayerService>();
    if (!playerService || !playerService->Player) {
        Refuse(method, "No player is loaded.");
        return nullptr;
    }
    return &playerService->Player->GetNamespace<Eggs::CollectionNamespace>();
}

// The closures hold value by reference, so the string must live as long as any copy of the option
// does.
DebugOption Field(std::string name, std::string category, std::optional<int> sortKey, std::string& value)
{
    return {std::move(name), Kind::Text, std::move(category), sortKey, [&value] { return value; },
        [&value](const std::string& text) { value = text; }, {}};
}

DebugOption Number(std::string name, std::string category, std::optional<int> sortKey, int& value)
{
    return {std::move(name), Kind::Int, std::move(category), sortKey, [&value] { return std::to_string(value); },
        [&value](const std::string& text) {
            int parsed = 0;
            // Parses into a local first, so a refused text leaves the old value in place. The
            // whole text must be used up: "12" passes, while "12a" stops early, "" has no digits
            // and 99999999999 does not fit an int.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            if (error != std::errc() || end != text.data() + text.size())
                throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
            value = parsed;
        },
        {}};
}

DebugOption Flag(std::string name, std::string category, std::optional<int> sortKey, bool& value)
{
    // Just the exact text "true" switches the flag on; "True" or "1" switches it off.
    return {std::move(name), Kind::Bool, std::move(category), sortKey, [&value] { return value ? "true" : "false"; },
        [&value](const std::string& text) { value = text == "true"; }, {}};
}

// get and set stay empty, and calling an empty std::function throws, so a user of the list has to
// look at the kind first.
DebugOption Action(std::string name, std::string category, std::optional<int> sortKey, std::function<void()> run)
{
    return {std::move(name), Kind::Action, std::move(category), sortKey, {}, {}, std::move(run)};
}

} // namespace

void DebugOptions::AddShards() const
{
    Eggs::CollectionNamespace* collection = Collection("AddShards");
    if (!collection)
        return;
    const auto& service = ServiceLocator::Get<Eggs::CollectionService>();
    Eggs::EggConfig config;
    // The name has to be known to the configuration before its id is asked for, and the id has to
    // be in the player's collection. A miss in either place ends as null and gives the same
    // refusal.
    Eggs::EggInfo* egg = service.Configuration.gameEggsMap.Contains(EggName)
        ? collection->Eggs.Find(service.GetEggIdByName(EggName, config))
        : nullptr;
    if (!egg)
        return Refuse("AddShards", fmt::format("No egg of the collection is called \"{}\".", EggName));
    // Adds to what the egg has: with Shards at 50, running the action twice gives 100 more.
    egg->State.shards += Shards;
}

// Walks the entries that the collection already has and adds none, so an egg without an entry is
// not touched.
void DebugOptions::UnlockAllEggs() const
{
    if (Eggs::CollectionNamespace* collection = Collection("UnlockAllEggs"))
        for (auto& [id, egg] : collection->Eggs)
            egg.State.isUnlocked = true;
}

void DebugOptions::TriggerWin() const
{
    auto* duels = ServiceLocator::Find<Duels::DuelsService>();
    if (!duels || !duels->Duel())
        return Refuse("TriggerWin", "No duel is running.");
    duels->OnWin("Cheats");
}

void DebugOptions::ForceGetConfiguration() const
{
    SignalBus::Get<MidSessionUpdateSignal>().Invoke();
}

void DebugOptions::WaitForConfiguration() const
{
    // Sets two fields of the configuration service and returns at once; nothing is waited for
    // here.
    auto& configuration = ServiceLocator::Get<KGConfigurationService>();
    configuration.pauseGameOnNewConfiguration = true;
    configuration.pauseNS = ConfigurationNS;
}

void DebugOptions::ResetTutorials() const
{
    auto* users = ServiceLocator::Find<UserService>();
    if (!users || !users->userData)
        return Refuse("ResetTutorials", "No account has logged in.");
    users->userData->alreadyShowedTutorialIds.clear();
}

std::vector<DebugOption> DebugOptions::Options()
{
    std::vector<DebugOption> options{
        Field("EggName", "EggsCheats", 1000, EggName),
        Number("Shards", "EggsCheats", 1001, Shards),
        Action("AddShards", "EggsCheats", 1002, [this] { AddShards(); }),
        Action("UnlockAllEggs", "EggsCheats", 1003, [this] { UnlockAllEggs(); }),
        Flag("IsOverride", "DuelCheats", 999, IsOverride),
        Number("BattleSpeed", "DuelCheats", 999, BattleSpeed),
        Number("BattleDamage", "DuelCheats", 999, BattleDamage),
    };
    // Gives EnemyId1 to EnemyId10 for the elements 0 to 9, with the sort keys 1000 to 1009, which
    // stay below the 1100 of the action that follows them. The references into the array stay good
    // because a std::array does not move its elements.
    for (int index = 0; index < static_cast<int>(EnemyIds.size()); ++index)
        options.push_back(Number(fmt::format("EnemyId{}", index + 1), "DuelCheats", 1000 + index, EnemyIds.at(index)));
    options.push_back(Action("OverrideNextDuelEnemies", "DuelCheats", 1100, [this] { OverrideNextDuelEnemies(); }));
    options.push_back(Action("TriggerWin", "DuelCheats", 1101, [this] { TriggerWin(); }));
    options.push_back(Field("ConfigurationNS", "NetworkCheats", 1000, ConfigurationNS));
    options.push_back(Action("ForceGetConfiguration", "NetworkCheats", {}, [this] { ForceGetConfiguration(); }));
    options.push_back(Action("WaitForConfiguration", "NetworkCheats", {}, [this] { WaitForConfiguration(); }));
    options.push_back(Action("ResetTutorials", "Tutorial", 1000, [this] { ResetTutorials(); }));

    // Notes each category once, in the order in which the list above first names it: EggsCheats,
    // DuelCheats, NetworkCheats, Tutorial. The position in this list is the first part of the
    // rank.
    std::vector<std::string> categories;
    for (const DebugOption& option : options)
        if (std::ranges::find(categories, option.category) == categories.end())
            categories.push_back(option.category);
    // Pairs compare by category first and by key second. ConfigurationNS ranks as (2, 1000), and
    // ForceGetConfiguration, which has no key, as (2, largest int), so it comes after.
    const auto rank = [&categories](const DebugOption& option) {
        const auto category = std::ranges::find(categories, option.category) - categories.begin();
        return std::pair(category, option.sortKey.value_or(std::numeric_limits<int>::max()));
    };
    // The sort must be stable: the three duel options with key 999 and the two network actions
    // without a key tie, and keep the order in which they were listed.
    std::ranges::stable_sort(options, {}, rank);
    return options;
}

} // namespace Cheats
