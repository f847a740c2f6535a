#include "shell/links/SocialService.h"

#include "engine/Runtime.h"
#include "platform/Device.h"
#include "player/analytics/AnalyticsService.h"

namespace Social {

void SocialService::OpenDiscord()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Discord"}});
    Ports().device.OpenUrl(Configuration.discordURL);
    Ports().preferences.SetInt(HasSeenDiscordKey, 1);
    Ports().preferences.Save();
}

void SocialService::OpenTiktok()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Tiktok"}});
    Ports().device.OpenUrl(Configuration.tiktokURL);
}

void SocialService::OpenInstagram()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Instagram"}});
    Ports().device.OpenUrl(Configuration.instagramURL);
}

void SocialService::OpenApplicationStore() const
{
    Ports().device.OpenUrl(Configuration.googlePlayURL);
}

} // namespace Social
