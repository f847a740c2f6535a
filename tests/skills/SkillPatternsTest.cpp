/*
 * Casts skills on a quiet duel board and compares the slots and the duel's data with expected
 * numbers while an effect runs and after it. The fixture starts the duel and places a caster and,
 * where needed, a target next to it or on the enemy's board. The table tests share one path: cast,
 * read the effect at once, pass its time, read again and clean the slots for the next row. The
 * later tests follow effects whose caster dies or is replaced, hits that land after a delay, and
 * the marks that effects show on a slot.
 */
#include "skills/SkillSignals.h"
#include "skills/SkillsTest.h"
#include "skills/view/SkillEffectView.h"

// One table for each of the shared patterns, with the numbers of the shipped settings at rank 0.
namespace Duels {
namespace {

using Slot = DuelBoardSlotView;
using Eggs::EggType;

// Takes the const off the running duel, so that a test can set mana and factors that it can
// otherwise only read. A duel must be running, because the pointer is followed without a check.
DuelData& Writable()
{
    return const_cast<DuelData&>(*ServiceLocator::Get<DuelsService>().Duel());
}

// Where the skill's target stands, seen from a caster at the player's row 0, column 0.
enum class On { Caster, Ally, Enemy };

// One row for a factor on a slot: read fetches it from the target, during is its value while the
// effect runs, and seconds is how long that lasts. The targetType, where given, is the type of the
// egg placed as the target.
struct FactorCase {
    DuelSkill skill;
    On on;
    std::function<Decimal(const Slot&)> read;
    Decimal during;
    double seconds;
    std::optional<EggType> targetType = {};
};

class SkillPatternsTest : public SkillsTest {
protected:
    void SetUp() override
    {
        SkillsTest::SetUp();
        StartQuietDuel();
    }

    Slot& Caster(DuelSkill skill, int stars = 0) { return Place(false, 0, 0, EggWith(skill), stars); }
    // For On::Caster it returns the caster's own slot and ignores the type. Otherwise it places an
    // egg without a skill, an ally in the next column or an enemy at row 3, column 0, so that the
    // target adds no effect of its own.
    Slot& Target(On on, Slot& caster, std::optional<EggType> type = {})
    {
        if (on == On::Caster)
            return caster;
        return on == On::Ally ? Place(false, 0, 1, EggWith(DuelSkill::None, type))
                              : Place(true, 3, 0, EggWith(DuelSkill::None, type));
    }
};

TEST_F(SkillPatternsTest, ATimedFactorIsMultipliedInAndDividedOutAgain)
{
    const auto defense = [](const Slot& s) { return s.defenseFactor; };
    const auto damage = [](const Slot& s) { return s.damageFactor; };
    const auto attack = [](const Slot& s) { return s.attackChargeSpeedFactor; };
    const auto skill = [](const Slot& s) { return s.skillChargeSpeedFactor; };
    const std::vector<FactorCase> cases{
        {DuelSkill::WeakenStrike, On::Caster, defense, 1.2_d, 4},
        {DuelSkill::ProtectiveWinds, On::Ally, defense, 1.15_d, 4},
        {DuelSkill::BlazingEmpowerment, On::Caster, damage, 1.5_d, 4},
        {DuelSkill::TeamBlaze, On::Ally, damage, 1.3_d, 4},
        {DuelSkill::EnduringFortitude, On::Ally, damage, 0.8_d, 4},
        {DuelSkill::SmotheringFlames, On::Enemy, damage, 0.75_d, 4, EggType::Fire},
        {DuelSkill::SnowCurse, On::Enemy, attack, 0.75_d, 4},
        {DuelSkill::SnowstormTrap, On::Enemy, attack, 0.8_d, 4},
        {DuelSkill::GlacialEmpowerment, On::Ally, skill, 1.3_d, 4},
        {DuelSkill::ChillFlow, On::Enemy, skill, 0.7_d, 4, EggType::Water},
        {DuelSkill::ChargedWeakness, On::Enemy,
            [](const Slot& s) {
                // The factors are kept by attacker type, so they are multiplied together. The
                // product is 1 again whether an entry has been removed or merely set back to 1.
                Decimal product = 1;
                for (const auto& [type, factor] : s.extraDamageByAttckerEggType)
                    product *= factor;
                return product;
            },
            1.3_d, 4},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(NameOf(c.skill));
        Slot& caster = Caster(c.skill);
        Slot& target = Target(c.on, caster, c.targetType);
        Cast(caster);
        EXPECT_EQ(c.read(target), c.during);
        // The two reads stand 0.2 seconds on either side of the end: for an effect of 4 seconds at
        // 3.8, still running, and at 4.2, over.
        PassDuel(c.seconds - 0.2);
        EXPECT_EQ(c.read(target), c.during);
        PassDuel(0.4);
        // The comparison is exact, so a factor that was divided out with a remainder would fail
        // here.
        EXPECT_EQ(c.read(target), 1);
        EXPECT_EQ(target.activeSkillsCounter.At(c.skill), 0);
        // For a skill on its own caster both names mean the same slot, which is then cleaned
        // twice.
        caster.CleanSlot();
        target.CleanSlot();
    }
}

TEST_F(SkillPatternsTest, ATimedFlagIsSetAndClearedAgain)
{
    struct Case {
        DuelSkill skill;
        On on;
        std::function<bool(const Slot&)> set;
        double seconds;
    };
    // Not all of these are plain flags. The focus skills override how the egg chooses its target,
    // PhantomVeil is seen by its counter alone, and IceBond fills a list of slot ids.
    const std::vector<Case> cases{
        {DuelSkill::FrozenLock, On::Enemy, [](const Slot& s) { return s.isDisable; }, 2.5},
        {DuelSkill::AbsoluteFreeze, On::Enemy, [](const Slot& s) { return s.isDisable; }, 2},
        {DuelSkill::ArcaneSeal, On::Ally, [](const Slot& s) { return s.isGhost; }, 2},
        {DuelSkill::UndyingWill, On::Caster, [](const Slot& s) { return s.isUnkillable; }, 2.5},
        {DuelSkill::HuntMark, On::Caster,
            [](const Slot& s) { return s.overrideSTG == DuelsVulnerableEggAlgo::HigherDamage; }, 4},
        {DuelSkill::PredatorFocus, On::Caster,
            [](const Slot& s) { return s.overrideSTG == DuelsVulnerableEggAlgo::LowerHealth; }, 4},
        {DuelSkill::UnchainedFury, On::Ally,
            [](const Slot& s) { return s.overrideSTG == DuelsVulnerableEggAlgo::Random; }, 4},
        {DuelSkill::TotalAnarchy, On::Ally,
            [](const Slot& s) { return s.overrideSTG == DuelsVulnerableEggAlgo::Random; }, 3},
        {DuelSkill::PhantomVeil, On::Caster,
            [](const Slot& s) { return s.activeSkillsCounter.At(DuelSkill::PhantomVeil) == 1; }, 3},
        {DuelSkill::IceBond, On::Enemy, [](const Slot& s) { return s.safeSlotIds == std::vector<int>{0}; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.skill));
        Slot& caster = Caster(c.skill);
        // IceBond gets a Water egg as its target. The empty optional is written out because both
        // branches need a common type.
        Slot& target = Target(c.on, caster, c.skill == DuelSkill::IceBond ? EggType::Water : std::optional<EggType>());
        Cast(caster);
        EXPECT_TRUE(c.set(target));
        PassDuel(c.seconds - 0.2);
        EXPECT_TRUE(c.set(target));
        PassDuel(0.4);
        EXPECT_FALSE(c.set(target));
        caster.CleanSlot();
        target.CleanSlot();
    }
}

TEST_F(SkillPatternsTest, OneHitDealsItsFactorOfTheRightDamage)
{
    struct Case {
        DuelSkill skill;
        double factor;
        bool ofTarget = false; // Shock turns the target's own damage on it
        std::optional<EggType> targetType = {};
    };
    const std::vector<Case> cases{{DuelSkill::FlameBurst, 2}, {DuelSkill::WaterSplash, 1.2},
        {DuelSkill::MeteorVolley, 1.3}, {DuelSkill::DragonWrath, 3}, {DuelSkill::StormSurge, 1.2},
        {DuelSkill::Shock, 1.5, true, EggType::Electric}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.skill));
        Slot& caster = Caster(c.skill);
        Slot& target = Target(On::Enemy, caster, c.targetType);
        // Read before the cast, so that nothing the hit does can change the expectation. For Shock
        // it is 1.5 times the target's own damage, for the others a multiple of the caster's.
        const double expected = (c.ofTarget ? target.TotalDamage() : caster.TotalDamage()) * c.factor;
        Cast(caster);
        EXPECT_NEAR(target.startHP - target.currentHP, expected, 1e-6);
        // The damage lands with the cast, but the effect's mark stays a little longer, and after
        // 1.7 seconds it has to be gone.
        PassDuel(1.7);
        EXPECT_EQ(target.activeSkillsCounter.At(c.skill), 0);
        EXPECT_EQ(target.SkillsContainer().ChildCount(), 0u) << "The hit's mark has gone";
        caster.CleanSlot();
        target.CleanSlot();
    }
}

TEST_F(SkillPatternsTest, ATickASecondComesAtOnceAndOnceForEachWholeSecond)
{
    struct Case {
        DuelSkill skill;
        On on;
        double perTick; // of the target's start health for a heal, of the caster's damage for a hit
        int ticks;
    };
    const std::vector<Case> cases{{DuelSkill::VitalRegeneration, On::Caster, 0.04, 4},
        {DuelSkill::HealingRain, On::Ally, 0.03, 4}, {DuelSkill::BurningCurse, On::Enemy, 0.6, 3},
        {DuelSkill::FrostbiteStrike, On::Enemy, 0.5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.skill));
        Slot& caster = Caster(c.skill);
        Slot& target = Target(c.on, caster);
        // Half health leaves room in both directions. Four heals of 4 % add 16 % of the start
        // health, so no tick is cut off at the full value.
        target.currentHP = target.startHP / 2;
        const double start = target.currentHP;
        const bool heals = c.on != On::Enemy;
        // The step carries a sign, positive for a heal and negative for a hit, so the same three
        // checks serve both.
        const double step = heals ? target.startHP * c.perTick : -caster.TotalDamage() * c.perTick;
        Cast(caster);
        EXPECT_NEAR(target.currentHP - start, step, 1e-6);
        // The first tick comes with the cast. Four ticks therefore fall at 0, 1, 2 and 3 seconds,
        // and at 3.5 all of them have come.
        PassDuel(c.ticks - 0.5);
        EXPECT_NEAR(target.currentHP - start, step * c.ticks, 1e-6);
        PassDuel(2);
        EXPECT_NEAR(target.currentHP - start, step * c.ticks, 1e-6) << "No tick after the whole seconds";
        caster.CleanSlot();
        target.CleanSlot();
    }
}

TEST_F(SkillPatternsTest, AFrostbiteBitesOnWithTheDamageOfTheEggDroppedIntoItsDeadCastersSlot)
{
    // At eight stars it bites five times, for 0.9 of the damage of whatever stands in the caster's slot.
    Slot& caster = Caster(DuelSkill::FrostbiteStrike, 8);
    Slot& bitten = Target(On::Enemy, caster);
    // With this much health the egg survives every bite, so the loss counts them all.
    bitten.startHP = bitten.currentHP = 1e9;
    const double first = caster.TotalDamage() * 0.9;
    Cast(caster);
    PassDuel(1.5);
    // After 1.5 seconds the bites at 0 and 1 have landed.
    EXPECT_NEAR(bitten.startHP - bitten.currentHP, 2 * first, 1e-6);

    // Twice its health kills the caster. The bite at 2 seconds then finds an empty slot: it deals
    // nothing, but it does not end the effect.
    caster.OnBeenAttacked(bitten, caster.currentHP * 2, DuelDamageTooltipType::Skill);
    PassDuel(1);
    ASSERT_FALSE(caster.HasEgg());
    EXPECT_NEAR(bitten.startHP - bitten.currentHP, 2 * first, 1e-6) << "an empty slot bites for nothing";
    // Twelve stars give the new egg a damage that differs from the first one's, which the check
    // below makes sure of. Otherwise the test could not tell whose damage the later bites use.
    Place(false, 0, 0, EggWith(DuelSkill::None), 12);
    const double second = caster.TotalDamage() * 0.9;
    ASSERT_NE(second, first);
    // This reaches 5.5 seconds. The bites at 3 and 4 use the new egg's damage, and with the one
    // that was lost at 2 that makes all five.
    PassDuel(3);
    EXPECT_NEAR(bitten.startHP - bitten.currentHP, 2 * first + 2 * second, 1e-6);
    EXPECT_EQ(bitten.activeSkillsCounter.At(DuelSkill::FrostbiteStrike), 0);
}

TEST_F(SkillPatternsTest, AFireHitAfterAWaitEndsTheEffectWhenItsCastersSlotHasEmptied)
{
    // The burn's first tick lands; by the second the caster's slot is empty, so the burn ends there, and an egg put
    // into that slot afterwards does not bring it back.
    Slot& caster = Caster(DuelSkill::BurningCurse);
    Slot& burning = Target(On::Enemy, caster);
    Cast(caster);
    const double afterFirst = burning.currentHP;
    ASSERT_LT(afterFirst, burning.startHP);
    // The slot is emptied between the tick at the cast and the one a second later, so the next
    // tick is the first to find no caster.
    caster.CleanSlot();
    PassDuel(1.2);
    EXPECT_EQ(burning.activeSkillsCounter.At(DuelSkill::BurningCurse), 0);
    EXPECT_EQ(burning.SkillsContainer().ChildCount(), 0u);
    Place(false, 0, 0, EggWith(DuelSkill::None));
    PassDuel(2);
    EXPECT_EQ(burning.currentHP, afterFirst);
    caster.CleanSlot();
    burning.CleanSlot();

    // The blast's neighbour would be hit half a second later: with the caster gone it is not, and its mark goes then,
    // while the main target's mark keeps its time.
    Slot& blaster = Caster(DuelSkill::InfernoBlast);
    Slot& one = Place(true, 3, 0, EggWith(DuelSkill::None));
    Slot& other = Place(true, 3, 1, EggWith(DuelSkill::None));
    Cast(blaster);
    blaster.CleanSlot();
    PassDuel(0.7);
    const auto marks = [](const Slot& slot) { return slot.activeSkillsCounter.At(DuelSkill::InfernoBlast); };
    // The marks are summed because the test does not fix which of the two eggs is the main target.
    // One mark in all means that the neighbour's has gone.
    EXPECT_EQ(marks(one) + marks(other), 1);
    // The sum equals the larger loss only if the other loss is zero. Losses of 30 and 0 pass; 30
    // and 15 would give 45 against 30.
    EXPECT_EQ(one.startHP - one.currentHP + other.startHP - other.currentHP,
        std::max(one.startHP - one.currentHP, other.startHP - other.currentHP))
        << "Only the main target was hit";
    one.CleanSlot();
    other.CleanSlot();
}

TEST(SkillPayloadsTest, ComparePayloadsByValueAndPrintThemByTheirMembers)
{
    const DropDiscountActivatedPayload discount{DuelSource::Player, 0.25_d};
    EXPECT_EQ(discount, (DropDiscountActivatedPayload{DuelSource::Player, 0.25_d}));
    // Written with == inside EXPECT_FALSE, so that it is the equality operator itself that has to
    // tell the two sources apart.
    EXPECT_FALSE(discount == (DropDiscountActivatedPayload{DuelSource::Enemy, 0.25_d}));
    const std::vector<std::pair<std::string, std::string>> cases{
        {Base::ToText(discount), "DropDiscountActivatedPayload { Source = Player, Discount = 0.25 }"},
        {Base::ToText(BattleRushActivatedPayload{DuelSource::Enemy, -0.3_d}),
            "BattleRushActivatedPayload { Source = Enemy, SpeedFactor = -0.3 }"},
        {Base::ToText(ReduceEnemyManaPayload{DuelSource::Player, 8}),
            "ReduceEnemyManaPayload { Source = Player, Percentage = 8 }"},
        {Base::ToText(SummonerBlessingActivatedPayload{true, 6, 2}),
            "SummonerBlessingActivatedPayload { IsEnemy = true, Duration = 6, AdditionalHealth = 2 }"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(SkillEffectViewTest, AFreezeHasThreeStagesAndNoOther)
{
    SkillEffectView view(Sprite(), 0, SkillLook::Frozen);
    for (const FrozenLockState state : ValuesOf<FrozenLockState>())
        EXPECT_NO_THROW(view.ActivateState(state));
    try {
        // An enumeration can hold a number that none of its names has, such as this 3 after the
        // last stage. The try block is there to check the message as well as the type of the
        // exception, and ADD_FAILURE catches the case that nothing is thrown.
        view.ActivateState(FrozenLockState(3));
        ADD_FAILURE() << "No fourth stage";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("state"));
    }
}

TEST_F(SkillPatternsTest, ChaoticSwapCutsTheOtherSidesManaOnceASecond)
{
    // Without the enemy's own mana income, each change of the number comes from the skill.
    Writable().enemyManaGenerateFactor = 0;
    Writable().enemyCurrentMana = 100;
    Slot& caster = Caster(DuelSkill::ChaoticSwap);
    Cast(caster);
    // The first cut comes with the cast and takes 8 % of the 100.
    EXPECT_EQ(Duel().enemyCurrentMana, 92);
    Cast(caster);
    EXPECT_EQ(Duel().enemyCurrentMana, 92) << "A side runs it once at a time";
    PassDuel(2.5);
    // Each cut takes 8 % of what is left. After the cuts at 0, 1 and 2 seconds, 100 has become 92,
    // then 84.64, then 77.8688.
    EXPECT_EQ(Duel().enemyCurrentMana, 77.8688_d);
    // At 3.5 seconds the number is unchanged, so there is no fourth cut.
    PassDuel(1);
    EXPECT_EQ(Duel().enemyCurrentMana, 77.8688_d);
}

TEST_F(SkillPatternsTest, WhatTheSlotShowsItselfHasNoMarkOfItsOwn)
{
    // The shield bar shows the shields, the skill lock the lockdown, and the egg's choice of target the focus.
    for (const auto& [skill, on] :
        {std::pair{DuelSkill::AegisShield, On::Caster}, {DuelSkill::GuardianEmbrace, On::Ally},
            {DuelSkill::SkillLockdown, On::Enemy}, {DuelSkill::PredatorFocus, On::Caster}}) {
        SCOPED_TRACE(NameOf(skill));
        Slot& caster = Caster(skill);
        Slot& target = Target(on, caster);
        Cast(caster);
        // The effect must be running at this point, or the missing mark would prove nothing.
        ASSERT_EQ(target.activeSkillsCounter.At(skill), 1);
        EXPECT_EQ(target.SkillsContainer().ChildCount(), 0u);
        // Long enough for the effect to end by itself before the slots are used for the next
        // skill.
        PassDuel(8);
        target.CleanSlot();
        caster.CleanSlot();
    }
}

TEST_F(SkillPatternsTest, AShieldTakesItsShareOfHealthAndGoesWithItsTimeOrWhenUsedUp)
{
    for (const auto& [skill, on, share, seconds] : {std::tuple{DuelSkill::AegisShield, On::Caster, 0.25, 5.0},
             {DuelSkill::GuardianEmbrace, On::Ally, 0.15, 4.0}}) {
        SCOPED_TRACE(NameOf(skill));
        Slot& caster = Caster(skill);
        Slot& target = Target(on, caster);
        Cast(caster);
        EXPECT_NEAR(target.currentShield, target.startHP * share, 1e-9);
        PassDuel(seconds + 0.2);
        EXPECT_EQ(target.currentShield, 0);

        // The first shield has run out with its time, so this cast gives a fresh one, to be used
        // up by a hit.
        Cast(caster);
        Slot& attacker = Place(true, 3, 4, EggWith(DuelSkill::None));
        // The hit is exactly as large as the shield: a quarter of the start health for
        // AegisShield, so 100 for an egg of 400.
        target.OnBeenAttacked(attacker, target.startHP * share, DuelDamageTooltipType::Skill);
        // The effect ends in the frames after the hit and long before its time, so two steps are
        // passed instead of seconds.
        game.Step(2);
        EXPECT_EQ(target.activeSkillsCounter.At(skill), 0) << "A used-up shield ends its effect";
        attacker.CleanSlot();
        caster.CleanSlot();
        target.CleanSlot();
    }
}

// The same path as for the factors of a slot, but these belong to a whole side or to the duel, so
// they are read from its data and no target is placed.
TEST_F(SkillPatternsTest, ASideFactorChangesForItsTimeAndOneSideCannotStackIt)
{
    struct Case {
        DuelSkill skill;
        std::function<Decimal(const DuelData&)> read;
        Decimal during;
        double seconds;
    };
    const std::vector<Case> cases{
        {DuelSkill::ManaFountain, [](const DuelData& d) { return d.manaGenerateFactor; }, 1.5_d, 6},
        {DuelSkill::SummonTax, [](const DuelData& d) { return d.enemySummonPriceFactor; }, 1.15_d, 6},
        {DuelSkill::DropDiscount, [](const DuelData& d) { return d.playerDropPriceFactor; }, 0.8_d, 6},
        {DuelSkill::SummonerDiscount, [](const DuelData& d) { return d.playerDropPriceFactor; }, 0.8_d, 6},
        {DuelSkill::SummonerBlessing, [](const DuelData& d) { return d.healthSummonFactor; }, 2, 6},
        {DuelSkill::SummonWeakness, [](const DuelData& d) { return d.damageSummonFactor; }, 1.2_d, 6},
        {DuelSkill::BattleRush, [](const DuelData& d) { return d.battleSpeedFactor; }, 1.25_d, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.skill));
        Slot& caster = Caster(c.skill);
        Cast(caster);
        EXPECT_EQ(c.read(Duel()), c.during);
        // A refresh of the settings while it runs does not free the side to run it again.
        Duels().Configuration.Parse();
        Cast(caster);
        // A second run would multiply the factor in again and turn the 1.5 of ManaFountain into
        // 2.25.
        EXPECT_EQ(c.read(Duel()), c.during);
        // BattleRush passes its own time at the speed that it gives.
        PassDuel(c.seconds - 0.2);
        EXPECT_EQ(c.read(Duel()), c.during);
        PassDuel(0.4);
        EXPECT_EQ(c.read(Duel()), 1);
        caster.CleanSlot();
    }
}

TEST_F(SkillPatternsTest, ListeningToHitsHealsOrSendsBackOnceAndNeverAnswersAReflection)
{
    Slot& vampire = Caster(DuelSkill::VampireStrike);
    Slot& attacker = Place(true, 3, 0, EggWith(DuelSkill::ThornedArmor));
    Cast(vampire);
    const double before = vampire.currentHP;
    vampire.OnBeenAttacked(attacker, 10, DuelDamageTooltipType::Normal);
    // Of the 10 points, 3 come back at once, which leaves a loss of 7. The attacker's armour plays
    // no part yet, because its skill is cast only later.
    EXPECT_NEAR(before - vampire.currentHP, 7, 1e-9) << "30 % of the hit is healed";
    vampire.CleanSlot();

    // Two thorned eggs: the first hit is sent back once, and the reflection is not answered.
    Slot& thorned = Caster(DuelSkill::ThornedArmor);
    Cast(thorned);
    Cast(attacker);
    // Both values are taken after the casts and just before the hit, so they hold the effect of
    // that hit alone.
    const double attackerBefore = attacker.currentHP;
    const double thornedBefore = thorned.currentHP;
    thorned.OnBeenAttacked(attacker, 10, DuelDamageTooltipType::Normal);
    // Had the attacker's armour answered the reflection, the first egg would have lost 20 here
    // instead of 10.
    EXPECT_NEAR(thornedBefore - thorned.currentHP, 10, 1e-9);
    EXPECT_NEAR(attackerBefore - attacker.currentHP, 10, 1e-9);
    // This passes the end of both armours. The second hit must then leave the attacker's health as
    // it is.
    PassDuel(4.2);
    const double after = attacker.currentHP;
    thorned.OnBeenAttacked(attacker, 10, DuelDamageTooltipType::Normal);
    EXPECT_EQ(attacker.currentHP, after) << "The armour has ended";
}

TEST_F(SkillPatternsTest, AFinalRevengeGrowsWithEachFiringAndStaysUntilTheNextDrop)
{
    Slot& caster = Caster(DuelSkill::FinalRevenge);
    Cast(caster);
    Cast(caster);
    // The two casts add up, unlike the effects that a side can run only once at a time.
    EXPECT_EQ(caster.diedRefelectionFactor, 0.6_d);
    PassDuel(2);
    // Time alone does not end it. The factor is gone only when a new egg stands in the slot.
    EXPECT_EQ(caster.diedRefelectionFactor, 0.6_d);
    caster.CleanSlot();
    EXPECT_EQ(Caster(DuelSkill::FinalRevenge).diedRefelectionFactor, 0);
}

TEST_F(SkillPatternsTest, ACopyTakesAnEmptySlotWithItsShareOfTheCopiedHealth)
{
    for (const auto& [skill, share] : {std::pair{DuelSkill::EchoClone, 0.4}, {DuelSkill::PhoenixMarch, 0.3}}) {
        SCOPED_TRACE(NameOf(skill));
        // The Phoenix fills the front row, where its caster does not stand.
        Slot& caster = Place(false, 1, 0, EggWith(skill));
        Cast(caster);
        // Finds each occupied slot on the player's board except the caster's own, which is told
        // apart by its address.
        const auto copies = Board(false).FilterSlots([&caster](const Slot& s) { return s.HasEgg() && &s != &caster; });
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0]->currentEgg->State.id, caster.currentEgg->State.id);
        // The share is taken from the caster's start health: a copy of an egg with 400 begins with
        // 160 for EchoClone and 120 for PhoenixMarch.
        EXPECT_NEAR(copies[0]->currentHP, caster.startHP * share, 1e-9);
        if (skill == DuelSkill::PhoenixMarch)
            EXPECT_EQ(copies[0]->row, 0);
        PassDuel(1.7);
        EXPECT_TRUE(copies[0]->HasEgg()) << "The copy stays";
        copies[0]->CleanSlot();
        caster.CleanSlot();
    }
}

TEST_F(SkillPatternsTest, AMarkedEmptySlotWaitsForTheNextEgg)
{
    // Without income the mana stays still, so the gain of 5 below can only come from the marked
    // slot.
    Writable().manaGenerateFactor = 0;
    Slot& trapper = Caster(DuelSkill::ManaTrap);
    Cast(trapper);
    const auto marked = Board(false).FilterSlots([](const Slot& s) { return s.ShowsManaMarker(true); });
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_NE(marked[0]->Find("MarkedLook"), nullptr);
    const Decimal mana = Duel().currentMana;
    // The egg goes into the first of the two marked slots. It pays at once and uses up that marker
    // alone, and the second one stays until its time is over.
    Place(false, marked[0]->row, marked[0]->column, EggWith(DuelSkill::None));
    EXPECT_EQ(Duel().currentMana, mana + 5);
    game.Step(2);
    EXPECT_FALSE(marked[0]->ShowsManaMarker(true));
    EXPECT_TRUE(marked[1]->ShowsManaMarker(true));
    PassDuel(6.2);
    EXPECT_FALSE(marked[1]->ShowsManaMarker(true)) << "An unmet marker goes with its time";

    Slot& storm = Caster(DuelSkill::StormTrap);
    Cast(storm);
    // The trap lies on a slot without an egg, so it is found by the skill's counter. The side
    // picks the slot, and the test has to look for it on the enemy's whole board.
    const auto trapped =
        Board(true).FilterSlots([](const Slot& s) { return s.activeSkillsCounter.At(DuelSkill::StormTrap) > 0; });
    ASSERT_EQ(trapped.size(), 1u);
    Slot& caught = Place(true, trapped[0]->row, trapped[0]->column, EggWith(DuelSkill::None));
    // The egg is frozen in the frames after it lands and not by the placing itself.
    game.Step(2);
    EXPECT_TRUE(caught.isDisable);
    EXPECT_NE(caught.Find("FrozenLook"), nullptr);
    PassDuel(2.2);
    EXPECT_FALSE(caught.isDisable);
    EXPECT_EQ(caught.activeSkillsCounter.At(DuelSkill::StormTrap), 0);
}

TEST_F(SkillPatternsTest, ScheduledHitsComeInTheirOrderWithTheirFactors)
{
    // The chain on a full board: hop 0 deals nothing, hop k deals k x (1 - 50 %) x 0.1 of the caster's damage.
    for (int row = 0; row < DuelBoardView::Rows; ++row)
        for (int col = 0; col < DuelBoardView::Columns; ++col)
            Place(true, row, col, EggWith(DuelSkill::None));
    Slot& chain = Caster(DuelSkill::LightningChain);
    // What one hop adds: 5 for a caster with a damage of 100, so that hop 5 deals 25 and hop 19
    // deals 95.
    const double hit = chain.TotalDamage() * 0.1 * 0.5;
    Cast(chain);
    PassDuel(1.2);
    const auto lost = [](int row, int col) {
        const Slot& slot = Board(true).At(row, col);
        return slot.startHP - slot.currentHP;
    };
    EXPECT_EQ(lost(3, 4), 0);
    EXPECT_NEAR(lost(3, 3), hit, 1e-6);
    // The checked slots fit a chain that turns round at the end of each row: hops 0 to 4 run
    // through row 3 from column 4 down to column 0, and hop 5 goes straight up to row 2, column 0.
    EXPECT_NEAR(lost(2, 0), 5 * hit, 1e-6);
    EXPECT_NEAR(lost(0, 4), 19 * hit, 1e-6);
    chain.CleanSlot();

    // Three fireballs, half a second apart, each landing a second after it leaves.
    Slot& barrage = Caster(DuelSkill::FireballBarrage);
    const auto enemyHealth = [] { return Board(true).GetCurrentTotalHealth(); };
    const double before = enemyHealth();
    const double fireball = barrage.TotalDamage() * 1.2;
    Cast(barrage);
    // The fireballs leave at 0, 0.5 and 1 second and land at 1, 1.5 and 2. So nothing has landed
    // at 0.9, one has at 1.1, and all three have at 2.2.
    PassDuel(0.9);
    EXPECT_EQ(enemyHealth(), before);
    PassDuel(0.2);
    EXPECT_NEAR(before - enemyHealth(), fireball, 1e-6);
    PassDuel(1.1);
    EXPECT_NEAR(before - enemyHealth(), 3 * fireball, 1e-6);
}

TEST_F(SkillPatternsTest, AFireballLeavingAsTheFirstLandsStillGoesForTheEggThatItKills)
{
    // Four fireballs at four stars. The first kills the closest egg as the third leaves: the second and the third are
    // spent on it, and only the fourth goes for the next egg.
    Slot& closest = Place(true, 3, 0, EggWith(DuelSkill::None));
    // One point of health makes sure that the first fireball kills the egg, which happens at 1
    // second, just when the third one leaves.
    closest.currentHP = 1;
    Slot& next = Place(true, 0, 4, EggWith(DuelSkill::None));
    next.startHP = next.currentHP = 1e9;
    Slot& barrage = Caster(DuelSkill::FireballBarrage, 4);
    const double fireball = barrage.TotalDamage() * 1.36;
    Cast(barrage);
    PassDuel(4);
    EXPECT_FALSE(closest.HasEgg());
    // The loss of exactly one fireball shows that the second and third did not turn to this egg
    // when their own target died.
    EXPECT_NEAR(next.startHP - next.currentHP, fireball, 1e-6);
}

TEST_F(SkillPatternsTest, OneOffsChangeTheSideOnce)
{
    Writable().manaGenerateFactor = 0;
    Writable().currentMana = 40;
    Cast(Caster(DuelSkill::ManaSurge));
    EXPECT_EQ(Duel().currentMana, 48);

    DuelHolderView& holder = DuelsTestAccess::Holder();
    Cast(Caster(DuelSkill::SummonExpansion));
    // The cast opens this place in the holder for about eight seconds, after which it must be
    // locked again.
    EXPECT_FALSE(holder.Item(3).IsLocked());
    PassDuel(8.2);
    EXPECT_TRUE(holder.Item(3).IsLocked());
    Cast(Place(true, 3, 0, EggWith(DuelSkill::SummonExpansion)));
    EXPECT_TRUE(holder.Item(3).IsLocked()) << "The enemy has no holder";
}

TEST_F(SkillPatternsTest, WhatLastsOnlyAsLongAsItsCasterEndsWithItThoughAnotherEggTakesItsSlot)
{
    // Each case casts at 0 and loses its caster at 0.2 s to an egg that is put into the same slot at once. From then on
    // it must do nothing more to the enemy.
    struct Case {
        DuelSkill skill;
        // Readies the enemy side just after the cast, and returns the egg that kills the caster.
        std::function<Slot&()> afterCast;
        std::function<double()> enemyLoss;
        // Of the caster's damage, what has left already and still lands: a hit from the slot counts whichever egg
        // stands in it.
        double inFlight = 0;
    };
    const auto enemyHealthLost = [] {
        double lost = 0;
        for (const Slot* slot : Board(true).FilterSlots([](const Slot& s) { return s.HasEgg(); }))
            lost += slot->startHP - slot->currentHP;
        return lost;
    };
    // Gives the enemy slots under the ScorchedGround effect, with or without an egg. The slot is
    // only known after the cast, so the case looks it up then.
    const auto scorched = [] {
        return Board(true).FilterSlots(
            [](const Slot& s) { return s.activeSkillsCounter.At(DuelSkill::ScorchedGround) > 0; });
    };
    const std::vector<Case> cases{
        // The fireball in flight lands, and no other leaves.
        {DuelSkill::FireballBarrage, []() -> Slot& { return Board(true).At(3, 0); }, enemyHealthLost, 1.2},
        // The egg put on the scorched ground burns no more.
        {DuelSkill::ScorchedGround,
            [&scorched]() -> Slot& {
                const Slot& ground = *scorched().front();
                return Place(true, ground.row, ground.column, EggWith(DuelSkill::None));
            },
            enemyHealthLost},
        // The mana drain stops.
        {DuelSkill::ChaoticSwap, []() -> Slot& { return Board(true).At(3, 0); },
            [] { return 100 - Duel().enemyCurrentMana.ToDouble(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.skill));
        // The duel is shared by the rows, so each one sets the mana back to 100 and keeps the
        // enemy's income at zero.
        Writable().enemyManaGenerateFactor = 0;
        Writable().enemyCurrentMana = 100;
        // Gives the skills an egg to aim at, and gives two of the rows the egg that kills the
        // caster.
        Place(true, 3, 0, EggWith(DuelSkill::None));
        Slot& caster = Caster(c.skill);
        Cast(caster);
        PassDuel(0.2);
        Slot& killer = c.afterCast();
        // The enemy's eggs stop charging, and so does the new egg below. Their ordinary attacks
        // would otherwise mix with the losses that the test measures.
        for (Slot* slot : Board(true).FilterSlots([](const Slot& s) { return s.HasEgg(); }))
            slot->StopCharge();
        // The damage has to be read while the caster is still alive, because its slot holds
        // another egg a moment later.
        const double inFlight = caster.TotalDamage() * c.inFlight;
        caster.OnBeenAttacked(killer, 1e12, DuelDamageTooltipType::Normal);
        ASSERT_FALSE(caster.HasEgg());
        Place(false, 0, 0, EggWith(DuelSkill::None)).StopCharge();
        // Taken after the caster's death, so it holds what the skill had done by then. For the
        // mana drain it is 8, and it must still be 8 four seconds later.
        const double lost = c.enemyLoss();
        PassDuel(4);
        EXPECT_NEAR(c.enemyLoss(), lost + inFlight, 1e-9);
        // The filter lets every slot through, since an effect can also lie on a slot without an
        // egg.
        for (Slot* slot : Board(true).FilterSlots([](const Slot&) { return true; })) {
            EXPECT_EQ(slot->activeSkillsCounter.At(c.skill), 0);
            slot->CleanSlot();
        }
        caster.CleanSlot();
    }
    // Its side is free to drain again.
    Writable().enemyCurrentMana = 100;
    Cast(Caster(DuelSkill::ChaoticSwap));
    // If the dead caster's run still blocked its side, this cast would do nothing and the mana
    // would stay at 100.
    EXPECT_EQ(Duel().enemyCurrentMana, 92);
}

TEST_F(SkillPatternsTest, ADescriptionShowsTheNextStarsValueInGreenWhereItChanges)
{
    // The rank is the index into this list. Rank 10 shows 11 and, in green, the 13 that follows.
    // Rank 11 shows 13 alone because the next value is the same, and rank 12 because there is no
    // next one.
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 13};
    for (const auto& [rank, text] : std::vector<std::pair<int, std::string>>{{0, "1<color=#00FF00>(2)</color>"},
             {10, "11<color=#00FF00>(13)</color>"}, {11, "13"}, {12, "13"}})
        EXPECT_EQ(IDuelSkillManager::GetSkillFullDescriptionFormat(rank, list), text) << rank;
    EXPECT_EQ(Manager(DuelSkill::FlameBurst).Description(12), "Burns the closest enemy for 4.4x damage.");
    EXPECT_EQ(Manager(DuelSkill::Shock).Description(0),
        "Shocks 1 enemy Electric eggs for 1.5<color=#00FF00>(1.6)</color>x their own damage.");
}

} // namespace
} // namespace Duels

namespace Duels {
namespace {

TEST_F(SkillPatternsTest, TheBoardShowsWhatTheSkillsDid)
{
    Slot& frost = Place(false, 0, 0, EggWith(DuelSkill::FrozenLock));
    Slot& fire = Place(false, 0, 2, EggWith(DuelSkill::BurningCurse));
    Slot& guard = Place(false, 0, 4, EggWith(DuelSkill::WeakenStrike));
    Slot& veil = Place(false, 1, 1, EggWith(DuelSkill::PhantomVeil));
    Slot& trap = Place(false, 1, 3, EggWith(DuelSkill::ManaTrap));
    Place(true, 3, 1, EggWith(DuelSkill::None, Eggs::EggType::Water));
    Place(true, 3, 3, EggWith(DuelSkill::None, Eggs::EggType::Fire));
    Place(true, 2, 2, EggWith(DuelSkill::None));
    for (Slot* caster : {&frost, &fire, &guard, &veil, &trap})
        Cast(*caster);
    // A few frames pass so that the looks are on the slots before they are counted.
    game.Step(3);
    // Counts the slots on both boards that hold a node with the look's name. A slot counts once,
    // however many such nodes it has.
    const auto looks = [](std::string_view look) {
        int count = 0;
        for (const bool enemy : {false, true})
            for (const Slot* slot : Board(enemy).FilterSlots([](const Slot&) { return true; }))
                count += slot->Find(fmt::format("{}Look", look)) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(looks("Frozen"), 1);
    EXPECT_EQ(looks("Burning"), 1);
    EXPECT_EQ(looks("Shielded"), 1);
    EXPECT_EQ(looks("Veiled"), 1);
    // ManaTrap marks two empty slots with a single cast, so this look is there twice.
    EXPECT_EQ(looks("Marked"), 2);
    Play("shot skills-on-the-board.png");
}

TEST_F(SkillPatternsTest, TheMarksOnASlotStandInTheOrderOfTheirPriority)
{
    Slot& slot = Place(false, 0, 0, EggWith(DuelSkill::None));
    // The priorities are added out of order and one of them twice, to show that a later mark is
    // put in its place among the others and that equal ones are both kept.
    for (const int priority : {5, 1, 3, 1})
        SkillEffectView::Show(slot, {}, priority, SkillLook::Badge);
    std::vector<int> order;
    for (std::size_t i = 0; i < slot.SkillsContainer().ChildCount(); ++i)
        order.push_back(dynamic_cast<const SkillEffectView&>(slot.SkillsContainer().Child(i)).Priority());
    EXPECT_THAT(order, testing::ElementsAre(1, 1, 3, 5));
    slot.CleanSlot();
}

} // namespace
} // namespace Duels
