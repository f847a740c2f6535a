/*
 * Draws one clan's row and fills it from the clan service. The list calls Reload with a row index,
 * which is turned into a rank to find the clan, and Initialize then writes that clan into the
 * elements bound in Build. Unlike a player's row it uses none of the list's look-ups, so the list
 * can be set up without them.
 */
#include "social/leaderboard/view/ClanRankTile.h"

#include "framework/utils/KGFormatUtils.h"
#include "player/liveops/LiveOpsConfiguration.h"
#include "social/clans/ClanData.h"
#include "social/clans/ClanService.h"
#include "social/leaderboard/RankedList.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

namespace Leaderboard {
namespace {

// A fixed width keeps badges and names in line, however many digits the rank has.
constexpr float ClanRankWidth = 96;

Clans::ClanService& Clans()
{
    return ServiceLocator::Get<Clans::ClanService>();
}

} // namespace

void ClanRankTile::Build()
{
    SetWidth(Extent::Fill());
    SetHeight(Height);
    auto line = kit::Row(kit::Chip().Bind(clanLevel),
        kit::Row(kit::Icon("ui/person", 40), kit::Note().Bind(clanCapacity)).Spacing(6))
                    .Spacing(12);
    auto words = kit::Column(kit::InkHeading().FontSize(42).Align(Anchor::Left).FillWidth().Bind(clanName), line)
                     .Spacing(4)
                     .Align(Anchor::Left)
                     .FillWidth();
    auto figures = kit::Column(kit::InkNumber().FontSize(42).Bind(scoreText), kit::InkAmount(34).Bind(rewardView))
                       .Spacing(4)
                       .Align(Anchor::Right);
    auto face = kit::Row(kit::InkNumber().FontSize(44).Width(ClanRankWidth).Bind(rankText), kit::Icon(120).Bind(badge),
        words, figures)
                    .Spacing(16)
                    .Padding({16, 8, 28, 8 + kit::Lip})
                    .Fill();
    // Both backgrounds cover the whole tile and lie under the face, which therefore comes last.
    // Initialize leaves just one of them active.
    Add(kit::Stack(Make<Box>(kit::Raised(kit::Palettes::Primary, kit::Radius::Tile)).Cover().Bind(myClanContainer),
        Make<Box>(kit::Raised(kit::Palettes::Paper, kit::Radius::Tile)).Cover().Bind(othersClanContainer),
        std::move(face))
            .Fill()
            .Margin({0, 0, 0, 16}));
}

void ClanRankTile::Reload(kit::ReelScrollView& view, int index)
{
    ReelBaseItem::Reload(view, index);
    // Indexes start at 0 and ranks at 1, so index 0 asks for rank 1. When no clan is found, the
    // row is not filled.
    if (const auto clan = Clans().GetClanByRank(index + 1))
        Initialize(*clan, index + 1);
}

void ClanRankTile::Initialize(const Clans::ClanData& clanData, int /*order*/)
{
    const auto mine = Clans().GetMyClan();
    // Clans are matched by name. A player without a clan matches none.
    const bool isMine = mine && mine->Name == clanData.Name;
    myClanContainer->SetActive(isMine);
    othersClanContainer->SetActive(!isMine);

    clanName->SetText(clanData.Name);
    // The limit is part of the text: 12 members read "12 / 50".
    clanCapacity->SetText(fmt::format("{} / 50", clanData.Members.size()));
    clanLevel->SetText(fmt::format("Lv. {}", Clans().CalculateClanLevel(clanData.XP).first));
    badge->SetSprite(SpritesService::GetSprite(clanData.Icon));
    scoreText->SetText(KGFormatUtils::FormatCurrency(clanData.XP, 3));

    // The rank is looked up by the clan's name, not taken from the second argument, and both the
    // number and the reward follow it.
    const int rank = Clans().GetClanRank(clanData.Name);
    rewardView->SetCurrency(RewardOfRank(LiveOpsDomain::Clans, rank), 2);
    rankText->SetText(std::to_string(rank));
}

} // namespace Leaderboard
