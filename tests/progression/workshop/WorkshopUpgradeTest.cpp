/*
 * Buys workshop upgrades through the service and through the tile's button, and compares the
 * level, the gold and the signals with what the purse can pay for. The fixture enters home,
 * records the payload of each upgrade signal and can set the gold to an exact amount. The table
 * test works on a copy of the Attack configuration, so that a row can set its own top level, and
 * empties the workshop state before each row. The second test counts purchase signals instead,
 * first for a held button and then with no gold.
 */
#include "duels/DuelUtils.h"
#include "events/store/StoreSignals.h"
#include "items/ItemsService.h"
#include "progression/workshop/WorkshopService.h"
#include "progression/workshop/WorkshopSignals.h"
#include "support/GameTest.h"

#include <algorithm>

namespace Workshop {
namespace {

using Items::ItemType;

class WorkshopUpgradeTest : public GameTest {
protected:
    void SetUp() override
    {
        EnterHome();
        SignalBus::Get<WorkshopItemUpgradedSignal>().Subscribe(&listener,
            [this](const WorkshopItemUpgradedSignalPayload& payload) { upgrades.push_back(payload); });
    }

    static double Gold() { return Get<Items::ItemsService>().GetTotalAvailable(ItemType::Gold); }

    // Uses an item worth the difference, which is negative when the player holds more than is
    // wanted: going from 100 to 30 uses -70.
    static void SetGold(double amount) { Items::ItemState::CreateItem(ItemType::Gold, amount - Gold()).Use(); }

    static const WorkshopUpgradeConfig& AttackConfig()
    {
        const auto& configs = Get<WorkshopService>().Configuration.workshopUpgradeConfigs;
        return *std::ranges::find(configs, WorkshopUpgradeType::Attack, &WorkshopUpgradeConfig::Type);
    }

    Owner listener;
    std::vector<WorkshopItemUpgradedSignalPayload> upgrades;
};

TEST_F(WorkshopUpgradeTest, BuysWhatTheGoldPaysForUpToTheComboAndTheTopLevel)
{
    const struct {
        const char* what;
        int startLevel;
        std::optional<int> maxLevel;
        int affordableLevels; // The gold pays for so many levels in full, and for a part of one more.
        int combo;
        int bought;
    } cases[] = {
        {"the combo is smaller than the purse", 1, {}, 5, 3, 3},
        {"the purse is smaller than the combo", 1, {}, 2, 6, 2},
        {"the top level is near", 8, 10, 20, 5, 2},
        {"at the top level", 10, 10, 20, 5, 0},
        {"one level is too dear", 1, {}, 0, 1, 0},
    };
    auto& service = Get<WorkshopService>();
    for (const auto& [what, startLevel, maxLevel, affordableLevels, combo, bought] : cases) {
        SCOPED_TRACE(what);
        Play("set /WorkshopNamespace/State {}");
        WorkshopUpgradeConfig config = AttackConfig();
        config.MaxLevel = maxLevel;
        // The emptied state already counts as level 1, so only the difference is added: 7 for a
        // start at level 8.
        if (startLevel > 1)
            service.Data().IncreaseStateLevel(config.Type, startLevel - 1);
        const auto price = [&](int levels) {
            return Duels::DuelUtils::FormulasMap(config.PriceFormulaType, startLevel, levels);
        };
        // Half of the next level's price is added on top. If two levels cost 30 and three cost 50,
        // the purse is 40: clearly enough for two and not for three, so rounding cannot decide the
        // result.
        const double purse = price(affordableLevels) + (price(affordableLevels + 1) - price(affordableLevels)) / 2;
        SetGold(purse);
        upgrades.clear();

        service.Upgrade(config, combo);

        EXPECT_EQ(service.Data().GetStateLevel(config.Type), startLevel + bought);
        EXPECT_DOUBLE_EQ(Gold(), purse - price(bought));
        // One signal is expected even when nothing is bought, and its Combo is then 0.
        ASSERT_EQ(upgrades.size(), 1u);
        EXPECT_EQ(upgrades[0].Combo, bought);
    }
}

TEST_F(WorkshopUpgradeTest, AHoldIsOnePurchaseAndBuyingNothingIsNone)
{
    Play(R"(include common/seen-features.inc
        set /DuelsNamespace/Progression/Progress 2
        restart
        include common/home.inc)");
    int purchases = 0;
    SignalBus::Get<Store::ItemPurchasedSignal>().Subscribe(&listener, [&purchases] { ++purchases; });
    SetGold(1e6);
    Play("tap WorkshopTab\nhold AttackTile/upgradeButton 3");
    EXPECT_GT(Get<WorkshopService>().Data().GetStateLevel(WorkshopUpgradeType::Attack), 5);
    EXPECT_EQ(purchases, 1);

    SetGold(0);
    Get<WorkshopService>().Upgrade(AttackConfig(), 1);
    EXPECT_EQ(purchases, 1);
    Play("tap AttackTile/upgradeButton");
    EXPECT_EQ(purchases, 1);
}

} // namespace
} // namespace Workshop
