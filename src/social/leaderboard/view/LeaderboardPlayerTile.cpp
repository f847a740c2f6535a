/*
 * Draws one player's row and fills it in one of two ways. In a list, Reload passes the row to
 * FillRankedRow, which gathers the entry through the list's look-ups. A pinned row gets its values
 * straight from the caller. Both end in Initialize, which sets the visibility of every optional
 * part each time, so a row filled again shows nothing of its previous player.
 */
#include "social/leaderboard/view/LeaderboardPlayerTile.h"

#include "base/TextFormat.h"
#include "engine/widgets/Sprite.h"
#include "framework/utils/KGFormatUtils.h"
#include "player/accounts/UserService.h"
#include "player/worlds/PlayerMetadata.h"
#include "player/worlds/WorldsService.h"
#include "social/clans/ClanData.h"
#include "social/clans/ClanService.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"
#include "ui/widgets/KGAvatarProfile.h"

namespace Leaderboard {
namespace {

constexpr float AvatarSize = 136;
constexpr float PlayerRankWidth = 112;
constexpr const char* DefaultName = "Player";
constexpr GameSprite DefaultAvatar = GameSprite::Avatar1;

// Ordered by rank, with rank 1 at index 0. ShowRank takes the number of medal ranks from the
// array's size.
constexpr std::array<std::string_view, 3> Medals{"ui/medal-gold", "ui/medal-silver", "ui/medal-bronze"};

Element<Box> Highlight(const BoxStyle& style)
{
    return Make<Box>(style).Cover();
}

} // namespace

void LeaderboardPlayerTile::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(Height);

    // The gold medal is only a start value; ShowRank picks the real one or hides it. The number
    // lies over the medal.
    auto rank = kit::Stack(kit::Icon(Medals[0], 104).Bind(rankMedal), kit::InkNumber().FontSize(48).Bind(rankText))
                    .Width(PlayerRankWidth);
    // Icon and name are bound as one node, so a player without a clan loses both at once.
    auto clanRow =
        kit::Row(kit::Icon(40).Bind(clanIcon), kit::Note().OneLine().Align(Anchor::Left).FillWidth().Bind(clanNameText))
            .Spacing(8)
            .FillWidth()
            .Bind(clan);
    auto names = kit::Column(kit::InkHeading().FontSize(42).Align(Anchor::Left).FillWidth().Bind(playerNameText),
        std::move(clanRow))
                     .Spacing(2)
                     .Align(Anchor::Left)
                     .FillWidth();
    auto score = kit::Row(kit::Icon(52).Bind(scoreImage), kit::InkNumber().FontSize(42).Bind(scoreText)).Spacing(8);
    auto figures = kit::Column(std::move(score), kit::InkAmount(34).Bind(rewardView)).Spacing(4).Align(Anchor::Right);

    auto face = kit::Row(std::move(rank), Make<KGAvatarProfile>(AvatarSize).Bind(playerAvatar), std::move(names),
        std::move(figures))
                    .Spacing(16)
                    .Padding({16, 8, 28, 8 + kit::Lip})
                    .Fill();
    // The three backgrounds lie on top of each other with the face last, above them. Initialize
    // activates the one that fits the kind of row.
    Add(kit::Tappable(Highlight(kit::Raised(kit::Palettes::Primary, kit::Radius::Tile)).Bind(currentPlayerContainer),
        Highlight(kit::Raised({Color::Hex(0xBFE4FF), kit::Palettes::Secondary.lip}, kit::Radius::Tile))
            .Bind(clanPlayerContainer),
        Highlight(kit::Raised(kit::Palettes::Paper, kit::Radius::Tile)).Bind(otherPlayerContainer), std::move(face))
            .Fill()
            .Margin({0, 0, 0, 16})
            .Bind(button));
}

void LeaderboardPlayerTile::Reload(kit::ReelScrollView& view, int index)
{
    ReelBaseItem::Reload(view, index);
    FillRankedRow(*this, view, index);
}

void FillRankedRow(LeaderboardPlayerTile& row, const kit::ReelScrollView& list, int index)
{
    const int rank = index + 1;
    const std::string& event = list.EventName();
    // A list may be set up without look-ups, and calling an empty std::function throws. Each is
    // tested first and replaced by an empty id, score 0 or no reward.
    const std::string hashId = list.GetHashIdByRank() ? list.GetHashIdByRank()(event, rank) : std::string();
    const auto player = ServiceLocator::Get<WorldsService>().GetPlayerMetadata(hashId);
    const int score = list.GetScoreByHashId() ? list.GetScoreByHashId()(event, hashId) : 0;
    const auto reward = list.GetRewardByRank() ? list.GetRewardByRank()(event, rank) : std::nullopt;

    auto kind = LeaderboardPlayerType::Other;
    // Tested before the clan, since the player would otherwise count as their own clan mate. An
    // own rank of 0 matches no row, as ranks start at 1.
    if (rank == list.MyRanking()) {
        kind = LeaderboardPlayerType::Current;
    } else {
        const auto& clans = ServiceLocator::Get<Clans::ClanService>();
        const auto mine = clans.GetMyClan();
        const auto theirs = player ? player->clanData : nullptr;
        // Clans are compared by name, and a player without one counts as having an empty name. If
        // the viewer has no clan, the row stays Other.
        if (mine && mine->Name == (theirs ? theirs->Name : std::string()))
            kind = LeaderboardPlayerType::Clan;
    }
    row.Initialize(player.get(), rank, list.ScoreSprite(), score, reward, kind);
}

void LeaderboardPlayerTile::Initialize(const PlayerMetadata* playerMetadata, int rank, GameSprite scoreSprite,
    int score, const std::optional<Items::ItemState>& reward, LeaderboardPlayerType leaderboardPlayerType)
{
    if (playerMetadata)
        playerAvatar->Initialize(*playerMetadata, true);
    else
        playerAvatar->Initialize(DefaultAvatar, KGAvatarFrameType::Basic, {}, true);

    scoreText->SetText(KGFormatUtils::FormatCurrency(score, 3));
    scoreImage->SetSprite(SpritesService::GetSprite(scoreSprite));

    // The conditional makes a temporary, which the const reference keeps alive until the method
    // ends.
    const auto& clanData = playerMetadata ? playerMetadata->clanData : nullptr;
    clan->SetActive(clanData != nullptr);
    // Without a clan the icon and name keep their old values, which the hidden row conceals.
    if (clanData) {
        clanIcon->SetSprite(SpritesService::GetSprite(clanData->Icon));
        clanNameText->SetText(clanData->Name);
    }

    rewardView->SetCurrency(reward, 2);
    ShowRank(rank);
    // A known player whose name is empty gets the default name too.
    playerNameText->SetText(playerMetadata && !playerMetadata->name.empty() ? playerMetadata->name : DefaultName);

    _kind = leaderboardPlayerType;
    currentPlayerContainer->SetActive(_kind == LeaderboardPlayerType::Current);
    clanPlayerContainer->SetActive(_kind == LeaderboardPlayerType::Clan);
    otherPlayerContainer->SetActive(_kind == LeaderboardPlayerType::Other);
}

void LeaderboardPlayerTile::ShowRank(int rank)
{
    // Rank 3 takes Medals[2], the bronze one; rank 4 has none. The lower bound keeps rank 0 from
    // indexing before the array.
    const bool hasMedal = rank >= 1 && rank <= int(Medals.size());
    rankMedal->SetActive(hasMedal);
    if (hasMedal)
        rankMedal->SetSprite(Sprite::Named(Medals[std::size_t(rank - 1)]));
    rankText->SetText(FormatText("{0}", rank));
    // The number is outlined where it lies on a medal and plain violet elsewhere.
    rankText->SetStyle(hasMedal ? kit::Outlined(40) : kit::Bold(44, kit::Violet));
}

void LeaderboardPlayerTile::AttachAction(std::function<void()> action)
{
    // A null action becomes one that does nothing, which also replaces any action set before.
    button->SetOnClick(action ? std::move(action) : std::function<void()>([] {}));
}

} // namespace Leaderboard
