/*
 * Fills one reusable panel with the contents of a chest. The Initialize overloads end in Open,
 * which shows the panel, clears the last chest's tiles and sizes the list, and then the tiles are
 * added. Random and level chests share ShowOdds, which labels each tile with its chance, while a
 * fixed chest shows its amounts.
 */
#include "items/chests/view/ChestInfoPopUp.h"

#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"
#include "ui/sprites/SpritesService.h"

#include <algorithm>

namespace Chests {
namespace {

constexpr int RewardColumns = 4;
constexpr float TileSize = 160;
constexpr float RowSpacing = 40;

} // namespace

void ChestInfoPopUp::Build()
{
    SetActive(false);
    const auto hide = [this] { SetActive(false); };
    // This button covers the whole area around the dialog, so that a tap outside closes the panel
    // too.
    Add(Make<Button>().Cover().Named("outside").OnClick(hide));
    Add(kit::Dialog(kit::Ribbon().Bind(chestNameText),
        kit::Row(kit::Stack(kit::Rays(280), kit::Icon(190).Bind(chestImage)), kit::Body().Bind(hintText)).Spacing(48),
        kit::Hollow(kit::ScrollList(kit::Grid(RewardColumns)
                                        .Spacing(40, RowSpacing)
                                        .Padding({0, RowSpacing - 12, 0, RowSpacing})
                                        .AlignLastRow()
                                        .Bind(container))
                        .Bind(list))
            .Padding(0),
        kit::CloseButton().Bind(closeButton).OnClick(hide))
            .Bind(window));
}

// Only the table of the given level is shown, and an index beyond the tables throws.
void ChestInfoPopUp::Initialize(std::string_view chestName, const LevelChestData& levelChestData, int levelIndex)
{
    ShowOdds(chestName, levelChestData.SpriteId, levelChestData.Rewards.at(levelIndex));
}

void ChestInfoPopUp::Initialize(std::string_view chestName, const RandomChestData& randomChestData)
{
    ShowOdds(chestName, randomChestData.SpriteId, randomChestData.Rewards);
}

void ChestInfoPopUp::Initialize(std::string_view chestName, GameSprite icon,
    const std::vector<Items::ItemState>& rewards)
{
    Open(chestName, icon, "Holds all of these:", rewards.size());
    for (const Items::ItemState& reward : rewards)
        container->Add(kit::RewardTile(TileSize)).SetCurrency(reward, 1);
}

void ChestInfoPopUp::ShowOdds(std::string_view chestName, GameSprite icon, const std::vector<WeightItem>& table)
{
    // The odds come first because this throws for a table without weight, and the panel on screen
    // is then still untouched.
    const std::vector<std::string> odds = DescribeOdds(table);
    Open(chestName, icon, "Holds one of these:", table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        container->Add(kit::RewardTile(TileSize)).SetCurrentWithCustomText(table[i].Reward, odds[i]);
}

// The loop over the siblings also activates this panel, which is one of its parent's children. The
// tiles must be added after this call, since it destroys those in the container.
void ChestInfoPopUp::Open(std::string_view chestName, GameSprite icon, std::string_view hint, std::size_t rewards)
{
    // A tap on a chest within this one may open a panel of another size, which takes this one's place.
    for (Node* sibling : Parent()->Children())
        if (dynamic_cast<ChestInfoPopUp*>(sibling))
            sibling->SetActive(sibling == this);

    chestNameText->SetText(chestName);
    chestImage->SetSprite(SpritesService::GetSprite(icon));
    hintText->SetText(hint);
    container->DestroyChildren();

    // Rounds up to full rows within the capacity. With room for 12, 5 rewards take 2 rows and 30
    // take 3, the rest being reached by scrolling. An empty list still gets one row.
    const int rows = (std::clamp(int(rewards), 1, _capacity) + RewardColumns - 1) / RewardColumns;
    // Every row but the last is followed by a gap, hence the one taken off: 2 rows give 2 * 200 -
    // 40 = 360, plus the padding.
    list->SetHeight(float(rows) * (TileSize + RowSpacing) - RowSpacing + container->GetFlow().padding.Vertical());
    // The panel is reused, so it could otherwise open where the last chest's list was left.
    list->SetOffset(0);

    window->SetScale(0.8f);
    Tweens::Scale(*window, 1, 0.22f).SetEase(Ease::OutBack);
}

} // namespace Chests
