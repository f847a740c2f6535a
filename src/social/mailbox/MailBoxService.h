#pragma once

#include "framework/services/KGService.h"
#include "social/mailbox/MailBoxData.h"
#include "social/mailbox/MailBoxNamespace.h"

namespace KGInfrastructure {
class AnalyticsService;
class KGTimer;
class PopUpService;
} // namespace KGInfrastructure

namespace MailBox {

struct MailBoxConfiguration : Configuration {
    int fetchIntervalInSeconds = 0; // 0: only at log-in and on a refresh of the settings.

    RECORD(MailBoxConfiguration, REMOTE_FIELD_AS(fetchIntervalInSeconds, "FetchIntervalInSeconds"));
};

// The gifts that the backend addresses to the player: fetched at log-in, on a timer and on every refresh, with a red
// dot while one can be claimed. The player's partition remembers which were claimed here.
class MailBoxService : public KGService<MailBoxConfiguration, MailBoxNamespace> {
public:
    explicit MailBoxService(Node& redIndicator);
    ~MailBoxService() override;

    void Initialize() override;

    void OpenMailBox();
    Task<> FetchMails();

    // Grants the rewards and records the claim, here at once and on the backend after the next save.
    void ClaimMail(const MailBoxInfo& mail);
    void DeleteMail(const MailBoxInfo& mail);
    void PostNewMail(const std::string& playerName, const MailBoxInfo& mail);

    bool IsClaimed(const MailBoxInfo& mail) const;
    bool IsClaimableMail() const;

private:
    void OnPlayerLoggedIn();
    void ShowRedDot();
    Task<> TellClaim(ClaimedMailRequestPayload claim);

    Injected<PopUpService> _popUpService{this};
    Injected<AnalyticsService> _analyticsService{this};
    Ref<Node> _redIndicator;
    std::unique_ptr<KGTimer> _fetchTimer;
    std::optional<Mails> _mails;
};

} // namespace MailBox
