#pragma once

#include "engine/core/Cancellation.h"
#include "social/clans/ClanConfiguration.h"
#include "ui/View.h"
#include "ui/kit/ReelScrollView.h"

namespace KGInfrastructure {
class KGAvatarProfile;
struct PlayerMetadata;
} // namespace KGInfrastructure

namespace kit {
class FaceButton;
}

// The small views of the clan tab. Other players' names and texts are shown as they were typed, never as markup.
namespace Clans::Widgets {

// One ability of the own clan: its level, its bonus, and the leader's upgrade.
class ClanAbilityView : public Node {
public:
    void Initialize(int level, const ClanAbilityConfigData& config, bool isLeader, int totalCS);

protected:
    void Build() override;

private:
    BOUND(Image, icon);
    BOUND(Text, nameText);
    BOUND(Text, levelText);
    BOUND(Text, currentEffectText);
    BOUND(Text, effectRewardText);
    BOUND(Text, upgradePriceText);
    BOUND(kit::FaceButton, upgradeButton);
};

// A player who asks to join, with accept and decline. The row goes as soon as either is tapped.
class ClanApplicationTileView : public Node {
public:
    void Initialize(const PlayerMetadata& playerMetadata, int rank);

protected:
    void Build() override;

private:
    BOUND(Node, medals);
    BOUND(KGAvatarProfile, avatar);
    BOUND(Text, nameText);
    BOUND(Text, levelText);
    BOUND(Button, acceptButton);
    BOUND(Button, declineButton);
};

// One badge of the creation panel; the one last tapped is marked.
class ClanBadgeSelectorView : public Node {
public:
    void Initialize(GameSprite spriteId, bool enable);
    void OnClick();

protected:
    void Build() override;

private:
    void OnBadgeSelected(GameSprite spriteId);

    GameSprite _spriteId = GameSprite::None;
    BOUND(Button, button);
    BOUND(Image, icon);
    BOUND(Node, selectedObject);
};

// One member of the own clan. An officer taps it for what his role allows him to do to that member.
class ClanMemberView : public Node {
public:
    void Initialize(const PlayerMetadata& playerMetadata, std::shared_ptr<const ClanData> clanData, int rank,
        std::string selfHashId);
    Task<> OpenTooltip();

protected:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTooltipOpened(const Node* row);

    std::string _memberHashId;
    std::shared_ptr<const ClanData> _clanData;
    std::string _selfHashId;
    std::optional<CancellationSource> _tooltipCancellation;

    BOUND(Button, tileButton);
    BOUND(Box, tileImage);
    BOUND(Node, medals);
    BOUND(KGAvatarProfile, avatar);
    BOUND(Text, nameText);
    BOUND(Text, levelText);
    BOUND(Text, scoreText);
    BOUND(Text, xpContributeText);
    BOUND(Node, leader);
    BOUND(Node, coLeader);
    BOUND(Node, tooltipContainer);
    BOUND(Button, promoteLeaderButton);
    BOUND(Button, promoteCoLeaderButton);
    BOUND(Button, demoteButton);
    BOUND(Button, kickButton);
};

// One clan of the list, with join or apply.
class ClanTile : public kit::ReelBaseItem {
public:
    static constexpr float Height = 180;

    // The clan at the entry's place in the list, which is its rank among the clans the search found.
    void Reload(kit::ReelScrollView& view, int index) override;
    void Initialize(const ClanData& clanData, int rank);
    void ShowRank(int rank);

protected:
    void Build() override;

private:
    BOUND(Node, medals);
    BOUND(Image, clanIcon);
    BOUND(Text, clanName);
    BOUND(Text, clanLevel);
    BOUND(Text, clanCapacity);
    BOUND(Text, requireLevel);
    BOUND(Button, joinButton);
    BOUND(Button, applyButton);
};

// The medal of ranks 1 to 3 and a plain one for any other, none for 0; the number, when it is written, stands on
// them. An applicant's row shows the medal alone.
Element<Node> Medals();
void ShowMedals(Node& medals, int rank, bool writeRank = true);

// The name of a player who has no summary on this world.
inline constexpr std::string_view UnknownPlayer = "Unknown player";

} // namespace Clans::Widgets
