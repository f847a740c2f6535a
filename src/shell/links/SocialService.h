#pragma once

#include "framework/services/KGService.h"

namespace KGInfrastructure {
class AnalyticsService;
}

namespace Social {

struct SocialConfiguration : Configuration {
    std::string discordURL;
    std::string googlePlayURL;
    std::string tiktokURL;
    std::string instagramURL;

    RECORD(SocialConfiguration, REMOTE_FIELD_AS(discordURL, "DiscordURL"),
        REMOTE_FIELD_AS(googlePlayURL, "GooglePlayURL"), REMOTE_FIELD_AS(tiktokURL, "TiktokURL"),
        REMOTE_FIELD_AS(instagramURL, "InstagramURL"));
};

// The game's links to the outside.
class SocialService : public KGService<SocialConfiguration> {
public:
    // The preference that is present once the player has been to the Discord page.
    static constexpr std::string_view HasSeenDiscordKey = "HasSeenDiscordRedDot";

    void OpenDiscord();
    void OpenTiktok();
    void OpenInstagram();
    void OpenApplicationStore() const;

private:
    Injected<AnalyticsService> _analyticsService{this};
};

} // namespace Social
