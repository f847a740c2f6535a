#pragma once

#include "framework/services/KGService.h"
#include "progression/skillstree/SkillsTreeConfiguration.h"
#include "progression/skillstree/SkillsTreeNamespace.h"
#include "ui/badges/BadgeService.h"

namespace KGInfrastructure {
class FeatureUnlockService;
class ScreenService;
} // namespace KGInfrastructure

namespace SkillsTree {

class SkillsTreeView;

// The tree of bonuses on which skill points are spent, one for each level of a node. The combat stats read the levels.
class SkillsTreeService : public KGService<SkillsTreeConfiguration, SkillsTreeNamespace> {
public:
    explicit SkillsTreeService(SkillsTreeView& view);

    void Initialize() override;

    void OpenSkillsTree();

    // Throws for an id that the catalogue lacks.
    const SkillNodeConfigData& GetSkillConfig(int id) const;

    bool IsLocked(const SkillNodeConfigData& node) const;

    // The node is open and not full, and there is a point to spend. Otherwise an upgrade does nothing.
    bool CanUpgrade(const SkillNodeConfigData& node) const;
    void UpgradeSkill(const SkillNodeConfigData& node);

    // Gives every point back for the price, or does nothing when that cannot be paid.
    void ResetTree();

private:
    void OnPlayerLoggedIn();
    void OnUpgradedSkill(int id);

    Injected<ScreenService> _screenService{this};
    Injected<BadgeService> _badgeService{this};
    Injected<FeatureUnlockService> _featureUnlockService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Ref<SkillsTreeView> _view;
    BadgeSlot _badge;
};

} // namespace SkillsTree
