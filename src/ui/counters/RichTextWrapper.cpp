/*
 * Keeps a Text in step with one of the player's values. Awake picks the signal and the getter for
 * the text's id, and Follow sends both the broadcasts and the first read to UpdateText. Strings
 * are written straight away, while a number may first wait for a reward's animation in
 * UpdateTextAsync and then moves in CountUp. The waiting runs through SilentSources, which the
 * texts share: AddSilentSource puts a flight there, an update claims it, and RemoveSilentSource
 * ends the wait. A flight has to be added before its change is broadcast, or that update finds
 * nothing to claim.
 */
#include "ui/counters/RichTextWrapper.h"

#include "engine/widgets/Text.h"
#include "events/luckywheel/LuckyWheelNamespace.h"
#include "events/luckywheel/LuckyWheelSignals.h"
#include "events/treasurehunt/TreasureHuntNamespace.h"
#include "events/treasurehunt/TreasureHuntSignals.h"
#include "framework/services/ServiceLocator.h"
#include "framework/utils/KGAsyncGate.h"
#include "framework/utils/KGFormatUtils.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/CoreCurrencySignals.h"
#include "player/record/ProfileNamespace.h"
#include "player/record/ProfileSignals.h"
#include "player/saving/KGPlayerService.h"
#include "progression/energy/EnergyNamespace.h"
#include "progression/energy/EnergySignals.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "progression/equipment/EquipmentsSignals.h"
#include "progression/levels/LevelNamespace.h"
#include "progression/levels/LevelSignals.h"
#include "progression/skillstree/SkillsTreeNamespace.h"
#include "progression/skillstree/SkillsTreeSignals.h"
#include "progression/statistics/StatisticsNamespace.h"
#include "progression/statistics/StatisticsSignals.h"
#include "progression/vip/VIPNamespace.h"
#include "progression/vip/VIPSignals.h"

#include <cmath>
#include <map>

namespace KGInfrastructure {

using Items::ItemType;

namespace {

constexpr float PulseScale = 1.15f;
constexpr float PulseSeconds = 0.15f;

// One reward's animation. The update that has claimed it waits until it has landed.
struct Flight {
    int key = 0;
    bool claimed = false;
    std::optional<float> countUpSeconds; // Set on landing.
    Ref<Node> target;
};

// What all the texts share.
struct SilentSources {
    // Hands out the oldest unclaimed flight, so changes are paired with rewards in the order in
    // which the flights were added. With A claimed and B and C free, the next call marks and
    // returns B. A flight that has landed can still be claimed for as long as it is in the list.
    std::shared_ptr<Flight> Claim(ItemType type)
    {
        for (const auto& flight : flights[type])
            if (!std::exchange(flight->claimed, true))
                return flight;
        return nullptr;
    }

    std::map<ItemType, std::vector<std::shared_ptr<Flight>>> flights;

    // A value gets its gate when it first waits for a reward. From then on its updates keep their order.
    std::map<TextID, KGAsyncGate> busyTexts;
};

// A change of 1 shows almost at once, one of 5 takes 0.2 seconds and one of 500 takes a whole
// second.
float CountUpSeconds(double change)
{
    if (change <= 1)
        return 0.001f;
    return change <= 10 ? 0.2f : 1;
}

void Pulse(Node& icon, float seconds)
{
    // An earlier pulse may have left the icon partly enlarged.
    icon.SetScale(1);
    const Tween pulse =
        Tweens::Scale(icon, PulseScale, PulseSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    // The loop has no end of its own, so this call stops it. One swell and return takes 0.3
    // seconds, and the kill can come in the middle of one, which is why the scale is put back.
    Tweens::DelayedCall(icon, seconds, [pulse, &icon] {
        pulse.Kill();
        icon.SetScale(1);
    });
}

} // namespace

void RichTextWrapper::AddSilentSource(ItemType item, int key)
{
    // A reward that was granted before it flew has left its key unclaimed, and the next one must not be taken for it.
    auto& flights = Shared<SilentSources>().flights[item];
    // An update that still needs an erased flight holds it through its own shared_ptr. Flights in
    // the air have no duration yet and stay.
    std::erase_if(flights, [](const auto& flight) { return flight->countUpSeconds.has_value(); });
    flights.emplace_back(std::make_shared<Flight>())->key = key;
}

// The flight is marked here but not erased, so a change that is broadcast only after the landing
// can still claim it and count over the same duration. A key that is not listed changes nothing.
void RichTextWrapper::RemoveSilentSource(ItemType item, int key, float duration, Node* target)
{
    for (const auto& flight : Shared<SilentSources>().flights[item]) {
        if (flight->key == key) {
            // Setting this ends the wait in UpdateTextAsync. A duration of 0 does so too, since
            // the waiter asks only whether there is a value.
            flight->countUpSeconds = duration;
            flight->target = target;
        }
    }
}

// An id that rewards fly to needs a case here as well as in Awake, or its updates will not find
// the flights of its type.
ItemType RichTextWrapper::ItemTypeOf(TextID id)
{
    switch (id) {
    case TextID::PlayerGold: return ItemType::Gold;
    case TextID::PlayerExp: return ItemType::Exp;
    case TextID::PlayerGems: return ItemType::Gems;
    case TextID::PlayerEnergy: return ItemType::Energy;
    case TextID::PlayerVIPPoints: return ItemType::VIPPoints;
    case TextID::PlayerRedCrystals: return ItemType::RedCrystal;
    case TextID::PlayerTreasureKeys: return ItemType::TreasureKey;
    case TextID::PlayerSkillPoints: return ItemType::SkillPoints;
    case TextID::PlayerFragments: return ItemType::Fragment;
    default: return ItemType::Unknown;
    }
}

// Arithmetic values become double and reach the overload that counts. Other types become strings
// and are written directly.
template <class TSignal, class Partition, class Value>
void RichTextWrapper::Follow(Value (Partition::*current)() const)
{
    using Shown = std::conditional_t<std::is_arithmetic_v<Value>, double, std::string>;
    SignalBus::Get<TSignal>().Subscribe(this,
        [this](const typename TSignal::Payload& value) { UpdateText(static_cast<Shown>(value)); });

    // Most screens wake long after the player was broadcast.
    const auto* players = ServiceLocator::Find<KGPlayerService>();
    // The first number to arrive clears _firstInitialize, so this read is skipped if the
    // subscription has already delivered one.
    if (_firstInitialize && players && players->Player)
        UpdateText(static_cast<Shown>((players->Player->GetNamespace<Partition>().*current)()));
}

// An id without a case, such as PlayerClanName, subscribes to nothing, and its text stays as it
// was built.
void RichTextWrapper::Awake()
{
    switch (_id) {
    case TextID::PlayerGold: return Follow<GoldBroadcastSignal>(&CoreCurrencyNamespace::Gold);
    case TextID::PlayerGems: return Follow<GemsBroadcastSignal>(&CoreCurrencyNamespace::Gems);
    case TextID::PlayerName: return Follow<PlayerNameBroadcastSignal>(&ProfileNamespace::Name);
    case TextID::PlayerUserID: return Follow<PlayerUserIDBroadcastSignal>(&ProfileNamespace::UserId);
    case TextID::PlayerExp: return Follow<Levels::PlayerExpBroadcastSignal>(&Levels::LevelNamespace::Exp);
    case TextID::PlayerLevel: return Follow<Levels::PlayerLevelBroadcastSignal>(&Levels::LevelNamespace::Level);
    case TextID::PlayerEnergy: return Follow<Energy::PlayerEnergyBroadcastSignal>(&Energy::EnergyNamespace::Energy);
    case TextID::PlayerMaxEnergy:
        return Follow<Energy::PlayerMaxEnergyBroadcastSignal>(&Energy::EnergyNamespace::MaxEnergy);
    case TextID::PlayerVIP: return Follow<VIP::VIPBroadcastSignal>(&VIP::VIPNamespace::VIP);
    case TextID::PlayerVIPPoints: return Follow<VIP::VIPPointsBroadcastSignal>(&VIP::VIPNamespace::VIPPoints);
    case TextID::PlayerRedCrystals:
        return Follow<LuckyWheel::CrystalsBroadcastSignal>(&LuckyWheel::LuckyWheelNamespace::RedCrystals);
    case TextID::PlayerTotalKillEggs:
        return Follow<Statistics::TotalEggsKilledBroadcastSignal>(&Statistics::StatisticsNamespace::TotalEggsKilled);
    case TextID::PlayerTreasureKeys:
        return Follow<TreasureHunt::TreasureKeysBroadcastSignal>(&TreasureHunt::TreasureHuntNamespace::TreasureKeys);
    case TextID::PlayerSkillPoints:
        return Follow<SkillsTree::SkillPointsBroadcastSignal>(&SkillsTree::SkillsTreeNamespace::SkillPoints);
    case TextID::PlayerFragments:
        return Follow<Equipments::FragmentBroadcastSignal>(&Equipments::EquipmentsNamespace::Fragments);
    default: return;
    }
}

void RichTextWrapper::UpdateText(const std::string& value)
{
    // The cast is to a reference, so it throws std::bad_cast when the component sits on a node
    // that is not a Text.
    dynamic_cast<Text&>(GetNode()).SetText(value);
}

void RichTextWrapper::UpdateText(double value)
{
    // The exchange comes first, so the first number clears the flag even while the component is
    // not running. If 100 arrives first and 150 follows on a running text, 100 is written at once
    // and 150 goes through UpdateTextAsync.
    if (!std::exchange(_firstInitialize, false) && IsRunning()) {
        UpdateTextAsync(value).Forget();
        return;
    }

    // Nobody is watching this text change, so it leaves the rewards and the gate to those that are on the screen.
    _shownUpdate = ++_newestUpdate;
    // Killing a running count settles it on its own goal, so this has to come before the new value
    // is stored and written.
    _tweenRef.Kill();
    _lastDoubleValue = value;
    Write(value);
}

Task<> RichTextWrapper::UpdateTextAsync(double value)
{
    const std::int64_t update = ++_newestUpdate;
    auto& sources = Shared<SilentSources>();
    // Claimed before the first wait, so that flights go to updates in the order in which the
    // updates came.
    const std::shared_ptr<Flight> flight = sources.Claim(ItemTypeOf(_id));

    // Declared outside the branch so that the turn lasts until the coroutine ends, the count
    // included.
    std::optional<KGAsyncGate::Turn> turn;
    if (flight || sources.busyTexts.contains(_id))
        co_await turn.emplace(sources.busyTexts[_id]).WaitAsync();
    if (flight && !flight->countUpSeconds)
        co_await WaitUntil([flight] { return flight->countUpSeconds.has_value(); });

    // Counting through each of a quick run of changes would leave the text far behind the player.
    const bool outOfDate = update < _shownUpdate || (!flight && update < _newestUpdate);

    // A return to the settled value still has to stop a count that is heading elsewhere.
    const double change = std::abs(value - _lastDoubleValue);
    // If updates 5, 6 and 7 are queued and none has a flight, 5 and 6 are dropped and only 7 is
    // shown. An update with a flight is dropped only when a newer one has been shown already.
    if (outOfDate || (change < 1 && !_tweenRef.IsActive()))
        co_return;

    _shownUpdate = update;
    // A flight that was released with 0 seconds still gets a duration above zero.
    const float seconds = flight ? *flight->countUpSeconds + 0.0001f : CountUpSeconds(change);
    if (flight && flight->target)
        Pulse(*flight->target, seconds);
    co_await CountUp(value, seconds);
}

Tween RichTextWrapper::CountUp(double value, float seconds)
{
    const double start = _lastDoubleValue;
    // The goal is recorded only on settling. While a count runs, _lastDoubleValue therefore still
    // holds the value from before it.
    const auto settle = [this, value] {
        _lastDoubleValue = value;
        Write(value);
    };
    _tweenRef.Kill();
    _tweenRef = Tweens::Value(*this, start, value, seconds, [this](double shown) { Write(shown); });
    // Settling on a kill as well as on completion keeps a count that is cut short from stopping at
    // a figure in between. UpdateTextAsync awaits the returned tween.
    return _tweenRef.OnComplete(settle).OnKill(settle);
}

void RichTextWrapper::Write(double number)
{
    UpdateText(KGFormatUtils::FormatCurrency(number, _digits));
}

} // namespace KGInfrastructure
