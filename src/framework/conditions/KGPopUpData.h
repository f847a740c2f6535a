#pragma once

#include "framework/Prelude.h"
#include "ui/sprites/GameSprite.h"

namespace KGInfrastructure {

// An offer's pop-up, as its settings describe it.
struct KGPopUpData {
    GameSprite DynamicIconId = GameSprite::None;
    float IconScaleX = 1;
    float IconScaleY = 1;
    std::string Title;
    int Worth = 0; // The price times this is shown as the former price.

    RECORD(KGPopUpData, FIELD(DynamicIconId), FIELD(IconScaleX), FIELD(IconScaleY), FIELD(Title), FIELD(Worth));
};

} // namespace KGInfrastructure
