#pragma once

#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "duels/DuelOwnerData.h"
#include "duels/DuelsVulnerableEggAlgo.h"
#include "duels/view/ToolTip.h"
#include "items/eggs/EggInfo.h"
#include "items/eggs/EggType.h"
#include "skills/DuelSkill.h"
#include "ui/View.h"
#include "ui/widgets/PriorityTransform.h"

#include <optional>

namespace KGInfrastructure {
class KGFlyingCoinsContainer;
}

namespace Duels {

class DuelBoardView;
class DuelHolderView;

// What kind of hit an egg takes, which is also how its number looks.
enum class DuelDamageTooltipType { Normal, Heal, Skill, Reflect, Miss };

// One cell of a duel board, and the egg that fights in it: its health and shield, its damage, its two charges, and
// the factors and flags that skills change. Every hit goes through OnBeenAttacked.
class DuelBoardSlotView : public Node {
public:
    static constexpr float Width = 178;
    static constexpr float Height = 140;

    void Initialize(DuelBoardView& board, DuelHolderView* holder, int rowNumber, int colNumber, bool isEnemy,
        const DuelOwnerData& ownerData, bool displayHpText);

    void Drop(Eggs::EggInfo eggInfo, Decimal skillChargeDuration, double slotHealthDecrease);

    void StartCharge() { _charging = true; }
    void StopCharge() { _charging = false; }
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void CleanSlot();

    double TotalDamage() const { return currentDMG * damageFactor.ToDouble(); }
    bool HasEgg() const { return currentEgg.has_value(); }
    // Still showing an egg: a living one, or one that died less than 0.2 s ago.
    bool IsBusy() const;

    void OnBeenAttacked(DuelBoardSlotView& attacker, double damage, DuelDamageTooltipType source);
    void HealHealth(double healAmount);
    void PutExtraShield(double shieldAmount);
    void TryRemoveExtraShield();
    void LockFromUsingSkill();
    void UnlockFromUsingSkill();
    void ShowDiedEffect(bool shown);

    // A mana marker pays whichever side it is for when an egg is dropped here; a skill shows and hides it. The own
    // side's marker pays the slot's side, the other one the opposite side.
    void ShowManaMarker(bool ownSide, int amount);
    void HideManaMarker(bool ownSide);
    bool ShowsManaMarker(bool ownSide) const;

    // Where the skills acting on this egg show themselves.
    PriorityTransform& SkillsContainer() const { return *skillsContainer; }

    void ShowDamageToolTipAsync(double damage, DuelDamageTooltipType tooltipType,
        DuelDamageMultiplierType multiplierType);
    Task<> ActivateCoinsAnimation(Ref<Node> target, int amount);

    DuelBoardView* currentBoard = nullptr;
    DuelHolderView* currentHolder = nullptr;
    DuelOwnerData ownerData;
    bool dropAvailable = false;
    int row = 0;
    int column = 0;
    int uniqueId = 0;
    bool enemySlot = false;

    std::optional<Eggs::EggInfo> currentEgg;
    Decimal currentSkillChargeDuration = -1;
    double startShield = 0;
    double currentShield = 0;
    double currentHP = 0;
    double startHP = 0;
    double currentDMG = 0;
    Decimal currentAttackCharger = 0;
    Decimal currentSkillCharger = 0;

    // Cancelled 0.2 s after the egg dies, and replaced at every drop.
    CancellationToken DiedToken() const { return _died.Token(); }

    OrderedMap<DuelSkill, int> activeSkillsCounter;
    std::vector<int> safeSlotIds;
    Decimal damageFactor = 1;
    Decimal defenseFactor = 1;
    Decimal diedRefelectionFactor = 0;
    Decimal skillChargeSpeedFactor = 1;
    Decimal attackChargeSpeedFactor = 1;
    bool isPaused = false;
    bool isGhost = false;
    bool isDisable = false;
    bool isUnkillable = false;
    Decimal initialHealthBonus = 1;
    Decimal initialDamageBonus = 1;
    OrderedMap<Eggs::EggType, Decimal> extraDamageByAttckerEggType;
    DuelsVulnerableEggAlgo overrideSTG = DuelsVulnerableEggAlgo::None;

protected:
    void Build() override;
    void Awake() override { Listen({Gesture::Drop}); }
    void Update() override;
    void OnDrop(const PointerEvent& event) override;
    void OnDragEnter(const PointerEvent& event) override;
    void OnDragLeave(const PointerEvent& event) override;

private:
    void Charge();
    void ShowHealth();
    Task<> DestroyAsync(Ref<DuelBoardSlotView> attacker, int attackerEggId);
    Task<> ShowNumberLater(double damage, DuelDamageTooltipType tooltipType, DuelDamageMultiplierType multiplierType);

    bool _charging = false;
    bool _dying = false;
    CancellationSource _died;

    BOUND(Box, dropHighlight);
    BOUND(Node, busyContainer);
    BOUND(Image, eggImage);
    BOUND(Text, raritySignText);
    BOUND(Node, bars);
    BOUND(Slider, hpSlider);
    BOUND(Slider, shieldSlider);
    BOUND(Slider, attackChargerSlider);
    BOUND(Slider, skillChargerSlider);
    BOUND(Text, hpText);
    BOUND(Node, skillLocker);
    BOUND(Node, damageTooltipContainer);
    BOUND(Node, diedEffectContainer);
    BOUND(PriorityTransform, skillsContainer);
    BOUND(Node, enemySummonExtraManaContainer);
    BOUND(Text, enemySummonExtraManaText);
    BOUND(Node, playerSummonExtraManaContainer);
    BOUND(Text, summonExtraManaText);
    BOUND(KGFlyingCoinsContainer, flyingCoins);
};

} // namespace Duels
