#pragma once

#include "framework/conditions/KGCondition.h"
#include "ui/View.h"

namespace Eggs {

// The pedestal of one team slot: with its egg, vacant, or locked.
class InventoryCharacterStageWidget : public Node {
public:
    explicit InventoryCharacterStageWidget(int index) : stageIndex(index) {}

    void PutCharacter(Sprite sprite, int width, int height);
    void RemoveCharacter(const std::optional<KGCondition>& condition);

protected:
    void Build() override;
    void Start() override;

private:
    void OnClick() const;

    int stageIndex;
    BOUND(Button, button);
    BOUND(Image, stageImage);
    BOUND(Node, activeSide);
    BOUND(Image, eggImage);
    BOUND(Node, vacancy);
    BOUND(Node, lockIcon);
    BOUND(Text, lockText);
};

} // namespace Eggs
