/*
 * Draws one row of the raid ranking and refills it for whichever index the list asks for. Reload
 * finds the player and the flag count in PirateService, and Initialize writes them into the
 * widgets that Build made. GetRange stands apart from the row: it depends on nothing but the flag
 * count passed in.
 */
#include "events/pirate/view/RaidPlayerTile.h"

#include "events/pirate/PirateService.h"
#include "framework/utils/KGFormatUtils.h"
#include "player/worlds/PlayerMetadata.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace Pirate {

void RaidPlayerTile::Build()
{
    SetWidth(Extent::Fill());
    auto rank = kit::Chip("", kit::Violet).FontSize(40).Bind(rankText);
    auto portrait = Make<Box>(kit::Glossy(kit::Palettes::Secondary, kit::Radius::Field))
                        .Size(136)
                        .With(kit::Icon(120).At(Anchor::Center).Bind(avatar));
    auto who = kit::Column(kit::InkHeading().FontSize(40).Bind(nameText), kit::Note().Bind(levelText))
                   .Align(Anchor::Left)
                   .Spacing(4)
                   .FillWidth();
    auto flags = kit::Row(kit::Icon(GameSprite::PirateFlag, 64), kit::InkNumber().Bind(flagsText)).Spacing(8);
    auto idle = kit::Icon(GameSprite::ShadowPirate, 64).Hidden().Bind(idlePirate);
    Add(kit::Panel(rank.Width(100), portrait, who, idle, flags).AsRow(20).Padding({20, 16, 28, 16}).Fill());
}

void RaidPlayerTile::Reload(kit::ReelScrollView& view, int index)
{
    ReelBaseItem::Reload(view, index);
    const PirateService& pirates = ServiceLocator::Get<PirateService>();
    // Indices start at 0 and ranks at 1, so the first row asks for rank 1. The shared pointer
    // keeps the player alive while the row is filled; a null one leaves the texts untouched.
    if (const std::shared_ptr<PlayerMetadata> player = pirates.GetPlayerByRank(index + 1))
        Initialize(*player, index + 1, pirates.GetPlayerFlag(player->hashUserId));
}

void RaidPlayerTile::Initialize(const PlayerMetadata& playerMetadata, int rank, std::int64_t flags)
{
    rankText->SetText(std::to_string(rank));
    avatar->SetSprite(SpritesService::GetSprite(playerMetadata.avatarID));
    nameText->SetText(playerMetadata.name);
    levelText->SetText(fmt::format("Level {}", playerMetadata.level));
    flagsText->SetText(KGFormatUtils::FormatCurrency(double(flags)));
}

std::pair<std::int64_t, std::int64_t> RaidPlayerTile::GetRange(std::int64_t flags)
{
    constexpr std::int64_t Bounds[] = {100, 500, 1000, 5000, 10000, 50000, 250000, 1000000};
    std::int64_t low = 0;
    // The bounds must ascend, as each bracket starts one above the previous bound. For 501, low
    // moves to 101 and then to 501, and 1000 is the first bound that holds it, giving (501, 1000);
    // 500 gives (101, 500).
    for (const std::int64_t high : Bounds) {
        if (flags <= high)
            return {low, high};
        low = high + 1;
    }
    return {0, 0};
}

} // namespace Pirate
