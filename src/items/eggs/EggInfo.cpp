/*
 * Works out an egg's stats, prices and progress from its saved state and its catalogue entry. The
 * entry is looked up through the service on each call, so the numbers follow the catalogue in
 * force. Shards pay for stars and experience pays for levels, and both feed one growth formula.
 */
#include "items/eggs/EggInfo.h"

#include "items/eggs/CollectionService.h"
#include "progression/levels/LevelsService.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>

namespace Eggs {
namespace {

// As shares of the catalogue's value.
constexpr Decimal GrowthPerStar = 0.1_d;
constexpr Decimal GrowthPerLevel = 0.005_d;

// Both bonuses are shares of the base and do not compound: a base of 100 with 2 stars at level 11
// gives 100 + 20 + 5 = 125. Level 0 counts as level 1, so a locked egg does not fall below its
// base.
Decimal Grown(Decimal base, const EggState& state)
{
    return base + base * GrowthPerStar * state.stars + base * GrowthPerLevel * (std::max(state.level, 1) - 1);
}

bool HasShardsForNextStar(const EggInfo& egg)
{
    const StarUpgradeConfigData* price = egg.NextStar();
    return price && egg.State.shards >= price->ShardsRequire;
}

} // namespace

const EggConfig& EggInfo::Config() const
{
    return ServiceLocator::Get<CollectionService>().GetEggConfig(State.id);
}

Sprite EggInfo::EggSprite() const
{
    return SpritesService::GetSprite(Config().SpriteID);
}

Decimal EggInfo::HP() const
{
    return Grown(Config().HP, State) * DuelExtraHealthFactor;
}

Decimal EggInfo::ATK() const
{
    return Grown(Config().ATK, State) * DuelExtraDamageFactor;
}

Decimal EggInfo::SPD() const
{
    return Grown(Config().SPD, State);
}

int EggInfo::AOE() const
{
    return Config().AOE.ToInt();
}

const StarUpgradeConfigData* EggInfo::NextStar() const
{
    // Keeps the index within the rows that Parse insists on. Without it, an egg with 12 stars
    // would ask for a row that need not exist.
    if (State.stars >= EggState::MaxStars)
        return nullptr;
    return &ServiceLocator::Get<CollectionService>().Configuration.starsUpgradeConfig.at(State.stars);
}

bool EggInfo::IsUnlockAvailable() const
{
    return !State.isUnlocked && HasShardsForNextStar(*this);
}

bool EggInfo::IsUpgradeAvailable() const
{
    return State.isUnlocked && HasShardsForNextStar(*this);
}

void EggInfo::UpgradeEgg()
{
    if (const StarUpgradeConfigData* price = NextStar()) {
        State.shards -= price->ShardsRequire;
        ++State.stars;
    }
}

bool EggInfo::TryLevelUp(int& levelUpCounter)
{
    const auto& levels = ServiceLocator::Get<Levels::LevelsService>();
    // The count restarts at 0 whatever the caller passed. If levels 1 and 2 ask for 10 and 20,
    // then 35 experience gives two levels and leaves 5 towards the next.
    for (levelUpCounter = 0;; ++levelUpCounter, ++State.level) {
        // A locked egg's level 0 asks for nothing; any later level that did so would never end the climb.
        const std::int64_t required = levels.GetExpToLevelUp(State.level);
        if (State.exp < required || (required <= 0 && State.level > 0))
            return levelUpCounter > 0;
        State.exp -= required;
    }
}

} // namespace Eggs
