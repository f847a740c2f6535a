#pragma once

#include "framework/services/KGService.h"
#include "framework/utils/KGAsyncGate.h"
#include "ui/home/HomeSignals.h"

namespace KGInfrastructure {

class HomeView;
class PopUpService;
class RewardFlyInView;
class ScreenService;

struct HomeConfiguration : Configuration {
    RECORD(HomeConfiguration);
};

// Enters the home screen and switches its tabs. It also plays TriggerHomeRewardsSignal: once no pop-up is in the way,
// the rewards fly into their counters one after another, and each counter counts up as its icons land.
class HomeService : public KGService<HomeConfiguration> {
public:
    HomeService(HomeView& view, RewardFlyInView& flyIn);

    void Initialize() override;
    void Deinitialize() override;

    // Always ends on the stage tab.
    void EnterHome(bool skipAnimation = false);

    // Throws for None.
    void OpenScenario(HomeMode mode);

    // Rewards fly to the newest target of their type. When that goes, the one before it takes over again.
    void RegisterRewardTarget(Items::ItemType type, Node& target);
    void UnregisterRewardTarget(Items::ItemType type, const Node& target);

    void TriggerHomeRewards(const std::vector<Items::ItemState>& rewards);

    HomeMode currentActiveMode = HomeMode::None;

private:
    class HeldReward;

    void OnPlayerLoggedIn() { EnterHome(true); }

    Node* FindTarget(Items::ItemType type) const;
    Task<> FlyBatch(std::vector<std::unique_ptr<HeldReward>> batch);
    Task<> FlyAfter(Task<> previous, std::unique_ptr<HeldReward> reward);
    Task<> Fly(HeldReward* reward);

    Injected<ScreenService> _screenService{this};
    Injected<PopUpService> _popUpService{this};
    Ref<HomeView> _view;
    Ref<RewardFlyInView> _flyIn;

    std::vector<std::pair<Items::ItemType, Ref<Node>>> _targets;
    KGAsyncGate _rewardsGate;
};

} // namespace KGInfrastructure
