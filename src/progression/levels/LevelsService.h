#pragma once

#include "base/Decimal.h"
#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "items/ItemState.h"
#include "progression/levels/LevelNamespace.h"
#include "progression/levels/LevelSignals.h"

namespace KGInfrastructure {
class PopUpService;
class TopBar;
} // namespace KGInfrastructure

namespace Levels {

struct LevelsConfiguration : Configuration {
    // Throws for a curve on which a level would be free.
    void Parse() override;

    // Leaving level l takes baseExp x l^expGrowthFactor. A factor below 1 counts as 1.
    int baseExp = 0;
    Decimal expGrowthFactor;

    // For every level gained, and for reaching the level whose digits are the key.
    std::vector<Items::ItemState> levelUpRewards;
    OrderedMap<std::string, std::vector<Items::ItemState>> bonusLevelUpRewards;

    RECORD(LevelsConfiguration, REMOTE_FIELD_AS(baseExp, "BaseExp"),
        REMOTE_FIELD_AS(expGrowthFactor, "ExpGrowthFactor"), REMOTE_FIELD_AS(levelUpRewards, "LevelUpRewards"),
        REMOTE_FIELD_AS(bonusLevelUpRewards, "BonusLevelUpRewards"));
};

// Turns the player's experience into levels and their rewards, and shows both in the top bar. Eggs and equipment climb
// the same curve.
class LevelsService : public KGService<LevelsConfiguration, LevelNamespace> {
public:
    explicit LevelsService(TopBar& topBar);

    void Initialize() override;

    // What it takes to pass from this level to the next.
    std::int64_t GetExpToLevelUp(int level) const;

private:
    void OnExpBroadcast(std::int64_t exp);
    void OnLevelUp(const PlayerLevelUpSignalPayload& payload);
    void Tick();

    Injected<PopUpService> _popUpService{this};
    Ref<TopBar> _topBar;
};

} // namespace Levels
