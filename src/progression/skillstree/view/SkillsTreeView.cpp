/*
 * Lays out the skills screen and fills it with what its caller passes in. Build makes the header,
 * the scrolling list and the footer, and the public methods then write into the elements bound
 * there. The view asks for no tree data itself, while each SkillNodeView it creates looks after
 * its own state.
 */
#include "progression/skillstree/view/SkillsTreeView.h"

#include "progression/skillstree/view/SkillNodeView.h"
#include "ui/buttons/ButtonWrapper.h"
#include "ui/counters/Counters.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"

#include <algorithm>

namespace SkillsTree {
namespace {

// Below the lowest node and above the highest.
constexpr float EndRoom = 72;

} // namespace

void SkillsTreeView::Build()
{
    auto points = kit::Counter(kit::Icon(GameSprite::SkillPoints, 68), kit::Quiet("Skill Points").FontSize(36),
        kit::LightNumber().FontSize(52).Bind(skillPointsText));
    auto header = kit::Header("scenery/header-skills", 400)
                      .With(kit::Title("Skills Tree"), points.Spacing(20),
                          kit::Label("Tap a skill to see its bonus").FontSize(32));

    auto reset = kit::DangerButton("Reset").Bind(resetButton).With(kit::Price().Bind(resetPriceView));
    auto footer = kit::Footer().With(kit::BackButton().WithComponent<ButtonWrapper>(ButtonID::EnterHomeScreen),
        kit::Spacer(), kit::Stack(GemsCounter().FillWidth()).Width(270), reset);

    Add(kit::Page().With(header, kit::ScrollList(Make().FillWidth().Bind(nodesContainer)).Bind(scrollView), footer));
}

void SkillsTreeView::ShowPoints(int points)
{
    skillPointsText->SetText(std::to_string(points));
}

void SkillsTreeView::OfferReset(const Items::ItemState& price, std::function<void()> reset)
{
    resetPriceView->SetCurrency(price, 2);
    // Judged once, at this call, so the offer has to be made again when the player's balance
    // changes.
    resetButton->SetInteractable(price.ItCanBeUse());
    resetButton->SetOnClick(std::move(reset));
}

void SkillsTreeView::BuildTree(const std::vector<std::vector<SkillNodeConfigData>>& layers)
{
    nodesContainer->DestroyChildren();
    float top = 0;
    for (const auto& layer : layers) {
        for (const SkillNodeConfigData& node : layer) {
            const Vec2 place = SkillNodeView::PlaceOf(node.Position, node.Layer);
            // Places count from the foot of the container with up as negative: layer 2 lies at
            // -650 - 72 = -722.
            nodesContainer->Add(Make<SkillNodeView>().At(Anchor::Bottom, place - Vec2{0, EndRoom})).Initialize(node);
            top = std::max(top, -place.y);
        }
    }
    // With layer 2 on top this is 650 + 184 + 144 = 978, which leaves 72 free at both ends.
    nodesContainer->SetHeight(top + SkillNodeView::NodeSize + 2 * EndRoom);
    // Comes after the height is set, because the furthest offset depends on it.
    scrollView->SetOffset(scrollView->MaximumOffset());
}

} // namespace SkillsTree
