#pragma once

#include "framework/services/KGService.h"

namespace KGInfrastructure {
class AnalyticsService;
class PopUpService;
} // namespace KGInfrastructure

namespace Social {

// Where the game's links lead. A publisher sets them in the remote configuration; until then they point at reserved
// example hosts.
struct SocialConfiguration : Configuration {
    std::string discordURL;
    std::string discordAppId;
    std::string DiscordLoginCallbackUrl;
    std::string instagramURL;
    std::string tiktokURL;
    std::string websiteURL;
    std::string appleStoreURL;
    std::string googlePlayURL;
    std::string termsOfServiceURL;
    std::string privacyPolicyURL;
    std::string supportMail;

    RECORD(SocialConfiguration, REMOTE_FIELD_AS(discordURL, "DiscordURL"),
        REMOTE_FIELD_AS(discordAppId, "DiscordAppId"),
        REMOTE_FIELD_AS(DiscordLoginCallbackUrl, "DiscordLoginCallbackUrl"),
        REMOTE_FIELD_AS(instagramURL, "InstagramURL"), REMOTE_FIELD_AS(tiktokURL, "TiktokURL"),
        REMOTE_FIELD_AS(websiteURL, "WebsiteURL"), REMOTE_FIELD_AS(appleStoreURL, "AppleStoreURL"),
        REMOTE_FIELD_AS(googlePlayURL, "GooglePlayURL"), REMOTE_FIELD_AS(termsOfServiceURL, "TermsOfServiceURL"),
        REMOTE_FIELD_AS(privacyPolicyURL, "PrivacyPolicyURL"), FIELD_AS(supportMail, "SupportMail"));
};

// The game's links to the outside, and the terms of service that a device accepts once before it plays.
class SocialService : public KGService<SocialConfiguration> {
public:
    // The preference that is present once the player has been to the Discord page.
    static constexpr std::string_view HasSeenDiscordKey = "HasSeenDiscordRedDot";
    // The preference that is present once this device has accepted the terms. Only its presence counts.
    static constexpr std::string_view AcceptedTermsKey = "AlreadyAcceptedTermsOfService";

    // Opens the terms gate on a device that has not accepted them. Loading and logging in go on behind it.
    void Initialize() override;

    void OpenDiscord();
    void OpenInstagram();
    void OpenTiktok();
    void OpenApplicationStore() const;
    void OpenWebsite() const;
    void OpenPrivacyPolicy() const;
    void OpenTermsOfService() const;
    // A mail to the support address, whose subject carries the player's id.
    void OpenHelpTicket() const;

    // A text made safe as one value of a link, with spaces as %20.
    static std::string MyEscapeURL(std::string_view url);

private:
    Injected<AnalyticsService> _analyticsService{this};
    Injected<PopUpService> _popUpService{this};
};

} // namespace Social
