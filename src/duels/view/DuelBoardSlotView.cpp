/*
 * Runs one square of a duel board and the egg in it. Initialize readies the square for a duel,
 * Drop puts an egg in with fresh state, and once charging is started Update fills the attack and
 * skill charges, which send a signal when full. Hits come back through OnBeenAttacked, which takes
 * them off the shield and then the health and hands a dead egg to DestroyAsync. The _died token
 * ties effects to one egg: Drop renews it, and it is cancelled when the death has played out.
 */
#include "duels/view/DuelBoardSlotView.h"

#include "duels/DuelsService.h"
#include "duels/DuelsSignals.h"
#include "duels/view/DuelHolderView.h"
#include "engine/Runtime.h"
#include "engine/tasks/Wait.h"
#include "framework/random/KGRandomService.h"
#include "framework/utils/KGFormatUtils.h"
#include "items/eggs/EggConfig.h"
#include "ui/home/view/KGFlyingCoinsContainer.h"
#include "ui/kit/Kit.h"
#include "ui/settings/KGVibration.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>
#include <cstdlib>

namespace Duels {
namespace {

using KGFormatUtils::FormatCurrency;

constexpr float ParentWidth = 5;
// For this long after a death the picture stays, so IsBusy holds and the player cannot drop an egg
// here.
constexpr double DeathSeconds = 0.2;
// Upper bound of the random wait before a number appears, which spreads out the numbers of hits
// that land together.
constexpr int MostNumberDelayMs = 134;
// The egg stands with its feet on the bars, its head over the top of the square.
constexpr float EggFeet = 110;
constexpr float BarWidth = 152;

Element<Slider> ChargeBar(Color color, float height, Bound<Slider>& field)
{
    return kit::ProgressBar(color, height).Width(BarWidth).Bind(field);
}

// Built hidden. The bound text does more than show the amount: Drop reads the payment back from
// it.
Element<Node> ManaMarker(Color color, Bound<Text>& amount)
{
    return Make<Box>(BoxStyle{.face = color, .radius = kit::Radius::Round, .outline = 4, .outlineColor = kit::Ink})
        .AsRow(4)
        .Padding({8, 2, 12, 2})
        .Hidden()
        .With(kit::Icon("ui/mana", 32), kit::Label("0").FontSize(30).Bind(amount));
}

// The label is where the slot keeps the amount, so its text must stay a plain integer; atoi gives
// 0 for text that does not start with a number.
int AmountIn(const Text& text)
{
    return std::atoi(text.GetText().c_str());
}

// A percentage with four decimals: a draw of 255,000 gives 25.5. Callers test chance >
// RandomPercent(), so a chance of 0 never succeeds.
double RandomPercent()
{
    return double(ServiceLocator::Get<KGRandomService>().RandomRange(0, 1'000'000)) / 10'000;
}

} // namespace

void DuelBoardSlotView::Build()
{
    SetWidth(Width);
    SetHeight(Height);
    Add(Make<Box>(BoxStyle{.face = Color::Hex(0x5FCF3A, 0.35f),
                      .radius = kit::Radius::Slot,
                      .outline = 6,
                      .outlineColor = Color::Hex(0x2C8F38)})
            .Fill()
            .Hidden()
            .Bind(dropHighlight));
    Add(Make<Box>(Color::Hex(0xFFE680, 0.55f), kit::Radius::Slot)
            .Fill()
            .Hidden()
            .With(kit::Icon("ui/sparkle", 120).At(Anchor::Center), kit::Icon("ui/skull", 64).At(Anchor::Center))
            .Bind(diedEffectContainer));

    auto picture = Make().Fill().Hidden().Bind(busyContainer);
    // 110 - 140 = -30 puts the bottom of the picture 30 above the lower edge of the square. The
    // size is provisional, as Drop sets the width and height of each egg.
    picture->Add(Make<Image>().Size(176).At(Anchor::Bottom, {0, EggFeet - Height}).Bind(eggImage));
    picture->Add(Make<Box>(Color::Hex(0x8A7CFF, 0.55f), kit::Radius::Slot).Fill().Hidden().Bind(skillLocker));
    // Health reads at a glance; the two charges are thinner, one under the other.
    auto barColumn = Make().AsColumn(2).At(Anchor::Bottom, {0, -6}).Bind(bars);
    // The shield bar lies over the health bar as the second child of the stack. Initialize reaches
    // it as Child(1), so the order matters.
    barColumn->Add(kit::Stack(ChargeBar(kit::BarColor::Health, 26, hpSlider),
        ChargeBar(Color::Hex(0xDDE6F0), 26, shieldSlider).Hidden()));
    barColumn->Add(ChargeBar(kit::BarColor::Progress, 13, attackChargerSlider));
    barColumn->Add(ChargeBar(kit::BarColor::Skill, 13, skillChargerSlider));
    picture->Add(std::move(barColumn));
    picture->Add(kit::Label().FontSize(34).At(Anchor::Center, {0, 8}).Hidden().Bind(hpText));
    // The rarity's letter in its colour, on a dark tag in the square's corner.
    picture->Add(kit::Chip("C", kit::Night).FontSize(30).At(Anchor::TopLeft, {2, 2}).Bind(raritySignText));
    Add(std::move(picture));

    Add(Make<PriorityTransform>().AsRow(4).At(Anchor::TopRight, {-6, 6}).Bind(skillsContainer));
    Add(ManaMarker(Color::Hex(0xFF5068), enemySummonExtraManaText)
            .At(Anchor::BottomLeft, {8, -8})
            .Bind(enemySummonExtraManaContainer));
    Add(ManaMarker(kit::BarColor::Mana, summonExtraManaText)
            .At(Anchor::BottomRight, {-8, -8})
            .Bind(playerSummonExtraManaContainer));
    Add(Make().Fill().Bind(damageTooltipContainer).Apply([](Node& node) { node.SetInputEnabled(false); }));
    Add(Make<KGFlyingCoinsContainer>(6, 64).Fill().Bind(flyingCoins));
    SetInputEnabled(true);
}

void DuelBoardSlotView::Initialize(DuelBoardView& board, DuelHolderView* holder, int rowNumber, int colNumber,
    bool isEnemy, const DuelOwnerData& sideData, bool displayHpText)
{
    row = rowNumber;
    column = colNumber;
    // Distinct across both boards while there are fewer than 100 columns and 10 rows: row 1,
    // column 2 is 102 on the player's board and 1102 on the enemy's.
    uniqueId = colNumber + 100 * rowNumber + (isEnemy ? 1000 : 0);
    // The slot keeps its own value of the side's data, which Drop and OnBeenAttacked read later.
    ownerData = sideData;
    currentBoard = &board;
    currentHolder = holder;
    currentEgg.reset();
    isDisable = false;
    enemySlot = isEnemy;
    // Concerns drops by hand only: Drop itself does not look at it, so enemy squares can still be
    // filled from code.
    dropAvailable = !isEnemy;
    overrideSTG = DuelsVulnerableEggAlgo::None;
    _dying = false;

    // Health from an earlier duel would count towards this one's progress bar.
    startHP = currentHP = 0;

    busyContainer->SetActive(false);
    busyContainer->SetScale(1);
    busyContainer->SetPosition({});
    hpSlider->SetValue(1);
    hpSlider->Parent()->Child(1).SetActive(false);
    static_cast<kit::Bar&>(*hpSlider).SetColor(isEnemy ? kit::BarColor::EnemyHealth : kit::BarColor::Health);
    safeSlotIds.clear();
    skillChargerSlider->SetActive(false);
    skillLocker->SetActive(false);
    diedEffectContainer->SetActive(false);
    dropHighlight->SetActive(false);
    flyingCoins->Initialize();
    damageTooltipContainer->DestroyChildren();

    activeSkillsCounter.clear();
    // Gives each skill an entry that starts from zero.
    for (const DuelSkill skill : ValuesOf<DuelSkill>())
        activeSkillsCounter.Set(skill, 0);

    enemySummonExtraManaContainer->SetActive(false);
    playerSummonExtraManaContainer->SetActive(false);
    skillsContainer->DestroyChildren();
    hpText->SetActive(displayHpText);
    bars->SetActive(!displayHpText);
    // Drop reads these bonuses but does not reset them, so a value set between drops counts for
    // each later egg until the next Initialize.
    initialHealthBonus = initialDamageBonus = 1;
}

// Puts an egg in the square, replacing one that is there. The charge duration is in seconds. The
// health decrease comes off the current health but not off the starting health, so the egg appears
// already wounded.
void DuelBoardSlotView::Drop(Eggs::EggInfo eggInfo, Decimal skillChargeDuration, double slotHealthDecrease)
{
    // The old egg's effects end, and take back what they changed, before the new egg's state is set: an egg dropped
    // while the last one is still dying must not lose to them what they divide out again.
    _died.Renew();

    // Has to be read before eggInfo is moved from on the next line.
    const Eggs::EggConfig& config = eggInfo.Config();
    currentEgg = std::move(eggInfo);
    _dying = false;
    isUnkillable = false;
    busyContainer->SetActive(true);
    diedEffectContainer->SetActive(false);
    isPaused = false;
    eggImage->SetSprite(currentEgg->EggSprite());
    eggImage->SetWidth(float(config.DuelsWidth));
    eggImage->SetHeight(float(config.DuelsHeight));

    currentAttackCharger = currentSkillCharger = 0;
    damageFactor = defenseFactor = skillChargeSpeedFactor = attackChargeSpeedFactor = 1;
    isDisable = false;
    diedRefelectionFactor = 0;
    startShield = currentShield = 0;
    shieldSlider->SetActive(false);
    attackChargerSlider->SetValue(0);
    skillChargerSlider->SetValue(0);

    extraDamageByAttckerEggType.clear();
    // A factor of 1 leaves damage as it is; skills can then raise or lower it for one type of
    // attacker.
    for (const Eggs::EggType type : ValuesOf<Eggs::EggType>())
        extraDamageByAttckerEggType.Set(type, 1);
    safeSlotIds.clear();
    overrideSTG = DuelsVulnerableEggAlgo::None;

    // The bonuses are fixed into the egg's numbers here, whereas damageFactor is applied anew each
    // time TotalDamage is asked for.
    currentDMG = ownerData.Damage * (currentEgg->ATK() * initialDamageBonus).ToDouble();
    // With a side factor of 2, 50 HP and a bonus of 1.5 the egg starts from 150; a decrease of 30
    // leaves 120, and the bar stands at 0.8.
    startHP = ownerData.Health * (currentEgg->HP() * initialHealthBonus).ToDouble();
    currentHP = startHP - slotHealthDecrease;
    ShowHealth();

    currentSkillChargeDuration = skillChargeDuration;
    raritySignText->SetText(NameOf(config.Rarity).substr(0, 1));
    raritySignText->SetColor(ServiceLocator::Get<SpritesService>().GetRarityColor(config.Rarity));
    skillChargerSlider->SetActive(config.Skill != DuelSkill::None);

    const DuelSource own = enemySlot ? DuelSource::Enemy : DuelSource::Player;
    const DuelSource other = enemySlot ? DuelSource::Player : DuelSource::Enemy;
    // Markers are judged from the slot's side: on an enemy square this one pays the player. Drop
    // does not hide a marker after paying, so it pays again for the next egg if it is still
    // showing.
    if (enemySummonExtraManaContainer->IsActive())
        SignalBus::Get<GenerateExternalManaSignal>().Invoke({other, AmountIn(*enemySummonExtraManaText)});
    if (playerSummonExtraManaContainer->IsActive())
        SignalBus::Get<GenerateExternalManaSignal>().Invoke({own, AmountIn(*summonExtraManaText)});
}

void DuelBoardSlotView::ShowManaMarker(bool ownSide, int amount)
{
    (ownSide ? summonExtraManaText : enemySummonExtraManaText)->SetText(std::to_string(amount));
    (ownSide ? playerSummonExtraManaContainer : enemySummonExtraManaContainer)->SetActive(true);
}

bool DuelBoardSlotView::ShowsManaMarker(bool ownSide) const
{
    return (ownSide ? playerSummonExtraManaContainer : enemySummonExtraManaContainer)->IsActive();
}

void DuelBoardSlotView::HideManaMarker(bool ownSide)
{
    (ownSide ? playerSummonExtraManaContainer : enemySummonExtraManaContainer)->SetActive(false);
}

bool DuelBoardSlotView::IsBusy() const
{
    return busyContainer->IsActive();
}

void DuelBoardSlotView::CleanSlot()
{
    // Charging stays off until StartCharge is called again, as Drop does not turn it on.
    StopCharge();
    busyContainer->SetScale(1);
    busyContainer->SetPosition({});
    busyContainer->SetActive(false);
    diedEffectContainer->SetActive(false);
    currentEgg.reset();
    _dying = false;
}

void DuelBoardSlotView::Update()
{
    if (_charging)
        Charge();
}

void DuelBoardSlotView::Charge()
{
    if (!currentEgg || isPaused || isDisable)
        return;
    // Duel milliseconds: a frame of 16 ms at speed 2 adds 32, before the egg's own speed factors.
    const Decimal step = Decimal(double(DeltaTime()) * 1000) * ServiceLocator::Get<DuelsService>().DuelSpeed();
    currentAttackCharger += step * attackChargeSpeedFactor;
    currentSkillCharger += step * skillChargeSpeedFactor;

    // SPD is in attacks per second, so the charge is full after 1000 / SPD ms: at SPD 2 that is
    // 500, and a charger at 250 gives 0.5. An SPD of 0 gives an infinite duration and a ratio of
    // 0, so the egg does not attack.
    const double attackRatio = currentAttackCharger.ToDouble() / (1000 / currentEgg->SPD().ToDouble());
    const double skillRatio = currentSkillCharger.ToDouble() / (currentSkillChargeDuration.ToDouble() * 1000);
    attackChargerSlider->SetValue(float(std::clamp(attackRatio, 0.0, 1.0)));
    skillChargerSlider->SetValue(float(std::clamp(skillRatio, 0.0, 1.0)));

    // Listeners to the signals below may destroy this slot. The Ref tells whether it still exists
    // before a member is touched.
    const Ref<DuelBoardSlotView> self(*this);
    if (attackRatio >= 1) {
        attackChargerSlider->SetValue(0);
        // Reset before the signal goes out, so that listeners see an empty charge. What went over
        // the full mark is dropped, which limits an egg to one attack per frame.
        currentAttackCharger = 0;
        // The listener gets a pointer to the slot's own list, not a copy, so it must not keep it
        // beyond the life of the slot.
        SignalBus::Get<BrawlixAttackSignal>().Invoke({self, ownerData, enemySlot, TotalDamage(), &safeSlotIds});
    }
    // The attack may have cost the egg its life, or the duel its end.
    if (!self || !currentEgg || !_charging)
        return;
    // A locked skill goes on charging and stays full, so it fires on the first charging frame
    // after the lock is lifted.
    if (skillRatio >= 1 && !skillLocker->IsActive()) {
        skillChargerSlider->SetValue(0);
        currentSkillCharger = 0;
        SignalBus::Get<BrawlixSkillActivationSignal>().Invoke({self});
    }
}

// Takes a hit in a fixed order: the factors of type and defence, the double or triple roll, the
// dodge, the shield, then the health. Hits on an empty square, or from a slot whose egg is gone,
// are ignored.
void DuelBoardSlotView::OnBeenAttacked(DuelBoardSlotView& attacker, double damage, DuelDamageTooltipType source)
{
    if (!currentEgg || !attacker.currentEgg)
        return;
    // The attacker's details are taken now, because the signals and the reflected hit below can
    // end its egg or the slot itself.
    const Ref<DuelBoardSlotView> attackerRef(attacker);
    const int attackerEggId = attacker.currentEgg->State.id;
    const DuelOwnerData attackerSide = attacker.ownerData;

    double d = damage * extraDamageByAttckerEggType.GetOr(attacker.currentEgg->Config().Type, 1).ToDouble();
    // A defence of 1 is neutral: 1.25 lets 0.75 of the damage through, and 0.8 raises it to 1.2
    // times. Above 2 the result is negative, which the next check turns into 0.
    d *= (2 - defenseFactor).ToDouble();
    if (isGhost || d < 0)
        d = 0;

    auto multiplier = DuelDamageMultiplierType::X1;
    // Skill and reflected hits are never multiplied. The triple is rolled only when the double has
    // failed: with chances of 20 and 10, about 8 hits in 100 are tripled.
    if (source == DuelDamageTooltipType::Normal) {
        if (attackerSide.DoubleDamageChance > RandomPercent())
            multiplier = DuelDamageMultiplierType::X2;
        else if (attackerSide.TripleDamageChance > RandomPercent())
            multiplier = DuelDamageMultiplierType::X3;
    }
    DuelDamageTooltipType kind = source;
    // The dodge is rolled for each kind of hit, skills and reflections included, and overrides a
    // multiplier already won.
    if (ownerData.DodgeChance > RandomPercent()) {
        kind = DuelDamageTooltipType::Miss;
        d = 0;
    } else {
        // The enumerator's own value is the multiplier, so the values must stay equal to the
        // numbers they stand for.
        d *= double(int(multiplier));
    }

    ShowDamageToolTipAsync(d, kind, multiplier);
    // Reports the damage before the shield takes its part, and a miss as 0. The signal at the end
    // of the method carries what is left after the shield.
    SignalBus::Get<DamageDealtSignal>().Invoke({enemySlot ? DuelSource::Player : DuelSource::Enemy, d});

    if (currentShield > 0) {
        // A shield of 30 against a hit of 50 absorbs 30 and is gone, and 20 goes on to the health.
        const double absorbed = std::min(d, currentShield);
        currentShield -= absorbed;
        shieldSlider->SetValue(float(currentShield / startShield));
        d -= absorbed;
        if (currentShield <= 0) {
            shieldSlider->SetActive(false);
            startShield = currentShield = 0;
        }
    }

    currentHP = d < currentHP ? currentHP - d : 0;
    ShowHealth();

    const Ref<DuelBoardSlotView> self(*this);
    // An unkillable egg stays at 0 health, and the first hit after the flag is cleared kills it.
    // Setting _dying before the reflection keeps two reflecting eggs from killing each other over
    // and over.
    if (currentHP <= 0 && !isUnkillable && !_dying) {
        _dying = true;
        // Must come before DestroyAsync, which empties currentEgg: a hit from a slot without an
        // egg is ignored. The reflected part is of the damage left after the shield, even where
        // that exceeds the remaining health.
        if (diedRefelectionFactor > 0 && attackerRef)
            attackerRef->OnBeenAttacked(*this, d * diedRefelectionFactor.ToDouble(), DuelDamageTooltipType::Reflect);
        DestroyAsync(attackerRef, attackerEggId).Forget();
    }
    if (self)
        SignalBus::Get<DuelSlotReceivedDamageSignal>().Invoke(uniqueId,
            {attackerRef, self, d, source == DuelDamageTooltipType::Reflect});
}

Task<> DuelBoardSlotView::DestroyAsync(Ref<DuelBoardSlotView> attacker, int attackerEggId)
{
    // From here HasEgg is false while IsBusy is still true, so listeners to the death signal
    // already find the square without a living egg.
    currentEgg.reset();
    // Remembered before the signal, since a listener may drop a new egg here at once. Drop renews
    // the token, and the comparison after the wait then shows that the square has moved on.
    const CancellationToken dying = _died.Token();
    SignalBus::Get<BrawlixDiedSignal>().Invoke({attacker, Ref<DuelBoardSlotView>(*this), enemySlot, attackerEggId});
    co_await Delay(DeathSeconds);
    // An egg that a skill has put here meanwhile keeps its picture and its own token, even once it is dying too.
    if (_died.Token() != dying)
        co_return;
    _dying = false;
    busyContainer->SetActive(false);
    // Ends whatever waits on DiedToken, now that the picture is gone.
    _died.Cancel();
}

void DuelBoardSlotView::HealHealth(double healAmount)
{
    currentHP += healAmount;
    ShowHealth();
    ShowDamageToolTipAsync(std::min(startHP, healAmount), DuelDamageTooltipType::Heal, DuelDamageMultiplierType::X1);
}

// Replaces a shield rather than adding to it: 40 put over a remaining 20 gives 40.
void DuelBoardSlotView::PutExtraShield(double shieldAmount)
{
    shieldSlider->SetActive(true);
    shieldSlider->SetValue(1);
    startShield = currentShield = shieldAmount;
}

void DuelBoardSlotView::TryRemoveExtraShield()
{
    shieldSlider->SetActive(false);
    startShield = currentShield = 0;
}

void DuelBoardSlotView::LockFromUsingSkill()
{
    skillLocker->SetActive(true);
}

void DuelBoardSlotView::UnlockFromUsingSkill()
{
    skillLocker->SetActive(false);
}

void DuelBoardSlotView::ShowDiedEffect(bool shown)
{
    diedEffectContainer->SetActive(shown);
}

void DuelBoardSlotView::ShowHealth()
{
    // The text shows the health as it is, while the bar is held between 0 and 1, as healing can
    // lift the health above startHP. The test for a positive startHP avoids a division by zero.
    hpText->SetText(FormatCurrency(currentHP, -1));
    hpSlider->SetValue(startHP > 0 ? float(std::clamp(currentHP / startHP, 0.0, 1.0)) : 0.0f);
}

void DuelBoardSlotView::ShowDamageToolTipAsync(double damage, DuelDamageTooltipType tooltipType,
    DuelDamageMultiplierType multiplierType)
{
    ShowNumberLater(damage, tooltipType, multiplierType).Forget();
}

// Display only: the health has already changed when the number appears.
Task<> DuelBoardSlotView::ShowNumberLater(double damage, DuelDamageTooltipType tooltipType,
    DuelDamageMultiplierType multiplierType)
{
    const int delayMs = ServiceLocator::Get<KGRandomService>().RandomRange(0, MostNumberDelayMs);
    co_await Delay(delayMs / 1000.0);
    auto& number = damageTooltipContainer->Add(ToolTip::Make());
    switch (tooltipType) {
    case DuelDamageTooltipType::Normal: number.InitializeBasicDamage(damage, multiplierType, ParentWidth); break;
    case DuelDamageTooltipType::Heal: number.InitializeHealing(damage, ParentWidth); break;
    case DuelDamageTooltipType::Skill: number.InitializeSkillDamage(damage, ParentWidth); break;
    case DuelDamageTooltipType::Reflect: number.InitializeReflectDamage(damage, ParentWidth); break;
    case DuelDamageTooltipType::Miss: number.InitializeMissDamage(ParentWidth); break;
    }
}

Task<> DuelBoardSlotView::ActivateCoinsAnimation(Ref<Node> target, int amount)
{
    co_await flyingCoins->Fly(target, false, amount, GameSprite::Gold, 1);
}

void DuelBoardSlotView::OnDragEnter(const PointerEvent& event)
{
    // The same conditions as in OnDrop, except that the duel's consent is not asked until the egg
    // is let go.
    if (dropAvailable && !IsBusy() && dynamic_cast<DraggableItem*>(event.dragged))
        dropHighlight->SetActive(true);
}

void DuelBoardSlotView::OnDragLeave(const PointerEvent& /*event*/)
{
    dropHighlight->SetActive(false);
}

void DuelBoardSlotView::OnDrop(const PointerEvent& event)
{
    dropHighlight->SetActive(false);
    auto* dragged = dynamic_cast<DraggableItem*>(event.dragged);
    if (!dropAvailable || !dragged || IsBusy())
        return;
    DuelHolderItemView& item = dragged->Item();
    if (!item.eggInfo)
        return;
    // A copy, so that the steps below do not depend on what the item holds once it is told of the
    // placement.
    const Eggs::EggInfo egg = *item.eggInfo;
    auto& duels = ServiceLocator::Get<DuelsService>();
    // Asked last, after the slot's own checks, so that a drop the slot would refuse never reaches
    // the duel. If the duel declines, slot and item stay as they were.
    if (!duels.DropAction(egg))
        return;
    const Decimal duration = duels.Configuration.SkillChargeDuration(egg.Config().Skill, egg.State.stars);
    // An egg dropped by hand starts at full health.
    Drop(egg, duration, 0);
    item.OnPlaced();
    dragged->EndDrag();
    KGVibration::Vibrate();
    // Sent at the end, when the egg is in place and the drag is over.
    SignalBus::Get<SlotDroppedSignal>().Invoke();
}

} // namespace Duels
