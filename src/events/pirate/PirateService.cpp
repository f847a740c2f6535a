/*
 * Runs the pirate screen and the player's flags, adventures and boosts. The realtime database
 * holds the true flag count: ChangeFlags alters it in a transaction, and Data().Flags is a copy
 * for display. Points and store items are added to the record only after that transaction has
 * committed, and a replicate signal then sends the record off. For the raid, OnPlayersFlagChanged
 * fills _playersFlagMap, GetPlayersByRanking sorts by it into _currentRanking, and ShowRaid takes
 * its row count from there.
 */
#include "events/pirate/PirateService.h"

#include "base/Numbers.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/Worker.h"
#include "events/pirate/view/PirateAdventureTile.h"
#include "events/pirate/view/PirateStoreTile.h"
#include "events/pirate/view/PirateView.h"
#include "events/pirate/view/RaidPlayerTile.h"
#include "framework/logging/KGLogService.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/TimeFormatUtils.h"
#include "player/PlayerSignals.h"
#include "player/realtime/FirebaseService.h"
#include "player/record/CurrentPartition.h"
#include "player/record/ProfileNamespace.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "ui/badges/BadgeService.h"
#include "ui/kit/Buttons.h"
#include "ui/loader/ScreenCover.h"
#include "ui/notifications/NotificationService.h"
#include "ui/screens/ScreenService.h"

#include <charconv>
#include <limits>

namespace Pirate {
namespace {

constexpr std::string_view LoaderSource = "pirate";
constexpr std::string_view UpdatedLog = "Pirate flag successfully updated!";
constexpr float RaidRowHeight = RaidPlayerTile::Height;
// Under a second the remaining time would round down to 0 seconds, so the row shows the boost as
// inactive by then.
constexpr std::int64_t ActiveTextMilliseconds = 1000;

// The flags that a node holds: 0 when it is missing. Anything but a whole number is refused.
std::int64_t FlagsIn(const Json& value)
{
    return value.IsNull() ? 0 : value.AsInt64();
}

// Adds `change` to the flags, and aborts where they would fall below zero or past what a count can hold.
TransactionUpdate AddFlags(std::int64_t change)
{
    // The sum is worked out from the value handed in, not from Data().Flags, so it holds even if
    // the transaction runs this again after another write.
    return [change](const Json& current) {
        const std::int64_t flags = FlagsIn(current);
        std::int64_t sum = 0;
        // With 250 flags, a change of -250 stores 0, while -300 would give -50 and aborts.
        if (__builtin_add_overflow(flags, change, &sum) || sum < 0)
            return TransactionStep::Abort();
        return TransactionStep::Store(sum);
    };
}

// A count typed by the player: a whole number from 1, or nothing.
std::optional<std::int64_t> ParseCount(std::string_view text)
{
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that is no digit, so "12a" parses as 12 and is
    // refused only by the check of the end. Empty text, "0", "-5" and numbers too large also give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size() || count < 1)
        return std::nullopt;
    return count;
}

// The position here is the row number passed to the view's Boost, both for drawing and for the
// buttons, so the order must match the rows on the screen.
constexpr PirateProductType BoostRows[] = {PirateProductType::X5Damage, PirateProductType::X5Defense,
    PirateProductType::ResourcesDefender, PirateProductType::IdlePirate};

} // namespace

PirateService::PirateService(PirateView& view) : _view(view) {}

// Serves both as the way into the screen and as the action of its first tab, so all of this runs
// again whenever that tab is chosen.
Task<> PirateService::OpenPirate()
{
    _view->SetTabAction(PirateTab::Adventures, [this] { OpenPirate().Forget(); });
    _view->SetTabAction(PirateTab::Raid, [this] { OpenRaid().Forget(); });
    _view->SetTabAction(PirateTab::Store, [this] { OpenStore().Forget(); });
    _view->SetTabAction(PirateTab::Upgrade, [this] { OpenUpgrade().Forget(); });
    _view->OpenTab(PirateTab::Adventures);

    _view->ShowFlags(Data().Flags);
    ShowWorkers();
    _screenService->OpenScreen(ScreenID::PirateScreen);

    _view->ClearAdventures();
    for (const PirateAdventureConfigData& adventure : Configuration.AdventuresConfig)
        _view->AddAdventureTile().Initialize(adventure);
    // Gives the new tiles a frame to be laid out before the list is scrolled.
    co_await NextFrame();
    _view->ScrollToTop(PirateTab::Adventures);
}

Task<> PirateService::OpenStore()
{
    _view->OpenTab(PirateTab::Store);
    _view->ClearStore();
    for (const PirateStoreItemConfigData& item : Configuration.StoreConfig) {
        // Null for an item that was never bought, which the tile shows as 0.
        const std::int64_t* bought = Data().PirateItemsPurchased.Find(item.Id);
        _view->AddStoreTile().Initialize(item, bought ? *bought : 0);
    }
    co_await NextFrame();
    _view->ScrollToTop(PirateTab::Store);
}

Task<> PirateService::OpenUpgrade()
{
    _view->OpenTab(PirateTab::Upgrade);
    const auto upgrade = [this](bool damage, const std::string& text) {
        if (const std::optional<std::int64_t> count = ParseCount(text))
            UpgradePirateDamageAndDefesne(damage, *count).Forget();
        else
            _notificationService->NotifyMessage({"Enter a number from 1 up!", ToastColor::Failure});
    };
    _view->ShowUpgrade(Data().AttackDamage, Data().DefenseDamage, upgrade);

    // Drawn at once, so that the rows do not depend on a Tick to be right when the tab opens.
    ShowBoosts(_worldTimeService->GetServerTimestamp());
    co_return;
}

void PirateService::ShowBoosts(std::int64_t now)
{
    for (std::size_t row = 0; row < std::size(BoostRows); ++row) {
        // Negative once the boost is over. The text is set even then, but hidden below. With
        // 90,500 ms left it shows 90 seconds.
        const std::int64_t left = EndOf(Data(), BoostRows[row]) - now;
        BoostRow& boost = _view->Boost(row);
        boost.activeText->SetText(
            fmt::format("Active (Time Left: {})", TimeFormatUtils::GetFactoryTimerFormat(left / 1000)));
        boost.activeText->SetActive(left >= ActiveTextMilliseconds);
        boost.inactiveObject->SetActive(left < ActiveTextMilliseconds);
    }
}

Task<> PirateService::OpenRaid()
{
    ScreenTransition transition(TransitionScreenType::Pirate);
    transition.hide.source = LoaderSource;
    transition.hide.Duration = 1;
    // The callback may run after the service has gone, so it holds a Ref and tests it.
    transition.hide.Callback = [service = Ref<PirateService>(this)] {
        if (service)
            service->ShowRaid().Forget();
    };
    // The transition lives in this coroutine until the ranking is sorted. ShowRaid, which needs
    // the ranking's size, is left to the callback.
    co_await GetPlayersByRanking();
}

void PirateService::ShowWorkers()
{
    const PirateNamespace& pirates = Data();
    // An adventure keeps its pirate until it is claimed or canceled, even after its time has run
    // out. With 5 pirates and 2 entries, 3 are free.
    _view->ShowWorkers(pirates.TotalWorkers - int(pirates.ActiveAdventures.size()), pirates.TotalWorkers);
}

Task<> PirateService::ShowRaid()
{
    _view->OpenTab(PirateTab::Raid);
    _view->ResetRaid();
    _view->SetRaidSize(RankingSize(), RaidRowHeight);
    // A local copy, so that the test after the wait does not touch a service that may be gone.
    const Ref<PirateView> view = _view;
    co_await NextFrame();
    if (view)
        view->SetupRaid();
}

Task<> PirateService::UpgradePirateDamageAndDefesne(bool damage, std::int64_t count)
{
    const ScreenLoader loader{std::string(LoaderSource)};
    // Runs on every way out, refusals included, and redraws the tab from the current points. The
    // player may have logged out or left the screen during the wait, hence the checks.
    const ScopeGuard redraw([this] {
        if (IsAlive() && Player() && _view->IsActiveInHierarchy())
            OpenUpgrade().Forget();
    });
    if (count < 1)
        co_return;
    // Tested by division, because multiplying first could overflow. Such a count costs more flags
    // than a player can hold, so the answer is the usual one for too few.
    if (count > std::numeric_limits<std::int64_t>::max() / FlagsPerPoint) {
        ShowNotEnoughFlags();
        co_return;
    }
    // Payment comes first: 3 points take 300 flags, and if the transaction does not commit, the
    // points stay as they were.
    if (!co_await ChangeFlags(-count * FlagsPerPoint))
        co_return;

    std::int64_t& points = damage ? Data().AttackDamage : Data().DefenseDamage;
    points = SaturatingAdd(points, count);
    _logService->SendLog(KGLogType::Info, "PirateService", "UpgradePirateDamageAndDefesne", UpdatedLog);
    // The flags are gone from the database already, so the points must not wait for some later save.
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("pirate_upgraded");
}

// A transaction ends in one of three ways: committed; failed with an error, which is logged and
// shown; or aborted by AddFlags without an error. For a negative change, that abort means too few
// flags.
Task<bool> PirateService::ChangeFlags(std::int64_t change)
{
    DatabaseReference flags;
    try {
        flags = FlagReference();
    } catch (const DatabasePathError& error) {
        _logService->SendLog(KGLogType::Error, "PirateService", "ChangeFlags", error.what());
        co_return false;
    }
    const TransactionResult result = co_await flags.RunTransaction(AddFlags(change));
    if (result.Committed) {
        // The player may have logged out during the wait. The change is stored all the same, so
        // the result is still true.
        if (Player()) {
            // Taken from the snapshot rather than by adding `change`, since the database may have
            // held another count than the copy.
            Data().Flags = FlagsIn(result.Snapshot.Value());
            _view->ShowFlags(Data().Flags);
        }
        co_return true;
    }
    if (!result.Error.empty()) {
        _logService->SendLog(KGLogType::Error, "PirateService", "ChangeFlags", result.Error);
        _notificationService->NotifyMessage({"The pirates can't be reached. Try again later.", ToastColor::Failure});
    } else if (change < 0) {
        ShowNotEnoughFlags();
    }
    co_return false;
}

void PirateService::ShowNotEnoughFlags() const
{
    _notificationService->NotifyMessage({"Not enough Pirate Flags!", ToastColor::Failure});
}

// The counts lie under Servers/<world>/PirateFlags, one child per user id. BotFlag builds the same
// path by hand, so the two must change together.
DatabaseReference PirateService::WorldFlagsReference() const
{
    const int world = CurrentPartition<ProfileNamespace>().Server();
    return _firebaseService->GetReference("Servers").Child(world).Child("PirateFlags");
}

DatabaseReference PirateService::FlagReference()
{
    const std::string& userId = CurrentPartition<ProfileNamespace>().UserId();
    const std::vector<std::string> own = WorldFlagsReference().Child(userId).Path();
    // The cached reference is replaced when the path differs, as after a change of world or user;
    // otherwise flags would go to the former node.
    if (!_flagRef || _flagRef.Path() != own)
        _flagRef = WorldFlagsReference().Child(userId);
    return _flagRef;
}

Task<> PirateService::GetPlayersByRanking()
{
    // Plain numbers and an index, so the worker sorts its own copies and never touches the shared
    // metadata.
    struct Entry {
        std::size_t index;
        std::int64_t flags;
        int progress;
    };
    const auto players = _worldsService->GetAllPlayersMetadata();
    std::vector<std::shared_ptr<PlayerMetadata>> found =
        players.value_or(std::vector<std::shared_ptr<PlayerMetadata>>{});
    // Must come before the indexes are given out, because they point into `found` as it stands
    // after the removal.
    std::erase(found, nullptr);
    std::vector<Entry> entries;
    for (std::size_t index = 0; index < found.size(); ++index)
        entries.push_back({index, GetPlayerFlag(found[index]->hashUserId), found[index]->progress});

    const std::vector<Entry> sorted = co_await RunOnWorker([entries = std::move(entries)]() mutable {
        // Flags decide, then progress: 80 flags with progress 1 comes before 50 with 7, and that
        // before 50 with 3. Full ties keep the order of the world's list.
        std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
            return a.flags != b.flags ? a.flags > b.flags : a.progress > b.progress;
        });
        return entries;
    });
    // Replaced only after the sort, so the former ranking can still be read during the wait.
    _currentRanking.clear();
    for (const Entry& entry : sorted)
        _currentRanking.push_back(found[entry.index]);
}

std::shared_ptr<PlayerMetadata> PirateService::GetPlayerByRank(int rank) const
{
    if (rank < 1 || rank > RankingSize())
        return nullptr;
    return _currentRanking[std::size_t(rank - 1)];
}

std::int64_t PirateService::GetPlayerFlag(const std::string& hashUserId) const
{
    // The map has no value until OnPlayerLoggedIn creates it.
    if (!_playersFlagMap)
        return 0;
    const std::int64_t* flags = _playersFlagMap->Find(hashUserId);
    return flags ? *flags : 0;
}

// --- Not in play

void PirateService::OnPlayerLoggedIn()
{
    for (std::size_t row = 0; row < std::size(BoostRows); ++row) {
        // The product is copied into the action, since `row` is gone by the time of a click.
        _view->Boost(row).button->SetOnClick([this, product = BoostRows[row]] { BuyProduct(product); });
        _view->Boost(row).button->SetInteractable(true);
    }
    _playersFlagMap.emplace();
    _playerFlagsRef = WorldFlagsReference();
    // FlagReference also fills _flagRef, through which OnFlagChanged writes, so it has to run
    // before that listener can fire.
    _flagListener = FlagReference().OnValueChanged([this](const DatabaseEvent& event) { OnFlagChanged(event); });
    _playersFlagListener =
        _playerFlagsRef.OnValueChanged([this](const DatabaseEvent& event) { OnPlayersFlagChanged(event); });
    _badgeService->RegisterBadge(
        _badge, Configuration.badgeData, [this] { OpenPirate().Forget(); }, [this] { return HasCompletedAdventure(); });
}

void PirateService::OnFlagChanged(const DatabaseEvent& event)
{
    if (event.Failed() || !Player())
        return;
    // A player without a node gets one that holds 0.
    if (!event.Snapshot.Exists()) {
        Data().Flags = 0;
        _flagRef.SetValue(0).Forget();
    } else {
        Data().Flags = event.Snapshot.Value().AsInt64();
    }
    _view->ShowFlags(Data().Flags);
}

void PirateService::OnPlayersFlagChanged(const DatabaseEvent& event)
{
    if (event.Failed() || !event.Snapshot.Exists())
        return;
    // Built from nothing and then swapped in, so a player whose node was removed drops out. Values
    // that are no numbers are left out and count as 0.
    OrderedMap<std::string, std::int64_t> flags;
    for (const DataSnapshot& player : event.Snapshot.Children()) {
        if (player.Value().IsNumber())
            flags.Set(player.Key(), player.Value().AsInt64());
    }
    _playersFlagMap = std::move(flags);
}

void PirateService::Tick(std::int64_t timestamp)
{
    // Without a player the listeners stop and the references are cleared, so nothing still follows
    // the former player's nodes. The next login makes them anew.
    if (!Player()) {
        _flagListener.Stop();
        _playersFlagListener.Stop();
        _flagRef = {};
        _playerFlagsRef = {};
        return;
    }
    ShowWorkers();
    ShowBoosts(timestamp);
}

// The pointer leads into the configuration's own list, so it must not be kept beyond a change of
// that list. Null for an unknown id.
const PirateAdventureConfigData* PirateService::FindAdventure(int id) const
{
    const auto& adventures = Configuration.AdventuresConfig;
    const auto found = std::ranges::find(adventures, id, &PirateAdventureConfigData::Id);
    return found == adventures.end() ? nullptr : &*found;
}

bool PirateService::HasCompletedAdventure() const
{
    if (!Player())
        return false;
    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    // An adventure counts as completed from the exact millisecond of its end.
    return std::ranges::any_of(Data().ActiveAdventures, [now](const auto& entry) { return entry.second <= now; });
}

void PirateService::OnPirateAdventureStarted(int id)
{
    const PirateAdventureConfigData* adventure = FindAdventure(id);
    if (!adventure)
        return;
    // Widened before the multiplication: 30 days are 2,592,000 seconds, and as milliseconds that
    // no longer fits a 32-bit int.
    Data().ActiveAdventures.Set(id, _worldTimeService->GetServerTimestamp() + std::int64_t(adventure->Duration) * 1000);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("pirate_adventure_started");
}

void PirateService::OnPirateAdventureClaimed(int id)
{
    const PirateAdventureConfigData* adventure = FindAdventure(id);
    // Claiming erases the entry below, so a second claim of the same run stops here and grants
    // nothing.
    if (!adventure || !Data().ActiveAdventures.Contains(id))
        return;
    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    // What counts is whether the boost runs at the claim, not at the start of the adventure. A
    // reward of 50 then becomes 100.
    const bool doubled = now < Data().IdlePirateEndTimestamp;
    // A copy, so that doubling leaves the configured reward as it is.
    Items::ItemState reward = adventure->Reward;
    reward.SetAmount(reward.Amount() * (doubled ? 2 : 1));
    reward.Use();
    Data().ActiveAdventures.Erase(id);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("pirate_adventure_claimed");
}

void PirateService::OnPirateAdventureCanceled(int id)
{
    Data().ActiveAdventures.Erase(id);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("pirate_adventure_canceled");
}

Task<> PirateService::PurchasePirateStoreItem(PirateStoreItemPurchasedClickedPayload payload)
{
    const ScreenLoader loader{std::string(LoaderSource)};
    const auto item = std::ranges::find(Configuration.StoreConfig, payload.Id, &PirateStoreItemConfigData::Id);
    if (item == Configuration.StoreConfig.end() || payload.Quantity < 1)
        co_return;
    std::int64_t price = 0;
    // A price of 50 for 3 units takes 150 flags. A product that overflows is answered like a lack
    // of flags.
    if (__builtin_mul_overflow(item->FlagRequire, payload.Quantity, &price) || price < 0) {
        ShowNotEnoughFlags();
        co_return;
    }
    if (!co_await ChangeFlags(-price))
        co_return;
    // The index operator adds an entry at 0 for a first purchase, where Find in OpenStore adds
    // none.
    std::int64_t& bought = Data().PirateItemsPurchased[payload.Id];
    bought = SaturatingAdd(bought, payload.Quantity);
    _logService->SendLog(KGLogType::Info, "PirateService", "PurchasePirateStoreItem", UpdatedLog);
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("pirate_item_purchased");
    if (_view->IsActiveInHierarchy())
        OpenStore().Forget();
}

// The amount keeps its sign: a positive one adds flags and a negative one takes them.
Task<> PirateService::UsePirateFlag(std::int64_t amount)
{
    if (co_await ChangeFlags(amount))
        _logService->SendLog(KGLogType::Info, "PirateService", "UsePirateFlag", UpdatedLog);
}

void PirateService::BuyProduct(PirateProductType productType)
{
    const std::int64_t now = _worldTimeService->GetServerTimestamp();
    std::int64_t& end = EndOf(Data(), productType);
    // A running boost gets a day on top of its end, and a lapsed one starts from now: 2 hours left
    // become 26, none become 24.
    end = std::max(end, now) + BoostMilliseconds;
    SignalBus::Get<ReplicateStateToBackendSignal>().Invoke("pirate_product_purchased");
}

Task<> PirateService::BotFlag(std::string userId, int server, int flags, bool resetAll)
{
    const DatabaseReference node =
        ServiceLocator::Get<FirebaseService>().GetReference("Servers").Child(server).Child("PirateFlags").Child(userId);
    co_await node.RunTransaction([flags, resetAll](const Json& current) {
        // `now` is the current count, not a time. A node that holds no number counts as 0, so 30
        // flags with -50 store 0 instead of aborting as AddFlags would.
        const std::int64_t now = current.IsNumber() ? current.AsInt64() : 0;
        return TransactionStep::Store(resetAll ? 0 : std::max<std::int64_t>(0, now + flags));
    });
}

} // namespace Pirate
