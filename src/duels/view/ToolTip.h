#pragma once

#include "ui/View.h"

namespace Duels {

// How hard a normal hit landed; the value is the multiplier.
enum class DuelDamageMultiplierType { X1 = 1, X2 = 2, X3 = 3 };

// A number that rises from where something happened, fades and goes.
class ToolTip : public Node {
public:
    // As wide as its container, in the container's middle.
    static Element<ToolTip> Make();

    void InitializeBasicDamage(double damage, DuelDamageMultiplierType multiplierType, float parentWidth);
    void InitializeMissDamage(float parentWidth);
    void InitializeHealing(double health, float parentWidth);
    void InitializeSkillDamage(double damage, float parentWidth);
    void InitializeReflectDamage(double damage, float parentWidth);
    void InitializeManaReduce(double amount, float parentWidth);
    void InitializeManaIncrease(double amount, float parentWidth);
    void InitializeTimeAdded(int amount, bool isEnemy, float parentWidth);

    // The look of the number.
    static constexpr float textSize = 64;
    static constexpr float moveDuration = 1.0f;
    static constexpr float height = 90;

protected:
    void Build() override;

private:
    void Show(std::string text, float scale, Color color, float parentWidth);

    BOUND(Text, damageText);
};

} // namespace Duels
