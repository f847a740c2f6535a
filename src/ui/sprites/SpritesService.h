#pragma once

#include "base/Color.h"
#include "engine/widgets/Sprite.h"
#include "framework/services/KGService.h"
#include "items/Rarity.h"
#include "ui/sprites/GameSprite.h"

namespace KGInfrastructure {

struct SpritesConfiguration : Configuration {
    void Parse() override;

    // The player chooses from Avatar1 up to this one.
    int AmountOfAvatars = 0;

    // HTML colours for the basic frame. The first is also what the special frames are shown with.
    std::vector<std::string> AvatarsFrameColors;

    // One for each rarity, None included.
    std::vector<Color> RarityColors;

    RECORD(SpritesConfiguration, REMOTE_FIELD(AmountOfAvatars), REMOTE_FIELD(AvatarsFrameColors), FIELD(RarityColors));
};

// Turns what settings and saves name into pictures and colours. Start-up waits until it has indexed every picture;
// the pixels are decoded when one is first drawn.
class SpritesService : public KGService<SpritesConfiguration>, public IBlockerService {
public:
    void Initialize() override;
    bool IsReady() const override { return _isReady; }

    // A missing picture is logged and shown as None. Static, so that a view may ask while it is being built.
    static Sprite GetSprite(GameSprite sprite);

    // "#RRGGBB" and its kin, or a colour's name. Any other text is transparent.
    static Color GetColor(std::string_view hex);

    Color GetRarityColor(Items::Rarity rarity) const;

private:
    bool _isReady = false;
};

} // namespace KGInfrastructure
