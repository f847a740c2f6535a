/*
 * Sells tiles, times their yields and pays out the rewards. Buy adds a record whose timestamp says
 * when the first yield is ready, Claim moves that timestamp on and grants the reward, and CanClaim
 * compares it with the time passed in. Tick reads the same records for the parts of the screen
 * that all tiles share, while each tile's widget draws itself.
 */
#include "progression/factory/FactoryService.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/time/WorldTimeService.h"
#include "framework/utils/KGFormatUtils.h"
#include "player/analytics/AnalyticsService.h"
#include "progression/factory/FactorySignals.h"
#include "progression/factory/view/FactoryTileWidget.h"
#include "progression/factory/view/FactoryView.h"

#include <algorithm>

namespace Factory {
namespace {

std::int64_t NextYield(const FactoryTileData& tile, std::int64_t now)
{
    // Widened before multiplying, since an int of milliseconds overflows after about 24 days. A
    // tile of 3600 seconds is ready at now + 3,600,000.
    return now + std::int64_t(tile.TimeToCollect) * 1000;
}

} // namespace

FactoryService::FactoryService(FactoryView& view) : _view(view) {}

void FactoryService::BuildScreen()
{
    _view->ScrollToTop();
    _view->Clear();
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Factory"}});

    // Headings come first because AddTile throws without one. Two tiles that yield the same item
    // share a heading.
    for (const FactoryTileData& tile : Configuration.factoryItems) {
        const std::string category = tile.Reward.ItemName();
        if (!_view->HasCategory(category))
            _view->AddCategory(category);
    }
    for (const FactoryTileData& tile : Configuration.factoryItems)
        _view->AddTile(tile.Reward.ItemName()).Initialize(tile);
    // The time is read at each click, not when the screen is built.
    _view->claimAllButton->SetOnClick([this] { ClaimAll(_worldTimeService->GetServerTimestamp()); });
}

FactoryTilePlayerData* FactoryService::FindBought(int id) const
{
    auto& bought = Data().FactoryData;
    const auto found = std::ranges::find(bought, id, &FactoryTilePlayerData::Id);
    // This points into the vector, so don't keep it across a Buy, whose push_back may move the
    // records.
    return found == bought.end() ? nullptr : &*found;
}

FactoryTileStatus FactoryService::GetStatus(const FactoryTileData& tile) const
{
    // Ownership is checked before the price, so a bought tile stays Active whatever the player can
    // afford.
    if (FindBought(tile.Id))
        return FactoryTileStatus::Active;
    return tile.Price.ItCanBeUse() ? FactoryTileStatus::Available : FactoryTileStatus::Inactive;
}

bool FactoryService::CanClaim(const FactoryTileData& tile, std::int64_t now) const
{
    const FactoryTilePlayerData* bought = FindBought(tile.Id);
    return bought && bought->CollectTimestamp <= now;
}

bool FactoryService::Buy(const FactoryTileData& tile, std::int64_t now)
{
    if (GetStatus(tile) != FactoryTileStatus::Available)
        return false;
    // A copy, since the signal's listeners may change the settings.
    const FactoryTileData bought = tile;
    SignalBus::Get<FactoryItemUnlockedSignal>().Invoke({bought.Id});
    bought.Price.Use();
    Data().FactoryData.push_back(
        {.Id = bought.Id, .CollectTimestamp = NextYield(bought, now), .RedMarkOnCompletion = true});
    return true;
}

bool FactoryService::Claim(const FactoryTileData& tile, std::int64_t now)
{
    if (!CanClaim(tile, now))
        return false;
    // The timestamp moves on before the reward is granted, so a second claim set off by the reward
    // finds nothing ready.
    FindBought(tile.Id)->CollectTimestamp = NextYield(tile, now);
    const Items::ItemState reward = tile.Reward.Clone();
    reward.Use();
    if (reward.Type == Items::ItemType::Gold)
        Data().TotalGoldCollected += reward.amount;
    return true;
}

void FactoryService::ClaimAll(std::int64_t now)
{
    // A copy keeps the loop valid if a reward's effects change the settings.
    const std::vector<FactoryTileData> tiles = Configuration.factoryItems;
    for (const FactoryTileData& tile : tiles)
        Claim(tile, now);
}

void FactoryService::SetRedMark(int id, bool isOn)
{
    if (FactoryTilePlayerData* bought = FindBought(id))
        bought->RedMarkOnCompletion = isOn;
}

void FactoryService::Update()
{
    // What the tick sets is only ever seen on the screen, so it waits while the screen is not shown.
    if (Player() && _view->IsActiveInHierarchy())
        Tick(_worldTimeService->GetServerTimestamp());
}

void FactoryService::Tick(std::int64_t now)
{
    if (!Player())
        return;
    const bool isLocked = !IsConditionMet(Configuration.condition);
    _view->lockOverlay->SetActive(isLocked);
    if (isLocked)
        _view->lockText->SetText(KGConditionExtensions::Description(Configuration.condition));

    bool anyReady = false;
    bool anyMarked = false;
    for (const FactoryTileData& tile : Configuration.factoryItems) {
        if (!CanClaim(tile, now))
            continue;
        anyReady = true;
        // CanClaim has already proved that the record exists. A ready tile with its mark off
        // enables the button but doesn't light the dot.
        anyMarked = anyMarked || FindBought(tile.Id)->RedMarkOnCompletion;
    }
    _view->redDot->SetActive(anyMarked);
    _view->claimAllButton->SetInteractable(anyReady);
    _view->totalText->SetText("Total Collected: " + KGFormatUtils::FormatCurrency(Data().TotalGoldCollected));
}

} // namespace Factory
