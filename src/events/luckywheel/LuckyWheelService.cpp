/*
 * Sells spins of the wheel for red crystals. Log-in registers the badge, which opens the pop-up
 * with a copy of the wheel's settings. Spin takes such a copy, charges the price, draws a segment
 * and grants its prize at once. The outcome it returns tells the caller where the wheel has to
 * stop, so the prize does not depend on the turning.
 */
#include "events/luckywheel/LuckyWheelService.h"

#include "events/luckywheel/LuckyWheelSignals.h"
#include "events/luckywheel/view/LuckyWheelPopUp.h"
#include "framework/random/Draws.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/WorldsSignals.h"
#include "ui/counters/RichTextWrapper.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/notifications/NotificationService.h"
#include "ui/popups/PopUpService.h"

#include <limits>

namespace LuckyWheel {

using Items::ItemState;
using Items::ItemType;

void LuckyWheelService::Initialize()
{
    Subscribe<PlayerLoggedInSignal>(&LuckyWheelService::OnPlayerLoggedIn);
}

void LuckyWheelService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.BadgeData;
    _badgeService->RegisterBadge(_badge, badge, [this] { OpenSpinner(); }, [this] { return CanAffordSpin(); });
    _featureUnlockService->Register({.Name = "Lucky Wheel",
        .Description = "Spin the Lucky Wheel for a chance to win exciting rewards!",
        .State = KGGameState::Lobby,
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

void LuckyWheelService::OpenSpinner()
{
    _popUpService->Open<LuckyWheelPopUp>(DailySpinPopUpArgs{Configuration.AmountOfPrizes, Configuration.CrystalCost,
        Configuration.Prizes, Configuration.SpinDuration});
    // Sent after Open, so that a listener created with the pop-up gets the present count.
    Data().Broadcast();
}

std::optional<SpinOutcome> LuckyWheelService::Spin(const DailySpinPopUpArgs& wheel)
{
    // A negative amount makes the item a charge: a cost of 10 becomes -10 crystals.
    const ItemState price = ItemState::CreateItem(ItemType::RedCrystal, -double(wheel.Cost));
    if (!price.ItCanBeUse()) {
        _notificationService->NotifyMessage({"Not enough crystals!", ToastColor::Failure});
        return std::nullopt;
    }
    // Checked before the price is used, so a wheel with too few prizes throws without costing
    // crystals.
    if (wheel.AmountOfPrizes <= 0 || std::size_t(wheel.AmountOfPrizes) > wheel.Prizes.size())
        throw std::out_of_range(
            fmt::format("A wheel of {} segments with {} prizes", wheel.AmountOfPrizes, wheel.Prizes.size()));

    price.Use();
    SignalBus::Get<LuckyWheelSpinSignal>().Invoke();

    SpinOutcome outcome;
    outcome.Index = int(SharedRandom().Index(std::size_t(wheel.AmountOfPrizes)));
    // A clone, so that granting the prize leaves the wheel's own list as it was.
    outcome.Prize = wheel.Prizes[std::size_t(outcome.Index)].Clone();
    _analyticsService->Send(AnalyticEvent::LuckyWheelSpin,
        {{"reward_type", NameOf(outcome.Prize.Type)}, {"reward_amount", int(outcome.Prize.amount)}});

    outcome.Key = int(SharedRandom().Index(std::size_t(std::numeric_limits<int>::max())));
    // Registered before Use, so the source is known by the time the amount changes; the caller
    // gets the same key in the outcome.
    RichTextWrapper::AddSilentSource(outcome.Prize.Type, outcome.Key);
    outcome.Prize.Use();
    // Comes after both the charge and the prize, so the replicated state holds the two together.
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("spin_started");
    return outcome;
}

} // namespace LuckyWheel
