/*
 * Checks the treasure hunt's stages and looks them up by index. Parse rejects a configuration
 * whose boards, prices or cooldowns cannot be played, so that the hunt can rely on square boards
 * later.
 */
#include "events/treasurehunt/TreasureHuntConfiguration.h"

#include <cmath>
#include <stdexcept>

namespace TreasureHunt {

void TreasureHuntConfiguration::Parse()
{
    if (Stages.empty())
        throw std::invalid_argument("Stages: there is none");
    for (std::size_t i = 0; i < Stages.size(); ++i) {
        const std::size_t chests = Stages[i].Chests.size();
        const int side = BoardSide(chests);
        // The side is rounded down, so squaring it exposes a wrong count: 10 chests give 3, and 9
        // is not 10. No chests pass that test with 0 and fail the smallest size.
        if (std::size_t(side * side) != chests || side < SmallestBoard || side > LargestBoard)
            throw std::invalid_argument(fmt::format("Stages/{}/Chests: {} chests make no square board from {} x {} "
                                                    "to {} x {}",
                i, chests, SmallestBoard, SmallestBoard, LargestBoard, LargestBoard));
        for (const TreasureHuntChestData& chest : Stages[i].Chests)
            if (chest.KeysRequire < 0)
                throw std::invalid_argument(fmt::format("Stages/{}/Chests: a price of {} keys", i, chest.KeysRequire));
        if (Stages[i].CooldownInMinutes < 0)
            throw std::invalid_argument(fmt::format("Stages/{}/CooldownInMinutes: below 0", i));
    }
}

const TreasureHuntStageData& TreasureHuntConfiguration::Stage(int index) const
{
    // Without this, the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (Stages.empty())
        throw std::out_of_range("The treasure hunt has no stages");
    return Stages[std::size_t(std::clamp(index, 0, int(Stages.size()) - 1))];
}

int BoardSide(std::size_t chests)
{
    return int(std::sqrt(float(chests)));
}

} // namespace TreasureHunt
