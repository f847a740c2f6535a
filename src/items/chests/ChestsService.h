#pragma once

#include "framework/services/KGService.h"
#include "items/chests/ChestsConfiguration.h"
#include "items/chests/ChestsNamespace.h"

namespace KGInfrastructure {
class PopUpService;
}

namespace Chests {

// Turns chests into the items within them. It grants nothing: to give the player a chest, Use it as an item.
class ChestsService : public KGService<ChestsConfiguration, ChestsNamespace> {
public:
    using Contents = std::vector<Items::ItemState>;

    // The contents of so many chests of the metadata's "id". Random and level chests within are opened too, while a
    // fixed chest within stays an item. They throw for an unknown id, and for chests that can contain themselves.
    Contents OpenChest(const Items::ItemState& item) const;
    Contents OpenChest(int chests, const Json& metadata) const;
    Contents OpenRandomChest(const Items::ItemState& item) const;
    Contents OpenRandomChest(int chests, const Json& metadata) const;
    Contents OpenLevelChest(int chests, const Json& metadata) const;
    Contents Open(Items::ItemType kind, int chests, const Json& metadata) const;

    // The index of the table that a level chest draws from for this player.
    int GetChestLevel(std::string_view id) const;

    // These throw for an unknown id.
    const ChestData& GetChestData(std::string_view id) const { return Configuration.Chests.At(id); }
    const RandomChestData& GetRandomChest(std::string_view id) const { return Configuration.RandomChests.At(id); }
    const LevelChestData& GetLevelChest(std::string_view id) const { return Configuration.LevelChests.At(id); }

    // Queues the pop-up that reveals what a chest gave.
    void ClaimChest(Contents rewards, GameSprite chestSprite);

private:
    void Unpack(Items::ItemType kind, int chests, std::string_view id, Contents& contents) const;
    void Collect(const Items::ItemState& reward, Contents& contents) const;

    Injected<PopUpService> _popUpService{this};
};

} // namespace Chests
