#pragma once

#include "ui/kit/ReelScrollView.h"

namespace KGInfrastructure {
class KGRewardView;
}

namespace Clans {
struct ClanData;
}

namespace Leaderboard {

// One clan of the clans tab: its rank, badge, name, level and members, its experience, and what the rank
// earns. The viewer's own clan stands out. It fills itself from the clan ranking, which lists every clan by experience.
class ClanRankTile : public kit::ReelBaseItem {
public:
    static constexpr float Height = 176;

    void Reload(kit::ReelScrollView& view, int index) override;
    void Initialize(const Clans::ClanData& clanData, int order);

protected:
    void Build() override;

private:
    BOUND(Box, myClanContainer);
    BOUND(Box, othersClanContainer);
    BOUND(Text, rankText);
    BOUND(Image, badge);
    BOUND(Text, clanName);
    BOUND(Text, clanLevel);
    BOUND(Text, clanCapacity);
    BOUND(Text, scoreText);
    BOUND(KGRewardView, rewardView);
};

} // namespace Leaderboard
