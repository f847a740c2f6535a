#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "framework/utils/BindableProperty.h"
#include "items/ItemType.h"
#include "ui/badges/view/KGBadgeView.h"

namespace KGInfrastructure {

class AnalyticsService;
class BadgesView;

struct BadgeConfiguration : Configuration {
    RECORD(BadgeConfiguration);
};

// Where a feature keeps its badge. It is empty again once the badge has been destroyed.
using BadgeSlot = BindableProperty<Ref<KGBadgeView>>;

// Keeps the features' badges on the home screen and refreshes them every frame. They are destroyed when the worlds
// screen opens, so a feature registers its badge on every PlayerLoggedInSignal:
//
//     _badgeService->RegisterBadge(_badge, Configuration.BadgeData, [this] { Open(); }, [this] { return CanClaim(); });
class BadgeService : public KGService<BadgeConfiguration> {
public:
    explicit BadgeService(BadgesView& view);

    void Initialize() override;

    // An empty slot gets a new badge if the data is dynamic: in its location, or in the menu when that column is
    // full. Rewards of `type` fly to a new badge in a column. The first registration of an EventId stays.
    void RegisterBadge(BadgeSlot& badge, const KGBadgeData& data, std::function<void()> onClick,
        std::function<bool()> redIndicationPredicate, Items::ItemType type = Items::ItemType::Unknown);

    // Destroys the badge too.
    void UnRegisterBadge(std::string_view id);

    // A badge that is destroyed is no longer registered.
    KGBadgeView* GetBadge(std::string_view id) const { return _badges.GetOr(id).Get(); }
    bool IsBadgeRegistered(std::string_view id) const { return GetBadge(id) != nullptr; }

    void CloseFeatureIconsMenu();

private:
    void Tick();
    void OnBadgeClicked(const std::string& eventId);
    void OnWorldsScreenOpened();

    Injected<AnalyticsService> _analyticsService{this};
    Ref<BadgesView> _view;
    OrderedMap<std::string, Ref<KGBadgeView>> _badges;
};

} // namespace KGInfrastructure
