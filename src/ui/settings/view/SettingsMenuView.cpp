/*
 * Builds the side menu as one tray of entries, animates the tray whenever the menu is enabled, and
 * sums up its red dots for the settings service. Entries with a ButtonID carry it in a
 * ButtonWrapper, while the promo code entry is bound to a field so that other code can give it an
 * action.
 */
#include "ui/settings/view/SettingsMenuView.h"

#include "ui/buttons/ButtonWrapper.h"
#include "ui/kit/Kit.h"

namespace KGInfrastructure {
namespace {

Element<kit::FaceButton> Entry(std::string label, std::string_view icon)
{
    auto entry = kit::MenuButton(std::move(label)).FillWidth().FontSize(44).Align(Anchor::Left);
    // Index 0 puts the icon ahead of the label that the button already has.
    entry->Add(kit::Icon(icon, 80)).SetSiblingIndex(0);
    return entry;
}

Element<kit::FaceButton> Entry(std::string label, std::string_view icon, ButtonID id)
{
    return Entry(std::move(label), icon).Named(NameOf(id)).WithComponent<ButtonWrapper>(id);
}

} // namespace

void SettingsMenuView::Build()
{
    const auto dot = [](Bound<Node>& field) { return kit::RedDot().Hidden().Bind(field); };
    const BoxStyle style = kit::Raised({kit::Dusk, kit::Night}, kit::Radius::Panel);
    Add(kit::Surface(style)
            .Width(460)
            .Padding({24, 24, 24, 24 + kit::Lip})
            .Pivot(Anchor::TopRight)
            .BlockInput()
            .Bind(tray)
            .With(Entry("Inbox", "ui/mail", ButtonID::OpenInbox).With(dot(mailBoxRedIndicator)),
                Entry("Daily gift", "ui/calendar", ButtonID::OpenDailyLoginGift).With(dot(dailyRewardsRedIndicator)),
                Entry("Promo code", "ui/ticket").Bind(promoCodeButton).With(dot(promoCodeRedIndicator)),
                Entry("Worlds", "ui/globe", ButtonID::OpenServersSelection),
                Entry("Settings", "ui/gear", ButtonID::OpenSettings)));
}

void SettingsMenuView::OnEnable()
{
    // A tween from an earlier opening may still be running if the menu is reopened within 0.18
    // seconds. It has to go first, or both would drive the same scale.
    Tweens::KillAll(*tray);
    tray->SetScale(0.7f);
    Tweens::Scale(*tray, 1, 0.18f).SetEase(Ease::OutBack);
}

bool SettingsMenuView::HasRedDot() const
{
    // The promo code dot counts only while its entry is shown. If the entry is hidden with its dot
    // still on, and the other two dots are off, the result is false.
    return mailBoxRedIndicator->IsActive() || dailyRewardsRedIndicator->IsActive() ||
        (promoCodeButton->IsActive() && promoCodeRedIndicator->IsActive());
}

} // namespace KGInfrastructure
