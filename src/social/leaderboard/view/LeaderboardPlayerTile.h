#pragma once

#include "items/ItemState.h"
#include "ui/kit/ReelScrollView.h"

#include <functional>
#include <optional>

namespace KGInfrastructure {
class KGAvatarProfile;
class KGButton;
class KGRewardView;
struct PlayerMetadata;
} // namespace KGInfrastructure

namespace Leaderboard {

// Whose row it is: the player's own, a clan mate's, or anyone else's.
#define LEADERBOARD_PLAYER_TYPE_VALUES(X) X(Current, 0) X(Clan) X(Other)
NAMED_ENUM(LeaderboardPlayerType, LEADERBOARD_PLAYER_TYPE_VALUES);

// One player of a ranking: a medal for the first three, the avatar in its frame, the name and the clan, the score
// and what the rank earns. In a list it fills itself from its entry; pinned above the list it is filled by hand.
class LeaderboardPlayerTile : public kit::ReelBaseItem {
public:
    static constexpr float Height = 176;

    // A missing player shows under a default name and avatar.
    void Initialize(const PlayerMetadata* playerMetadata, int rank, GameSprite scoreSprite, int score,
        const std::optional<Items::ItemState>& reward, LeaderboardPlayerType leaderboardPlayerType);
    void Reload(kit::ReelScrollView& view, int index) override;

    // What a tap on the row does; null for nothing.
    void AttachAction(std::function<void()> action);

    LeaderboardPlayerType Kind() const { return _kind; }

protected:
    void Build() override;

private:
    void ShowRank(int rank);

    LeaderboardPlayerType _kind = LeaderboardPlayerType::Other;

    BOUND(KGButton, button);
    BOUND(Box, currentPlayerContainer);
    BOUND(Box, clanPlayerContainer);
    BOUND(Box, otherPlayerContainer);
    BOUND(Image, rankMedal);
    BOUND(Text, rankText);
    BOUND(KGAvatarProfile, playerAvatar);
    BOUND(Text, playerNameText);
    BOUND(Node, clan);
    BOUND(Image, clanIcon);
    BOUND(Text, clanNameText);
    BOUND(Image, scoreImage);
    BOUND(Text, scoreText);
    BOUND(KGRewardView, rewardView);
};

// Fills a row of a player ranking for an entry of the list, by the list's look-ups.
void FillRankedRow(LeaderboardPlayerTile& row, const kit::ReelScrollView& list, int index);

} // namespace Leaderboard
