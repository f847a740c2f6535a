/*
 * Spends skill points on the nodes of a tree and gives them back for a price. Points and levels
 * live in the player's namespace, while capacities and block lists come from the configuration. An
 * upgrade changes that data and then raises a signal, whose handler updates the shown points and
 * sends the analytics.
 */
#include "progression/skillstree/SkillsTreeService.h"

#include "base/Numbers.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/WorldsSignals.h"
#include "progression/skillstree/SkillsTreeSignals.h"
#include "progression/skillstree/view/SkillsTreeView.h"
#include "ui/featureunlock/FeatureUnlockService.h"
#include "ui/screens/ScreenService.h"

#include <algorithm>
#include <stdexcept>

namespace SkillsTree {

SkillsTreeService::SkillsTreeService(SkillsTreeView& view) : _view(view) {}

void SkillsTreeService::Initialize()
{
    Subscribe<PlayerLoggedInSignal>(&SkillsTreeService::OnPlayerLoggedIn);
    Subscribe<UpgradedSkillSignal>(&SkillsTreeService::OnUpgradedSkill);
}

void SkillsTreeService::OpenSkillsTree()
{
    _view->ShowPoints(Data().SkillPoints());
    _view->OfferReset(Configuration.resetTreePrice, [this] { ResetTree(); });
    _screenService->OpenScreen(ScreenID::SkillsTreeScreen);
    _view->BuildTree(Configuration.SkillNodesByLayer.Values());
}

const SkillNodeConfigData& SkillsTreeService::GetSkillConfig(int id) const
{
    const auto node = std::ranges::find(Configuration.skillsConfig, id, &SkillNodeConfigData::Id);
    if (node == Configuration.skillsConfig.end())
        throw std::out_of_range(fmt::format("There is no skill {}", id));
    return *node;
}

// A blocker with capacity 3 still locks the node at level 2 and frees it at 3. An empty block list
// never locks.
bool SkillsTreeService::IsLocked(const SkillNodeConfigData& node) const
{
    return std::ranges::any_of(node.BlockList,
        [this](int id) { return Data().LevelOf(id) < GetSkillConfig(id).Capacity; });
}

bool SkillsTreeService::CanUpgrade(const SkillNodeConfigData& node) const
{
    return Data().SkillPoints() > 0 && Data().LevelOf(node.Id) < node.Capacity && !IsLocked(node);
}

// The point is taken and the level raised before the signal, because its handler reads the points
// that are left.
void SkillsTreeService::UpgradeSkill(const SkillNodeConfigData& node)
{
    if (!CanUpgrade(node))
        return;
    Data().SetSkillPoints(Data().SkillPoints() - 1);

    auto& skills = Data().Skills;
    if (const auto skill = std::ranges::find(skills, node.Id, &SkillNodePlayerData::Id); skill != skills.end())
        ++skill->Level;
    else
        skills.push_back({node.Id, 1});
    SignalBus::Get<UpgradedSkillSignal>().Invoke(node.Id);
}

void SkillsTreeService::ResetTree()
{
    if (!Configuration.resetTreePrice.ItCanBeUse())
        return;
    Configuration.resetTreePrice.Use();

    // Levels 3 and 1 with 2 unspent points give a total of 4 and leave 6 points. The entries stay
    // in the list at level 0, in their old order.
    int total = 0;
    for (SkillNodePlayerData& skill : Data().Skills)
        total = SaturatingAdd(total, std::exchange(skill.Level, 0));
    Data().SetSkillPoints(SaturatingAdd(Data().SkillPoints(), total));

    // Opening the screen again redraws the tree and the points from the reset data.
    OpenSkillsTree();
    _analyticsService->Send(AnalyticEvent::ResetSkillTree, {{"restore_skill_points", total}});
}

void SkillsTreeService::OnPlayerLoggedIn()
{
    const KGBadgeData& badge = Configuration.badgeData;
    // The badge asks only for an unspent point, not for a node that could take it.
    _badgeService->RegisterBadge(
        _badge, badge, [this] { OpenSkillsTree(); }, [this] { return Data().SkillPoints() > 0; });
    _featureUnlockService->Register({.Name = "Skills Tree",
        .Description = "Level up to earn skill points and unlock powerful upgrades in the skill tree.",
        .Sprite = badge.IconId,
        .Condition = badge.Condition});
}

void SkillsTreeService::OnUpgradedSkill(int id)
{
    _view->ShowPoints(Data().SkillPoints());
    _analyticsService->Send(AnalyticEvent::SkillTreeUpgraded,
        {{"id", id}, {"skill_points_left", Data().SkillPoints()}});
}

} // namespace SkillsTree
