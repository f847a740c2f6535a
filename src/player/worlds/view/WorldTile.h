#pragma once

#include "player/worlds/WorldsConfiguration.h"
#include "ui/View.h"
#include "ui/widgets/KGButton.h"

namespace KGInfrastructure {

struct WorldTileSelectedSignalPayload;

struct WorldEntry {
    int number = 0;
    std::string description;
    bool isActive = false;
    WorldStatusType status{};
};

// One row of the list of worlds. A tap selects its world, and it is lit for as long as that is the selected one.
class WorldTile : public KGButton {
public:
    void Initialize(const WorldEntry& world);

protected:
    void Build() override;

private:
    void OnTileSelected(const WorldTileSelectedSignalPayload& payload);
    void SetLit(bool lit);

    int _index = 0;
    BOUND(Box, tileImage);
    BOUND(Image, island);
    BOUND(Text, worldDescription);
    BOUND(Node, worldNewServerStatus);
    BOUND(Node, worldFullStatus);
    BOUND(Node, worldRecomendedStatus);
    BOUND(Node, worldMaintanceStatus);
    BOUND(Node, selectedMark);
};

} // namespace KGInfrastructure
