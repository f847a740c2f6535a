/*
 * Connects features to the badges on screen. Registration fills the feature's slot, initializes
 * the badge and records it by EventId; each tick then refreshes the recorded badges and gathers
 * whether one in the menu is red. The map holds Refs that turn null when a badge is destroyed, so
 * lookups treat such an entry as absent.
 */
#include "ui/badges/BadgeService.h"

#include "framework/logging/KGLogService.h"
#include "framework/time/WorldTimeSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/worlds/WorldsSignals.h"
#include "ui/badges/BadgeSignals.h"
#include "ui/badges/view/BadgesView.h"
#include "ui/home/RewardTarget.h"

namespace KGInfrastructure {

BadgeService::BadgeService(BadgesView& view) : _view(view) {}

void BadgeService::Initialize()
{
    Subscribe<BadgeClickedSignal>(&BadgeService::OnBadgeClicked);
    Subscribe<WorldsScreenOpenedSignal>(&BadgeService::OnWorldsScreenOpened);
    Subscribe<TickSignal>(&BadgeService::Tick);
}

void BadgeService::RegisterBadge(BadgeSlot& badge, const KGBadgeData& data, std::function<void()> onClick,
    std::function<bool()> redIndicationPredicate, Items::ItemType type)
{
    if (!onClick)
        return;

    // A slot that still holds a badge skips this, and its badge is initialized again below instead
    // of getting a second one.
    if (!badge.Value && data.IsDynamic) {
        badge.Value = _view->CreateBadge(data.Location);
        // A badge of a column may wait in the menu while higher ones fill it: the target counts while it is seen.
        if (badge.Value && type != Items::ItemType::Unknown && data.Location != BadgeLocation::Menu)
            badge.Value->AddComponent<RewardTarget>(type);
    }
    if (!badge.Value) {
        _logService->SendLog(KGLogType::Error, "BadgeService", "RegisterBadge",
            "No place for the badge " + data.EventId);
        return;
    }

    badge.Value->Initialize(data, std::move(onClick), std::move(redIndicationPredicate));
    if (!IsBadgeRegistered(data.EventId))
        _badges[data.EventId] = badge.Value;
    // Arrange reads the Data that Initialize has just set, so it has to come after it.
    _view->Arrange();
}

void BadgeService::UnRegisterBadge(std::string_view id)
{
    // Fetched before the erase, since afterwards the id no longer leads to the badge.
    KGBadgeView* badge = GetBadge(id);
    _badges.Erase(id);
    if (badge) {
        badge->Destroy();
        _view->Arrange();
    }
}

void BadgeService::CloseFeatureIconsMenu()
{
    _view->SetMenuOpen(false);
}

void BadgeService::Tick()
{
    if (!Player())
        return;

    // One feature's failing rule does not stop the others' badges.
    bool menuIsRed = false;
    // Refresh stands left of the &&, so badges in the columns are refreshed too, though only those
    // in the menu can turn its button red.
    for (const auto& entry : _badges)
        if (KGBadgeView* badge = entry.second.Get())
            Guarded("Badge error", [&] { menuIsRed |= badge->Refresh() && _view->IsInMenu(*badge); });
    _view->SetMenuRed(menuIsRed);
}

void BadgeService::OnBadgeClicked(const std::string& eventId)
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", eventId}});
}

void BadgeService::OnWorldsScreenOpened()
{
    _view->Clear();
    // Badges from PlaceBadge outlive Clear, so their entries stay.
    _badges.EraseIf([](const std::string&, const Ref<KGBadgeView>& badge) { return !badge; });
}

} // namespace KGInfrastructure
