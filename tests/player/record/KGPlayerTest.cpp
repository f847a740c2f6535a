/*
 * Tests the player record as a whole and through its partitions: reading and writing, defaults,
 * damaged input, broadcasts and the rules of single partitions. Each test starts from the full
 * record, read in strict mode while a listener notes the name of every replicated signal. Setters
 * and Broadcast raise those signals, so the list of names shows what was announced and in which
 * order. Tests of incomplete or damaged input read a second record of their own.
 */
#include "player/record/KGPlayer.h"

#include "FullRecord.h"
#include "duels/DuelsNamespace.h"
#include "player/record/CoreCurrencyNamespace.h"
#include "player/record/CoreCurrencySignals.h"
#include "player/record/ProfileNamespace.h"
#include "player/record/ProfileSignals.h"
#include "progression/equipment/EquipmentsNamespace.h"
#include "progression/levels/LevelNamespace.h"
#include "progression/workshop/WorkshopNamespace.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KGPlayerTest : public RuntimeTest {
protected:
    KGPlayerTest()
    {
        // Subscribed before the record is read, so that a signal raised by reading would be
        // caught; the first test expects none.
        SignalBus::Get<ReplicateSignal>().Subscribe(&listener,
            [this](const Replication& signal) { raised.emplace_back(signal.name); });
        player = KGPlayer::FromJson(Json::Parse(FullRecord()), Strict);
    }

    Owner listener;
    std::vector<std::string> raised;
    KGPlayer player;
};

TEST_F(KGPlayerTest, AFullRecordIsReadSilentlyAndWrittenBackByteForByte)
{
    EXPECT_THAT(raised, IsEmpty());
    EXPECT_EQ(player.ToString(), FullRecord());
}

TEST_F(KGPlayerTest, ExtremeAmountsSurviveWriteReadWrite)
{
    // The extremes are close to the largest double, the smallest positive one, a power of ten that
    // may be written in exponent form, and infinity, for which JSON has no number. Writing the
    // reread record again also shows that the text settles after one round.
    for (const double gold : {1e308, 5e-324, 1e22, std::numeric_limits<double>::infinity()}) {
        player.GetNamespace<CoreCurrencyNamespace>().SetGold(gold);
        const KGPlayer reread = KGPlayer::FromJson(Json::Parse(player.ToString()));
        EXPECT_EQ(reread.GetNamespace<CoreCurrencyNamespace>().Gold(), gold);
        EXPECT_EQ(reread.ToString(), player.ToString());
    }
}

TEST_F(KGPlayerTest, ADamagedRecordBringsInNoBalanceBelowZero)
{
    // All three balances are raised to 0 on reading. The written form is checked too, since a gold
    // value of -0 would equal 0 here and still be saved differently.
    const auto* damaged = R"({"CoreCurrencyNamespace":{"Gold":-12445.5,"SegmentedGold":-3,"Gems":-1}})";
    const KGPlayer read = KGPlayer::FromJson(Json::Parse(damaged));
    const auto& currency = read.GetNamespace<CoreCurrencyNamespace>();
    EXPECT_EQ(currency.Gold(), 0);
    EXPECT_EQ(currency.SegmentedGold(), 0);
    EXPECT_EQ(currency.Gems(), 0);
    EXPECT_THAT(read.ToString(), testing::HasSubstr(R"("Gold":0,)")) << "and it is saved so";
}

TEST_F(KGPlayerTest, WhatIsAbsentOrNullKeepsItsDefaults)
{
    // Covers a partition that is null, a member that is null and a name that no partition has. The
    // first two leave the defaults, and the unknown one is not written back.
    const auto* sparse = R"({"ProfileNamespace":null,"CollectionNamespace":{"Eggs":null},"Later":1})";
    const KGPlayer read = KGPlayer::FromJson(Json::Parse(sparse));
    EXPECT_EQ(read.ToString(), KGPlayer().ToString());
    EXPECT_EQ(read.GetNamespace<Duels::DuelsNamespace>().ManaBoosters(), 0);
}

TEST_F(KGPlayerTest, PartitionsAreFoundByType)
{
    // The shared base type fits more than one partition, and the lookup then gives the first,
    // which is the profile. A type that is no partition throws with its class name in the message.
    EXPECT_EQ(&player.GetNamespace<INamespace>(), &player.GetNamespace<ProfileNamespace>());
    EXPECT_THAT([&] { player.GetNamespace<Owner>(); },
        testing::ThrowsMessage<std::out_of_range>(testing::StrEq("Type not found: Owner")));
}

TEST_F(KGPlayerTest, DecorationGoesByClassNameAndOverwritesNothing)
{
    // The event already has a property called gems, and the record's own 4000000000 must not
    // replace it.
    JsonObject props{{"gems", "the event's own"}};
    // "PromotionNamespace" is the name used in the saved record but matches nothing here, and an
    // unmatched name is skipped without an error. The class name is "PromotionsNamespace", which
    // adds the codes below as JSON text.
    player.DecorateData(props, {"PromotionNamespace", "CoreCurrencyNamespace"});
    EXPECT_EQ(props.ToString(), R"({"gems":"the event's own","gold":1234.125,"segmented_gold":7})");

    player.DecorateData(props, {"PromotionsNamespace"});
    EXPECT_EQ(props.At("collected_promo_codes"), R"(["HATCH"])");
}

TEST_F(KGPlayerTest, OnlyExperienceIsSilentWhenSetToWhatItWas)
{
    auto& level = player.GetNamespace<Levels::LevelNamespace>();
    // Setting the same experience raises nothing, whereas the same level is announced again. The
    // booster count is also set to the 3 it already has and is still announced, so of four calls
    // three are heard.
    level.SetExp(level.Exp());
    level.SetLevel(level.Level());
    level.SetExp(1);
    player.GetNamespace<Duels::DuelsNamespace>().SetManaBoosters(3);
    EXPECT_THAT(raised,
        ElementsAre("PlayerLevelBroadcastSignal", "PlayerExpBroadcastSignal", "ManaBoosterBroadcastSignal"));
}

// The views learn the record's values only from its broadcast, and the gold bags only from their own changes.
TEST_F(KGPlayerTest, BroadcastingTellsEachProfileAndCurrencyValueOnceInItsOrder)
{
    std::vector<std::string> names;
    int server = 0;
    SignalBus::Get<PlayerNameBroadcastSignal>().Subscribe(&listener,
        [&](const std::string& name) { names.push_back(name); });
    SignalBus::Get<PlayerServerBroadcastSignal>().Subscribe(&listener, [&](int value) { server = value; });
    // Drops whatever was noted earlier, so that the list holds only what the broadcast raises.
    raised.clear();

    for (const KGPlayer::Entry& entry : player.Entries())
        entry.partition->Broadcast();

    // The other partitions broadcast as well, and their signals are filtered out.
    // SegmentedGoldBroadcastSignal is in the set though it is not expected: if the broadcast
    // raised it, it would pass the filter and fail the comparison.
    const std::set<std::string_view> own{"PlayerNameBroadcastSignal", "PlayerUserIDBroadcastSignal",
        "PlayerServerBroadcastSignal", "PlayerAvatarIdBroadcastSignal", "PlayerFrameIdBroadcastSignal",
        "PlayerAvatarFrameTypeBroadcastSignal", "GoldBroadcastSignal", "SegmentedGoldBroadcastSignal",
        "GemsBroadcastSignal"};
    std::vector<std::string> heard;
    std::ranges::copy_if(raised, std::back_inserter(heard),
        [&](const std::string& name) { return own.contains(name); });
    // The order is that of the broadcast and not of the saved members: the frame type comes before
    // the avatar, and the server comes last. Listeners that combine these values may depend on it.
    EXPECT_THAT(heard,
        ElementsAre("PlayerNameBroadcastSignal", "PlayerUserIDBroadcastSignal", "PlayerAvatarFrameTypeBroadcastSignal",
            "PlayerAvatarIdBroadcastSignal", "PlayerFrameIdBroadcastSignal", "PlayerServerBroadcastSignal",
            "GoldBroadcastSignal", "GemsBroadcastSignal"));
    EXPECT_THAT(names, ElementsAre("Zoë \"蛋\" 🥚"));
    EXPECT_EQ(server, 3);

    // A late subscriber to a cached amount hears the last one at once.
    std::int64_t gems = 0;
    SignalBus::Get<GemsBroadcastSignal>().Subscribe(&listener, [&](std::int64_t value) { gems = value; });
    EXPECT_EQ(gems, 4000000000);
}

TEST_F(KGPlayerTest, WorkshopLevelsStartAtOne)
{
    using enum Workshop::WorkshopUpgradeType;
    auto& workshop = player.GetNamespace<Workshop::WorkshopNamespace>();
    // Health is not in the record and so counts from 1, giving 1 + 3 = 4. Dodge is saved as 4 and
    // becomes 7, and GoldDrop, never raised, reads 1.
    workshop.IncreaseStateLevel(Health, 3);
    workshop.IncreaseStateLevel(Dodge, 3);
    EXPECT_EQ(workshop.GetStateLevel(Health), 4);
    EXPECT_EQ(workshop.GetStateLevel(Dodge), 7);
    EXPECT_EQ(workshop.GetStateLevel(GoldDrop), 1);
}

TEST_F(KGPlayerTest, AFullBagStillTakesPiecesOfWhatIsOwned)
{
    auto& equipments = player.GetNamespace<Equipments::EquipmentsNamespace>();
    // The bag has 2 places and one is taken, so item 1 fills it and item 2 is refused. Pieces of
    // something owned need no place, whether it lies in the bag or is worn, as item 8 is.
    EXPECT_TRUE(equipments.AddItem({.Id = 1}, 3));
    EXPECT_FALSE(equipments.AddItem({.Id = 2}, 1));
    EXPECT_TRUE(equipments.AddItem({.Id = 1}, 2));
    EXPECT_TRUE(equipments.AddItem({.Id = 8}, 2));

    ASSERT_EQ(equipments.InventoryEquipments.size(), 2U);
    // A new item added with 3 pieces keeps 2 of them, and the 2 added later make 4. Item 8 was
    // already owned, so its 2 pieces count in full on top of 0.
    EXPECT_EQ(equipments.InventoryEquipments[1].Pieces, 4);
    EXPECT_EQ(equipments.EquippedItems[0].Pieces, 2);
    // The record stores no sprite; it is worked out for the item named "Shadow Crest".
    EXPECT_EQ(equipments.InventoryEquipments[0].SpriteId(), GameSprite::ShadowCrest);
}

TEST_F(KGPlayerTest, ActiveEffectsArePotionsThenWornItemsThenTheirExtras)
{
    const auto worth = [](double value) {
        return testing::Field(&Effects::EffectData::Value, testing::DoubleEq(value));
    };
    const auto& equipments = player.GetNamespace<Equipments::EquipmentsNamespace>();
    // The potion gives 0.5 and the worn sword 2.5, followed by the extra of 0.55. The badge worth
    // 12.5 lies in the bag and adds nothing.
    EXPECT_THAT(equipments.GetAllActiveEffects(), ElementsAre(worth(0.5), worth(2.5), worth(0.55)));
    // The filter judges each effect by its own value: 2.5 drops out, but the extra of 0.55 stays.
    EXPECT_THAT(equipments.GetAllActiveEffects([](const auto& effect) { return effect.Value < 1; }),
        ElementsAre(worth(0.5), worth(0.55)));
}

} // namespace
