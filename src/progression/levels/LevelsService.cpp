/*
 * Spends experience on levels each time its value is broadcast, then announces the gain once. The
 * service hears its own level-up signal and opens the rewards pop-up from it, while the tick
 * separately refreshes the top bar from the stored values.
 */
#include "progression/levels/LevelsService.h"

#include "base/Numbers.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/KGFormatUtils.h"
#include "items/view/RewardsReceivedPopUpView.h"
#include "ui/home/view/TopBar.h"
#include "ui/kit/Controls.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Levels {

void LevelsConfiguration::Parse()
{
    // A base of 0 would make every level cost nothing, and the loop in OnExpBroadcast would never
    // end.
    if (baseExp < 1)
        throw std::invalid_argument("BaseExp must be at least 1");
}

LevelsService::LevelsService(TopBar& topBar) : _topBar(topBar) {}

void LevelsService::Initialize()
{
    Subscribe<TickSignal>(&LevelsService::Tick);
    Subscribe<PlayerExpBroadcastSignal>(&LevelsService::OnExpBroadcast);
    Subscribe<PlayerLevelUpSignal>(&LevelsService::OnLevelUp);
}

std::int64_t LevelsService::GetExpToLevelUp(int level) const
{
    const float exponent = std::max(1.0f, Configuration.expGrowthFactor.ToFloat());
    // With a base of 100 and a factor of 2, leaving level 3 takes 900.
    return ToInt64(std::pow(float(level), exponent) * float(Configuration.baseExp));
}

void LevelsService::OnExpBroadcast(std::int64_t exp)
{
    const int oldLevel = Data().Level();
    // With a base of 100 and a factor of 1, level 1 with 350 pays 100, then 200, and stops at
    // level 3 with 50 left.
    while (exp >= GetExpToLevelUp(Data().Level())) {
        exp -= GetExpToLevelUp(Data().Level());
        Data().SetLevel(Data().Level() + 1);
    }

    // The rest is stored before the news goes out, since a level's reward may itself be experience.
    const int newLevel = Data().Level();
    // A changed value is broadcast and re-enters this method, where the remainder is too small to
    // buy a level.
    Data().SetExp(exp);
    if (newLevel > oldLevel)
        SignalBus::Get<PlayerLevelUpSignal>().Invoke({newLevel, oldLevel, newLevel - oldLevel});
}

void LevelsService::OnLevelUp(const PlayerLevelUpSignalPayload& payload)
{
    std::vector<Items::ItemState> rewards;
    // Going from level 1 to 3 looks up the bonuses "2" and "3". A level without one is skipped.
    for (int level = payload.OldLevel + 1; level <= payload.NewLevel; ++level)
        if (const auto* bonus = Configuration.bonusLevelUpRewards.Find(std::to_string(level)))
            rewards.insert(rewards.end(), bonus->begin(), bonus->end());
    // One entry covers the whole batch: 50 per level becomes 100 for two levels. The clone keeps
    // the configured amount as it was.
    for (const Items::ItemState& reward : Configuration.levelUpRewards)
        rewards.emplace_back(reward.Clone()).SetAmount(reward.Amount() * payload.Amount);

    _popUpService->Open<Items::RewardsReceivedPopUpView>(
        Items::RewardsReceivedPopUpViewArgs{"Level Up", rewards, Items::RewardsContextType::LevelUp});
}

void LevelsService::Tick()
{
    if (!Player())
        return;
    // As doubles, so that the division below gives a fraction and not 0.
    const auto exp = double(Data().Exp());
    const auto need = double(GetExpToLevelUp(Data().Level()));
    _topBar->levelText->SetText(std::to_string(Data().Level()));
    _topBar->expText->SetText(KGFormatUtils::FormatCurrency(exp, 2) + "/" + KGFormatUtils::FormatCurrency(need, 2));
    _topBar->expSlider->SetValue(float(exp / need));
}

} // namespace Levels
