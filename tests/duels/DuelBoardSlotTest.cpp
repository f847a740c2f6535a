/*
 * Plays hits, kills, heals and charges on the slots of a duel board and checks the health,
 * shields, signals and tokens that follow. SetUp starts the duel, Egg fills a slot on either side,
 * and a test then sets that slot's fields directly before it calls OnBeenAttacked or StartCharge.
 * Whatever takes time, such as a death, a charge or a rising number, is moved on with game.Pass.
 * The last test leaves the board and checks the numbers that float up from a hit.
 */
#include "duels/DuelsSignals.h"
#include "duels/view/ToolTip.h"
#include "engine/widgets/Text.h"
#include "skills/SkillsTest.h"

// The one rule of every hit on an egg, on a quiet board where nobody dodges or doubles.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;

class DuelBoardSlotTest : public SkillsTest {
protected:
    void SetUp() override
    {
        SkillsTest::SetUp();
        StartQuietDuel();
    }

    // Returns the slot and not the egg, so the reference can still be asked about its state after
    // the egg has died.
    Slot& Egg(bool enemy, int col) { return Place(enemy, enemy ? 3 : 0, col, EggWith(DuelSkill::None)); }

    // What reached the slot's health, as the slot signals it.
    void Listen(const Slot& slot)
    {
        // Starts the count afresh for each slot listened to. The subscription is made under the
        // slot's id and captures this fixture, so the caller ends it with the same id and
        // listener.
        received.clear();
        SignalBus::Get<DuelSlotReceivedDamageSignal>().Subscribe(slot.uniqueId, &listener,
            [this](const DuelSlotReceivedDamagePayload& payload) { received.push_back(payload.Damage); });
    }

    std::vector<double> received;
};

TEST_F(DuelBoardSlotTest, AHitPassesTheDefenceTheGhostAndTheShieldBeforeTheHealth)
{
    struct Case {
        const char* name;
        double hit;
        double shield;
        // The share that passes is 2 minus this factor, held at 0: 1 lets all of a hit through,
        // 1.5 lets half through and 2.5 nothing.
        Decimal defense;
        bool ghost;
        double reachedHealth;
        double shieldLeft;
    };
    const std::vector<Case> cases{
        {"a shield smaller than the hit", 100, 30, 1, false, 70, 0},
        {"a shield larger than the hit", 20, 30, 1, false, 0, 10},
        {"a defence that halves", 100, 0, 1.5_d, false, 50, 0},
        {"a defence beyond 2", 100, 0, 2.5_d, false, 0, 0},
        {"a ghost", 100, 0, 1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot& attacker = Egg(true, 0);
        Slot& target = Egg(false, 0);
        // The extra health keeps a hit of 100 from killing the target, so the whole loss can be
        // measured.
        target.HealHealth(1000);
        target.defenseFactor = c.defense;
        target.isGhost = c.ghost;
        if (c.shield > 0)
            target.PutExtraShield(c.shield);
        Listen(target);
        // Read after the heal, so the difference below holds the hit alone.
        const double before = target.currentHP;

        target.OnBeenAttacked(attacker, c.hit, DuelDamageTooltipType::Normal);

        EXPECT_NEAR(before - target.currentHP, c.reachedHealth, 1e-9);
        EXPECT_NEAR(target.currentShield, c.shieldLeft, 1e-9);
        EXPECT_EQ(target.startShield > 0, c.shieldLeft > 0) << "A used-up shield is taken off";
        // A hit is signalled once even when a ghost, a shield or the defence stops all of it; the
        // damage is then 0.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_NEAR(received[0], c.reachedHealth, 1e-9);
        // The next case fills the same two slots, so the subscription, the ghost flag and the eggs
        // of this one are removed first.
        SignalBus::Get<DuelSlotReceivedDamageSignal>().Unsubscribe(target.uniqueId, &listener);
        target.isGhost = false;
        attacker.CleanSlot();
        target.CleanSlot();
    }
}

TEST_F(DuelBoardSlotTest, AKillSendsItsShareBackToTheKillerOnceEvenWhenHitAgainWhileDying)
{
    Slot& killer = Egg(true, 0);
    Slot& victim = Egg(false, 0);
    // Lets the killer outlive the damage that comes back to it.
    killer.HealHealth(1000);
    // Exactly as much as the hit, so the first blow kills and all 100 reach the health.
    victim.currentHP = 100;
    victim.diedRefelectionFactor = 0.5_d;
    const double killerBefore = killer.currentHP;

    victim.OnBeenAttacked(killer, 100, DuelDamageTooltipType::Normal);
    EXPECT_FALSE(victim.HasEgg());
    EXPECT_NEAR(killerBefore - killer.currentHP, 50, 1e-9) << "Half of the 100 that reached health";

    // The slot is empty by now but can still be called. A second reflection would bring the loss
    // to 100.
    victim.OnBeenAttacked(killer, 100, DuelDamageTooltipType::Normal);
    EXPECT_NEAR(killerBefore - killer.currentHP, 50, 1e-9) << "A dying egg takes no second hit";
}

TEST_F(DuelBoardSlotTest, AnUnkillableEggStaysAtNothingAndTheNextHitAfterItsFlagKillsItEvenAMiss)
{
    Slot& attacker = Egg(true, 0);
    Slot& target = Egg(false, 0);
    target.isUnkillable = true;
    // Twice the health would leave it below zero, but the flag holds it at exactly 0.
    target.OnBeenAttacked(attacker, target.currentHP * 2, DuelDamageTooltipType::Skill);
    EXPECT_TRUE(target.HasEgg());
    EXPECT_EQ(target.currentHP, 0);

    target.isUnkillable = false;
    EXPECT_TRUE(target.HasEgg()) << "Clearing the flag alone kills nobody";
    // Makes the dodge certain, so the kill below cannot come from the 1 damage of the hit.
    target.ownerData.DodgeChance = 100;
    target.OnBeenAttacked(attacker, 1, DuelDamageTooltipType::Normal);
    EXPECT_FALSE(target.HasEgg());
}

TEST_F(DuelBoardSlotTest, AHealMayPassTheStartHealth)
{
    Slot& egg = Egg(false, 0);
    const double start = egg.startHP;
    // Starts below full health, so the heal crosses the start value: 0.8 + 0.5 = 1.3 of it.
    egg.currentHP = start * 0.8;
    egg.HealHealth(start * 0.5);
    EXPECT_NEAR(egg.currentHP, start * 1.3, 1e-9);
}

TEST_F(DuelBoardSlotTest, AnEggPutInADyingSlotKeepsItsPictureAndTokenThroughThatDeathAndItsOwn)
{
    Slot& attacker = Egg(true, 0);
    Slot& slot = Egg(false, 0);
    slot.OnBeenAttacked(attacker, slot.currentHP, DuelDamageTooltipType::Normal);
    EXPECT_TRUE(slot.IsBusy()) << "The dead egg shows for a moment";

    game.Pass(0.1);
    Place(false, 0, 0, EggWith(DuelSkill::None));
    // Taken after the new egg is placed, so it has to outlast the first death and be cancelled by
    // the second.
    const CancellationToken clone = slot.DiedToken();
    slot.OnBeenAttacked(attacker, slot.currentHP, DuelDamageTooltipType::Normal);
    // The first death is now 0.25 old and over, the second only 0.15. Another 0.1 brings the
    // second to 0.25 and ends it too.
    game.Pass(0.15);
    EXPECT_TRUE(slot.IsBusy()) << "The first death's last step leaves the second alone";
    EXPECT_FALSE(clone.IsCancellationRequested());
    game.Pass(0.1);
    EXPECT_FALSE(slot.IsBusy());
    EXPECT_TRUE(clone.IsCancellationRequested());
}

TEST_F(DuelBoardSlotTest, AnEggAttacksAtItsSpeedTimesTheBattleSpeedAndItsChargeFactor)
{
    struct Case {
        const char* name;
        int speedPresses;
        Decimal chargeFactor;
        double battleSpeed;
    };
    const std::vector<Case> cases{
        {"at battle speed 1", 0, 1, 1},
        {"with half the charge speed", 0, 0.5_d, 1},
        {"at battle speed 2", 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.speedPresses; ++i)
            Play("tap changeBattleSpeedButton");
        // A press is not undone after its case, so a case added behind it would start from the
        // speed it left.
        ASSERT_EQ(Duels().DuelSpeed().ToDouble(), c.battleSpeed);
        Slot& egg = Egg(false, 0);
        // Keeps the egg from using its skill while its plain attacks are counted.
        egg.LockFromUsingSkill();
        egg.attackChargeSpeedFactor = c.chargeFactor;
        int attacks = 0;
        // The signal is not tied to one slot, so attacks by others are filtered out by address.
        // The handler holds references to locals of this round and has to be unsubscribed before
        // they go.
        SignalBus::Get<BrawlixAttackSignal>().Subscribe(&listener,
            [&attacks, &egg](const BrawlixAttackPayload& attack) { attacks += attack.Attacker.Get() == &egg ? 1 : 0; });

        // Time given to the game before the battle speed applies: at speed 2, six seconds are
        // twelve of duel time.
        constexpr double Seconds = 6;
        egg.StartCharge();
        game.Pass(Seconds);
        egg.StopCharge();

        // One attack every 1000 / SPD milliseconds of duel time; a charge beyond full is dropped, so frames may
        // stretch the last interval.
        const double expected = Seconds * egg.currentEgg->SPD().ToDouble() * c.battleSpeed * c.chargeFactor.ToDouble();
        EXPECT_NEAR(attacks, expected, 1);
        SignalBus::Get<BrawlixAttackSignal>().Unsubscribe(&listener);
        egg.UnlockFromUsingSkill();
        egg.CleanSlot();
    }
}

TEST_F(DuelBoardSlotTest, APlayersKillPaysItsExperienceWithTheBonusCutToAWholeNumber)
{
    Duels().Configuration.EnemyExpGained = 15;
    Duels().Data().ExpDropBonus = 50;
    Slot& killer = Egg(false, 0);
    // The victim is on the enemy side here, because the experience is paid for a kill by the
    // player.
    Slot& victim = Egg(true, 0);
    victim.OnBeenAttacked(killer, victim.currentHP, DuelDamageTooltipType::Skill);
    EXPECT_FALSE(victim.HasEgg());
    EXPECT_EQ(Duel().totalCollectdExp, 22) << "15 with half again is 22.5";
}

class ToolTipTest : public ItemsTest {};

TEST_F(ToolTipTest, EachNumberTakesItsTextSizeAndColourThenRisesAndFadesEvenlyAndGoes)
{
    using enum DuelDamageMultiplierType;
    struct Case {
        const char* name;
        std::function<void(ToolTip&)> start;
        std::string text;
        float scale;
        Color color;
    };
    // Damage is cut and not rounded, so 12.99 shows as 12 and 7.5 as 7. Added time is red for the
    // enemy and green for the player. The last argument, 5, is the width of the parent.
    const std::vector<Case> cases{
        {"a doubled hit", [](ToolTip& t) { t.InitializeBasicDamage(12.99, X2, 5); }, "12", 1.5f, {1, 0.6470588f, 0, 1}},
        {"a tripled hit", [](ToolTip& t) { t.InitializeBasicDamage(7.5, X3, 5); }, "7", 2, {1, 0, 0, 1}},
        {"a plain hit", [](ToolTip& t) { t.InitializeBasicDamage(3, X1, 5); }, "3", 1,
            {1, 0.92156863f, 0.015686275f, 1}},
        {"a heal", [](ToolTip& t) { t.InitializeHealing(1500, 5); }, "1.5A", 1, {0, 1, 0, 1}},
        {"a miss", [](ToolTip& t) { t.InitializeMissDamage(5); }, "Miss", 1, {0.5f, 0.5f, 0.5f, 1}},
        {"mana paid", [](ToolTip& t) { t.InitializeManaReduce(3, 5); }, "-3", 1, {1, 0, 0, 1}},
        {"time for the enemy", [](ToolTip& t) { t.InitializeTimeAdded(15, true, 5); }, "+15", 2, {1, 0, 0, 1}},
        {"time for the player", [](ToolTip& t) { t.InitializeTimeAdded(15, false, 5); }, "+15", 2, {0.1f, 1, 0.1f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolTip& number = game.GetRuntime().Root().Add(ToolTip::Make());
        // The number removes itself at the end, so its end is checked through this handle and not
        // through the reference, which is no longer valid by then.
        const Ref<ToolTip> alive(number);
        c.start(number);
        const auto& text = static_cast<const Text&>(*number.Find("damageText"));
        EXPECT_EQ(text.GetText(), c.text);
        EXPECT_FLOAT_EQ(text.Style().size, ToolTip::textSize * c.scale);
        EXPECT_EQ(text.Style().color, c.color);
        EXPECT_LE(std::abs(number.Position().x), 1) << "At most 1 off the middle for a parent 5 wide";

        // Read after the start call, which may itself place the number.
        const float startHeight = number.Position().y;
        game.Pass(ToolTip::moveDuration / 2);
        // Halfway through the time it has covered half the height and lost half its opacity. A
        // smaller y is higher up, and the tolerances leave room for whole frames.
        EXPECT_NEAR(number.Position().y, startHeight - ToolTip::height / 2, 3);
        EXPECT_NEAR(number.Alpha(), 0.5f, 0.04f);
        // Goes slightly past the full duration so that the removal has surely run.
        game.Pass(ToolTip::moveDuration / 2 + 0.1);
        EXPECT_FALSE(alive);
    }
}

} // namespace
} // namespace Duels
