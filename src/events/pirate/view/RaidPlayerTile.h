#pragma once

#include "ui/View.h"
#include "ui/kit/ReelScrollView.h"

namespace KGInfrastructure {
struct PlayerMetadata;
}

namespace Pirate {

// A row of the raid ranking: rank, avatar, name and level, and the flags.
class RaidPlayerTile : public kit::ReelBaseItem {
public:
    static constexpr float Height = 200;

    // Fills the row from the ranking's entry `index`, rank index + 1.
    void Reload(kit::ReelScrollView& view, int index) override;
    void Initialize(const PlayerMetadata& playerMetadata, int rank, std::int64_t flags);

    // The bracket of a flag count, both ends included; (0, 0) above a million.
    static std::pair<std::int64_t, std::int64_t> GetRange(std::int64_t flags);

protected:
    void Build() override;

private:
    BOUND(Text, rankText);
    BOUND(Image, avatar);
    BOUND(Text, nameText);
    BOUND(Text, levelText);
    BOUND(Text, flagsText);
    BOUND(Node, idlePirate);
};

} // namespace Pirate
