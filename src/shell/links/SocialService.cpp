/*
 * Opens the game's outside links through the device, with each address read from the configuration
 * at the moment of the call. The three social badges also send an analytics event before the link
 * opens. At start-up the service looks for the stored consent and, where there is none, puts up
 * the terms pop-up, which writes that consent when the player confirms.
 */
#include "shell/links/SocialService.h"

#include "base/TextFormat.h"
#include "engine/Runtime.h"
#include "platform/Device.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "shell/links/view/TermsOfServicePopUp.h"
#include "ui/popups/PopUpService.h"

namespace Social {

void SocialService::Initialize()
{
    // The pop-up stores the number 0 under this key, so testing the value instead of its presence
    // would open the gate again on the next start.
    if (Ports().preferences.Has(AcceptedTermsKey))
        return;
    _popUpService->OpenCritical<TermsOfServicePopUp>(Interrupted::IsDropped);
}

void SocialService::OpenDiscord()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Discord"}});
    Ports().device.OpenUrl(Configuration.discordURL);
    Ports().preferences.SetInt(HasSeenDiscordKey, 1);
    // Saved right away, since the player is leaving for another app and the game may not come back
    // to the front.
    Ports().preferences.Save();
}

void SocialService::OpenInstagram()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Instagram"}});
    Ports().device.OpenUrl(Configuration.instagramURL);
}

void SocialService::OpenTiktok()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Tiktok"}});
    Ports().device.OpenUrl(Configuration.tiktokURL);
}

void SocialService::OpenApplicationStore() const
{
    Ports().device.OpenUrl(Configuration.googlePlayURL);
}

void SocialService::OpenWebsite() const
{
    Ports().device.OpenUrl(Configuration.websiteURL);
}

void SocialService::OpenPrivacyPolicy() const
{
    Ports().device.OpenUrl(Configuration.privacyPolicyURL);
}

void SocialService::OpenTermsOfService() const
{
    Ports().device.OpenUrl(Configuration.termsOfServiceURL);
}

void SocialService::OpenHelpTicket() const
{
    // Before a world is entered there is no player, and the ticket goes without an id.
    const KGPlayer* player = Player();
    const std::string userId = player ? player->GetNamespace<ProfileNamespace>().UserId() : std::string();
    // Subject and body are escaped one by one, because a space or an & in them would break the
    // link; the separators and the address stay as they are. Without a player the subject is just
    // "Open Ticket - ".
    Ports().device.OpenUrl(Base::FormatText("mailto:{0}?subject={1}&body={2}", Configuration.supportMail,
        MyEscapeURL("Open Ticket - " + userId), MyEscapeURL("Please send us your feedback...")));
}

std::string SocialService::MyEscapeURL(std::string_view url)
{
    return Base::PercentEncode(url);
}

} // namespace Social
