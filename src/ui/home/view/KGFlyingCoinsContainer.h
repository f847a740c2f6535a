#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

enum class GameSprite;

// A pool of icons that fly from where it stands to a target.
class KGFlyingCoinsContainer : public Node {
public:
    KGFlyingCoinsContainer(int poolSize, float iconSize) : _poolSize(poolSize), _iconSize(iconSize) {}

    // Hides every icon, also those in flight.
    void Initialize();

    // Sends off up to `amount` of the free icons, the first after the stand-by and the others close behind it. Ends
    // when the first has arrived, and gives the seconds until the last will have.
    Task<float> Fly(Ref<Node> target, bool randomPosition, int amount, GameSprite sprite, float standByDuration);

protected:
    void Build() override;

private:
    Task<> FlyIcon(Ref<Image> icon, Ref<Node> target, float standBy);

    int _poolSize;
    float _iconSize;
    std::vector<Ref<Image>> _pool;
};

} // namespace KGInfrastructure
