#pragma once

#include "items/eggs/EggInfo.h"
#include "ui/View.h"

namespace Eggs {

// All there is to know about one egg: its portrait in its own scenery, and below that its progress, stats, skill and
// bonuses. The portrait takes whatever height the rest leaves.
class EggInfoGenericComponent : public Node {
public:
    void Inject(const EggInfo& eggInfo);

    // The egg bounces, and its newest star pops.
    void CelebrateStar(int stars);

    // For floating something over the portrait.
    Node& Portrait() const { return *portrait; }

protected:
    void Build() override;

private:
    Element<Node> BuildPortrait();
    Element<Node> BuildProgress();
    Element<Node> BuildStats();
    Element<Node> BuildSkill();
    Element<Node> BuildEffects();

    void ShowPortrait(const EggInfo& egg);
    void ShowStars(int stars);
    void ShowProgress(const EggInfo& egg);
    void ShowStats(const EggInfo& egg);
    void ShowSkill(const EggInfo& egg);

    BOUND(Node, portrait);
    BOUND(Image, eggBackgroundImage);
    BOUND(Image, eggRarityColorImage);
    BOUND(Image, eggImage);
    BOUND(Text, eggNameText);
    BOUND(Box, rarityLabelImage);
    BOUND(Text, rarityLabelNameText);
    BOUND(Image, eggCategoryImage);
    BOUND(Node, starsContainer);

    BOUND(Text, eggLevelText);
    BOUND(kit::Bar, eggExpSlider);
    BOUND(Text, eggCurrentExpText);
    BOUND(Text, eggCurrentAndTargetExpText);
    BOUND(kit::Bar, eggShardsSlider);
    BOUND(Text, eggCurrentShardsText);
    BOUND(Text, eggCurrentAndTargetShardsText);

    BOUND(Text, eggHealthFactorText);
    BOUND(Text, eggDamageFactorText);
    BOUND(Text, eggAttackSpeedFactorText);
    BOUND(Text, eggMaxTargetsFactorText);

    BOUND(Node, skillContainer);
    BOUND(Image, skillImage);
    BOUND(Text, skillName);
    BOUND(Text, skillDescription);

    BOUND(Text, passiveEffectText);
    BOUND(Text, activeEffectText);
};

} // namespace Eggs
