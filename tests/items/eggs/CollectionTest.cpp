/*
 * Checks the egg catalogue, the stats and levels of a single egg, and the effects that the owned
 * and slotted eggs add up to. Catalogue changes go through Parse, which rebuilds the sorted list
 * and the maps from the raw collection, and tests that edit the raw collection have to call it.
 * Later tests follow a saved record through a restart and a catalogue that changes during play,
 * where records and entries no longer match one to one.
 */
#include "framework/signals/FrameworkSignals.h"
#include "items/ItemState.h"
#include "items/eggs/EggsTest.h"
#include "progression/levels/LevelsService.h"

namespace Eggs {
namespace {

using Effects::EffectType;
using Items::Rarity;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

using CollectionTest = EggsTest;

std::vector<int> IdsOf(const std::vector<EggConfig>& eggs)
{
    std::vector<int> ids(eggs.size());
    std::ranges::transform(eggs, ids.begin(), &EggConfig::Id);
    return ids;
}

TEST(CollectionConfigurationTest, SortsByRarityAndKeepsBossesApart)
{
    CollectionConfiguration catalogue;
    // Parse refuses to run while the star price table is empty; the resize below gives it enough
    // rows to go on.
    EXPECT_ANY_THROW(catalogue.Parse()) << "There are no star prices yet.";

    catalogue.starsUpgradeConfig.resize(EggState::MaxStars);
    catalogue.gameEggsCollection = ReadJson<std::vector<EggConfig>>(R"([
        {"ID": 7, "Name": "Hot", "Rarity": "Epic", "Type": "Fire"},
        {"ID": 8, "Name": "Plain", "Rarity": "Common", "Type": "Default"},
        {"ID": 9, "Name": "Big", "Rarity": "Common", "Type": "Boss"}])");
    catalogue.Parse();
    // The second call must leave the same result as the first. If Parse appended without clearing,
    // the lists below would hold their ids twice over.
    catalogue.Parse();

    EXPECT_THAT(IdsOf(catalogue.sortedEggsByRarity), ElementsAre(8, 7));
    EXPECT_THAT(IdsOf(catalogue.eggsByRarityMap.At(Rarity::Common)), ElementsAre(8));
    // The Default list also takes the Fire egg, and holds egg 8 twice. It keeps the order of the
    // collection, while the sorted list above puts the Common egg before the Epic one. The boss is
    // in neither.
    EXPECT_THAT(IdsOf(catalogue.eggsByCategoryMap.At(EggType::Default)), ElementsAre(7, 8, 8));
    EXPECT_THAT(IdsOf(catalogue.eggsByCategoryMap.At(EggType::Boss)), ElementsAre(9));
    EXPECT_EQ(catalogue.gameEggsMap.At("Big").Id, 9);
}

TEST_F(CollectionTest, StatsGrowWithStarsAndLevels)
{
    ChangeEntry(2, [](EggConfig& entry) {
        entry.HP = entry.ATK = entry.SPD = 100;
        entry.AOE = 2.9_d;
    });
    // The figures fit a tenth per star and half a hundredth per level above the first, added
    // before multiplying: 100 * (1 + 0.3 + 0.05) = 135 for 3 stars at level 11, where multiplying
    // the two would give 136. Level 0 counts like level 1 and takes nothing off.
    const struct {
        int stars, level, stat;
    } cases[] = {{0, 0, 100}, {0, 1, 100}, {12, 1, 220}, {3, 11, 135}};
    for (const auto& [stars, level, stat] : cases) {
        EggInfo egg(2);
        egg.State.stars = stars;
        egg.State.level = level;
        egg.DuelExtraHealthFactor = 2;
        egg.DuelExtraDamageFactor = 3;
        EXPECT_EQ(egg.HP(), stat * 2);
        EXPECT_EQ(egg.ATK(), stat * 3);
        EXPECT_EQ(egg.SPD(), stat);
        // AOE is cut from 2.9 to 2 and stays there even at 12 stars, so neither stars nor duel
        // factors touch it.
        EXPECT_EQ(egg.AOE(), 2);
        // A clone keeps stars and level but drops the duel factors, so its health is back at the
        // plain stat.
        EXPECT_EQ(egg.Clone().HP(), stat);
    }
}

TEST_F(CollectionTest, ExperienceBuysAsManyLevelsAsItIsWorth)
{
    const auto& levels = Get<Levels::LevelsService>();
    EggInfo egg = Collection().Data().Eggs.At(1);
    int gained = -1;

    egg.State.exp = levels.GetExpToLevelUp(1) - 1;
    EXPECT_FALSE(egg.TryLevelUp(gained));
    // The count is written on failure too: it started at -1 and must come back as 0.
    EXPECT_EQ(gained, 0);

    // The sum of the first two prices carries the egg from level 1 to 3 in one call and is used up
    // completely.
    egg.State.exp = levels.GetExpToLevelUp(1) + levels.GetExpToLevelUp(2);
    EXPECT_TRUE(egg.TryLevelUp(gained));
    EXPECT_EQ(gained, 2);
    EXPECT_EQ(egg.State.level, 3);
    EXPECT_EQ(egg.State.exp, 0);
}

// The six stat and drop types multiply from 1; the three chances add up from 0.
TEST_F(CollectionTest, FactorsMultiplyAndPointsAddUp)
{
    const auto give = [](int id, EffectType passive, EffectType active, double value) {
        ChangeEntry(id, [&](EggConfig& entry) {
            entry.PassiveEffect = {.Type = passive, .Value = value};
            entry.ActiveEffect = {.Type = active, .Value = value};
        });
    };
    give(1, EffectType::DamageIncrease, EffectType::ExpDropIncrease, 10);
    give(2, EffectType::DamageIncrease, EffectType::DodgeChanceIncrease, 20);
    give(3, EffectType::GoldDropIncrease, EffectType::HealthIncrease, 10);
    give(4, EffectType::GoldDropIncrease, EffectType::HealthIncrease, 5);
    // Egg 1 is already owned, so unlocking these three makes all four passive effects count, in a
    // slot or not. The values are percentages: 10 and 20 give 1.1 * 1.2.
    for (const int id : {2, 3, 4}) {
        StateOf(id).shards = 10;
        ASSERT_TRUE(Inventory().UnlockEgg(id));
    }
    const auto passive = UnorderedElementsAre(Pair(EffectType::DamageIncrease, DoubleEq(1.1 * 1.2)),
        Pair(EffectType::GoldDropIncrease, DoubleEq(1.1 * 1.05)));
    EXPECT_THAT(Collection().PassiveEffects, passive);

    // Egg 1 now sits in both open slots, and its active effect counts once per slot: 1.1 * 1.1.
    // Removing it frees one slot and leaves 1.1.
    Inventory().SummonEgg(1);
    EXPECT_THAT(Collection().ActiveEffects, ElementsAre(Pair(EffectType::ExpDropIncrease, DoubleEq(1.1 * 1.1))));
    Inventory().RemoveEgg(1);
    EXPECT_THAT(Collection().ActiveEffects, ElementsAre(Pair(EffectType::ExpDropIncrease, DoubleEq(1.1))));

    // The second slot names egg 2 but is Empty, so that egg's dodge effect must not appear.
    // Logging in works the effects out afresh from the slots, and the passive ones must not be
    // multiplied in a second time.
    Collection().Data().EggSlots = {{EggSlotStatus::Busy, 3}, {EggSlotStatus::Empty, 2}};
    SignalBus::Get<PlayerLoggedInSignal>().Invoke();
    EXPECT_THAT(Collection().PassiveEffects, passive);
    EXPECT_THAT(Collection().ActiveEffects, ElementsAre(Pair(EffectType::HealthIncrease, DoubleEq(1.1))));
}

TEST_F(CollectionTest, CardsAddShardsAndUnlockNothing)
{
    // The metadata id picks the egg, and the amount is cut to whole shards, 12.9 to 12. The egg
    // has a state to hold them but still does not count as owned.
    Items::ItemState::CreateItem(Items::ItemType::EggCard, 12.9).AddMetadata({{"id", 40}}).Use();
    EXPECT_EQ(StateOf(40).shards, 12);
    EXPECT_FALSE(Collection().Data().HasEgg(40));
}

TEST_F(CollectionTest, AnOlderRecordGainsNewEggsAndKeepsLostOnes)
{
    CollectionNamespace& saved = Collection().Data();
    // Egg 2 is in the catalogue but not in the record, and egg 999 is the reverse. The restart
    // must fill in the first with a blank state and keep the second with its 7 shards.
    saved.Eggs.Erase(2);
    saved.Eggs.Set(999, EggInfo(999)).State.Unlock(7);
    saved.EggSlots[1] = {EggSlotStatus::Busy, 999};

    Play("restart\ninclude common/home.inc\ntap InventoryTab");
    EXPECT_EQ(StateOf(2), EggState{.id = 2});
    EXPECT_EQ(StateOf(999).shards, 7);
    // Egg 999 is left out of the team because it has no catalogue entry, although its state is
    // kept.
    EXPECT_EQ(Collection().GetTeam().size(), 1);

    // Its slot is not lost with it.
    Play("tap EggFlameclaw\ntap summonEggButton");
    EXPECT_THAT(SlottedIds(), ElementsAre(1, 1, -1, -1, -1));
}

TEST_F(CollectionTest, AnEggAddedWhilePlayingCanBeCollectedAtOnce)
{
    CollectionConfiguration& catalogue = Collection().Configuration;
    std::vector<EggConfig>& eggs = catalogue.gameEggsCollection;
    // Inserting at the front shifts the existing entries, so pointers and references into the
    // vector no longer lead to the same eggs. Parse has to run before the signal, so that
    // listeners find the rebuilt maps.
    eggs.insert(eggs.begin(), Collection().GetEggConfig(2))->Id = 500;
    catalogue.Parse();
    SignalBus::Get<GameConfigurationHasChangedSignal>().Invoke();

    Collection().ClaimShard(500, 7);
    Play("tap InventoryTab\nexpect \"7/10\"");
}

} // namespace
} // namespace Eggs
