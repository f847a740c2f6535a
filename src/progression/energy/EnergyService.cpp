/*
 * On each tick with a player present, brings the capacity up to date, pays out the points earned
 * since the stored stamp and then writes the countdown. The order matters, because the refill and
 * the countdown both compare the energy with the new capacity. The stamp carries the progress
 * towards the next point from one tick to the next.
 */
#include "progression/energy/EnergyService.h"

#include "base/Numbers.h"
#include "duels/DuelUtils.h"
#include "engine/widgets/Text.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/TimeFormatUtils.h"
#include "player/record/KGPlayer.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/vip/VIPNamespace.h"
#include "progression/workshop/WorkshopNamespace.h"
#include "shell/reminders/PushNotificationService.h"
#include "ui/home/HomeService.h"

#include <algorithm>

namespace Energy {

EnergyService::EnergyService(std::vector<Ref<Text>> fillTexts) : energyFillTexts(std::move(fillTexts)) {}

void EnergyService::Initialize()
{
    Subscribe<PlayerLoggedInSignal>(&EnergyService::OnPlayerLoggedIn);
    Subscribe<TickSignal>(&EnergyService::Tick);
}

int EnergyService::GetLeftSecondsForMaxEnergy() const
{
    const std::int64_t interval = IntervalMilliseconds();
    if (IsFull() || interval <= 0)
        return 0;
    const std::int64_t elapsed = _worldTimeService->GetServerTimestamp() - Data().LastReceivedEnergyTimestamp();
    const std::int64_t missing = std::int64_t(Data().MaxEnergy()) - Data().Energy();
    // The remainder is the served part of the running interval. With an interval of 60,000 ms, 3
    // points missing and 10,000 ms served, 180,000 - 10,000 leaves 170 seconds.
    return ToInt(double(SaturatingMultiply(interval, missing) - elapsed % interval) / 1000);
}

void EnergyService::OnPlayerLoggedIn()
{
    _pushNotificationService->Register({"full_energy", [this] { return GetLeftSecondsForMaxEnergy(); }});
}

void EnergyService::Tick(std::int64_t now)
{
    if (!Player())
        return;
    UpdateCapacity();
    Refill(now);
    ShowTimer(now);
}

void EnergyService::UpdateCapacity()
{
    const auto& workshop = Player()->GetNamespace<Workshop::WorkshopNamespace>();
    const int level = workshop.GetStateLevel(Workshop::WorkshopUpgradeType::EnergyCapacity);
    const bool isPremium = Player()->GetNamespace<VIP::VIPNamespace>().IsPremium();
    const int capacity = ToInt(Duels::DuelUtils::ComputeEnergyCapacity(level) + (isPremium ? PremiumCapacity : 0));
    if (capacity != Data().MaxEnergy())
        Data().SetMaxEnergy(capacity);
}

void EnergyService::Refill(std::int64_t now)
{
    // While the energy is full the stamp follows the clock, so the first point spent takes a whole interval.
    if (Data().LastReceivedEnergyTimestamp() == 0 || IsFull())
        Data().SetLastReceivedEnergyTimestamp(now);

    const std::int64_t stamp = Data().LastReceivedEnergyTimestamp();
    const std::int64_t interval = IntervalMilliseconds();
    // The division drops the unfinished interval, and the test keeps an interval of 0 from being
    // divided by.
    const std::int64_t points = interval > 0 ? (now - stamp) / interval : 0;
    if (points < 1)
        return;
    // The stamp moves by whole intervals, not to the present, so no progress is lost: 150,000 ms
    // at 60,000 each give 2 points and leave 30,000 ms towards the third.
    Data().SetLastReceivedEnergyTimestamp(stamp + points * interval);
    // The sum is made in 64 bits and cut to the maximum before it is narrowed to int.
    Data().SetEnergy(int(std::min<std::int64_t>(Data().Energy() + points, Data().MaxEnergy())));
}

void EnergyService::ShowTimer(std::int64_t now)
{
    const bool isShown = _homeService->currentActiveMode == HomeMode::Stage && !IsFull();
    const std::int64_t served = (now - Data().LastReceivedEnergyTimestamp()) / 1000;
    const std::int64_t left = std::max<std::int64_t>(0, Configuration.energyFillDurationInSeconds - served);
    for (const Ref<Text>& text : energyFillTexts) {
        text->SetActive(isShown);
        if (isShown)
            text->SetText(TimeFormatUtils::GetEnergyTimerFormat(left));
    }
}

} // namespace Energy
