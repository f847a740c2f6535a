/*
 * Enters the home screen, switches its tabs and flies rewards into their counters.
 * TriggerHomeRewards wraps the rewards in HeldReward objects, which hold the counters back, and
 * FlyBatch lets one batch through at a time. Within a batch, FlyAfter chains the flights, and Fly
 * plays the icons and releases the hold with the count-up time.
 */
#include "ui/home/HomeService.h"

#include "base/Random.h"
#include "engine/Runtime.h"
#include "framework/startup/GameManager.h"
#include "items/ItemsConfiguration.h"
#include "player/worlds/WorldsSignals.h"
#include "shell/tutorials/TutorialSignals.h"
#include "ui/counters/RichTextWrapper.h"
#include "ui/home/view/HomeView.h"
#include "ui/home/view/KGFlyingCoinsContainer.h"
#include "ui/home/view/RewardFlyInView.h"
#include "ui/popups/PopUpService.h"
#include "ui/screens/ScreenService.h"

#include <limits>
#include <ranges>
#include <stdexcept>

namespace KGInfrastructure {

using Items::ItemState;
using Items::ItemType;

namespace {

constexpr double MostIcons = 10;

// A type without settings throws, which FlyAfter reports. A colour that cannot be read only makes
// the text transparent.
Color ColorOf(const ItemState& item)
{
    const Items::ItemConfig* config = item.Config();
    if (!config)
        throw std::out_of_range("The items' settings have no " + NameOf(item.Type));
    return Color::FromHtml(config->ColorId).value_or(Transparent);
}

} // namespace

// A reward whose counters stand still until it has landed, or is given up in any way.
class HomeService::HeldReward {
public:
    explicit HeldReward(ItemState reward) : item(std::move(reward))
    {
        RichTextWrapper::AddSilentSource(item.Type, _key);
    }
    // A copy would release the same key a second time.
    HeldReward(const HeldReward&) = delete;
    ~HeldReward() { Release(); }

    // Only the first call has an effect. After Fly has released the reward with its real duration,
    // the calls from the guard in FlyAfter and from the destructor do nothing.
    void Release(float countUpSeconds = 0, Node* target = nullptr)
    {
        if (!std::exchange(_released, true))
            RichTextWrapper::RemoveSilentSource(item.Type, _key, countUpSeconds, target);
    }

    const ItemState item;

private:
    int _key = Runtime::Current().Random().Range(1, std::numeric_limits<int>::max());
    bool _released = false;
};

HomeService::HomeService(HomeView& view, RewardFlyInView& flyIn) : _view(view), _flyIn(flyIn) {}

void HomeService::Initialize()
{
    Subscribe<TriggerHomeRewardsSignal>(&HomeService::TriggerHomeRewards);
    Subscribe<PlayerLoggedInSignal>(&HomeService::OnPlayerLoggedIn);
}

void HomeService::Deinitialize()
{
    if (_flyIn)
        _flyIn->Coins().Initialize();
}

void HomeService::EnterHome(bool skipAnimation)
{
    GameManager::Instance().GameState = KGGameState::Lobby;
    _view->DeselectTabs();
    _screenService->OpenScreen(ScreenID::HomeScreen, skipAnimation);
    SignalBus::Get<Tutorials::StartTutorialSignal>().Invoke(Tutorials::TutorialId::NewPlayer);
    SignalBus::Get<HomeEnteredSignal>().Invoke();
    OpenScenario(HomeMode::Stage);
}

void HomeService::OpenScenario(HomeMode mode)
{
    // The tab is selected first, so if that throws, the mode stays as it was and no signal is
    // raised.
    _view->SelectTab(mode);
    currentActiveMode = mode;
    SignalBus::Get<HomeModeChangedSignal>().Invoke(mode);
}

void HomeService::RegisterRewardTarget(ItemType type, Node& target)
{
    // Registering a target again moves it to the end of the list, which makes it the newest, and
    // leaves no duplicate.
    UnregisterRewardTarget(type, target);
    _targets.emplace_back(type, target);
}

void HomeService::UnregisterRewardTarget(ItemType type, const Node& target)
{
    // Entries whose node has been destroyed go too, whatever their type.
    std::erase_if(_targets,
        [&](const auto& entry) { return !entry.second || (entry.first == type && entry.second.Get() == &target); });
}

Node* HomeService::FindTarget(ItemType type) const
{
    for (const auto& [listed, target] : std::views::reverse(_targets))
        if (listed == type && target)
            return target.Get();
    return nullptr;
}

// The holds are taken here, before anything waits, so the counters stand still even while this
// batch is queued behind another. Amounts below 1 are left out.
void HomeService::TriggerHomeRewards(const std::vector<ItemState>& rewards)
{
    std::vector<std::unique_ptr<HeldReward>> batch;
    for (const ItemState& reward : rewards)
        if (reward.amount >= 1)
            batch.push_back(std::make_unique<HeldReward>(reward));
    FlyBatch(std::move(batch)).Forget();
}

Task<> HomeService::FlyBatch(std::vector<std::unique_ptr<HeldReward>> batch)
{
    const KGAsyncGate::Turn turn(_rewardsGate);
    co_await turn.WaitAsync();

    Task<> last;
    // The loop does not wait for the flights, so a reward without a target frees its counter at
    // once.
    for (auto& reward : batch) {
        if (FindTarget(reward->item.Type))
            last = FlyAfter(last, std::move(reward));
        else
            reward->Release();
    }
    // Keeps the turn at the gate until the last flight has ended, so that the next batch cannot
    // start among these.
    co_await last;
}

// A reward that cannot fly does not hold up those behind it.
Task<> HomeService::FlyAfter(Task<> previous, std::unique_ptr<HeldReward> reward)
{
    // Frees the counter however this coroutine ends, including when a wait is cancelled.
    const ScopeGuard release([&reward] { reward->Release(); });
    co_await previous;
    if (_popUpService->IsActivePopUp())
        co_await WaitUntil([this] { return !_popUpService->IsActivePopUp(); });
    try {
        co_await Fly(reward.get());
    } catch (const OperationCanceled&) {
        // Cancellation passes on to whoever awaits this flight. Other errors stop here, so the
        // next reward still flies.
        throw;
    } catch (...) {
        ReportFailure("Reward fly-in error", std::current_exception());
    }
}

Task<> HomeService::Fly(HeldReward* reward)
{
    const ItemState& item = reward->item;
    // Looked up again, since the target that FlyBatch found may have gone during the wait. If this
    // one goes during the flight, the counter still counts up, without a pulse.
    const Ref<Node> target = FindTarget(item.Type);
    if (!target)
        co_return;

    _flyIn->ShowRewardsText(item.amount, ColorOf(item));
    // An amount of 250 flies as 10 icons and one of 3.7 as 3.
    const int icons = static_cast<int>(std::min(item.amount, MostIcons));
    const float countUpSeconds = co_await _flyIn->Coins().Fly(target, true, icons, item.SpriteId(), 0);
    reward->Release(countUpSeconds, target.Get());
}

} // namespace KGInfrastructure
