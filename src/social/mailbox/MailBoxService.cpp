#include "social/mailbox/MailBoxService.h"

#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/time/KGTimer.h"
#include "items/ItemState.h"
#include "player/PlayerSignals.h"
#include "player/analytics/AnalyticsService.h"
#include "player/record/KGPlayer.h"
#include "player/record/ProfileNamespace.h"
#include "player/saving/KGPlayerService.h"
#include "player/worlds/WorldsSignals.h"
#include "social/mailbox/view/MailBoxPopUp.h"
#include "ui/popups/PopUpService.h"

#include <algorithm>

namespace MailBox {

MailBoxService::MailBoxService(Node& redIndicator) : _redIndicator(redIndicator) {}

MailBoxService::~MailBoxService() = default;

void MailBoxService::Initialize()
{
    Subscribe<PlayerLoggedInSignal>(&MailBoxService::OnPlayerLoggedIn);
    Subscribe<MidSessionUpdateSignal>(&MailBoxService::FetchMails);
}

// The last world's mail must not be claimed again on this one.
void MailBoxService::OnPlayerLoggedIn()
{
    _mails.reset();
    ShowRedDot();
    FetchMails().Forget();
    if (!_fetchTimer) {
        _fetchTimer = std::make_unique<KGTimer>("FetchMailInboxTimer");
        _fetchTimer->Start(Configuration.fetchIntervalInSeconds, true, [this] { FetchMails().Forget(); });
    }
}

Task<> MailBoxService::FetchMails()
{
    if (!Player())
        co_return;
    const auto& profile = Player()->GetNamespace<ProfileNamespace>();
    const int world = profile.Server();
    Mails mails = co_await _httpService->PostUntilRead<Mails>(GetMailBoxRequest({profile.UserId(), world}));
    // Asked for on another world.
    if (!Player() || Player()->GetNamespace<ProfileNamespace>().Server() != world)
        co_return;
    _mails = std::move(mails);
    ShowRedDot();
}

bool MailBoxService::IsClaimed(const MailBoxInfo& mail) const
{
    return mail.isClaimed || std::ranges::find(Data().CollectedMailsIds, mail.id) != Data().CollectedMailsIds.end();
}

// A mail without rewards gets no tile, so it can't hold the dot up either.
bool MailBoxService::IsClaimableMail() const
{
    if (!_mails || !Player())
        return false;
    return std::ranges::any_of(*_mails,
        [this](const auto& entry) { return !entry.second.rewards.empty() && !IsClaimed(entry.second); });
}

void MailBoxService::ShowRedDot()
{
    _redIndicator->SetActive(IsClaimableMail());
}

void MailBoxService::OpenMailBox()
{
    _analyticsService->Send(AnalyticEvent::BadgeClicked, {{"type", "Inbox"}});
    _popUpService->Open<MailBoxPopUp>(MailBoxPopUpArgs{_mails.value_or(Mails{})});
}

void MailBoxService::ClaimMail(const MailBoxInfo& mail)
{
    Data().CollectedMailsIds.push_back(mail.id);
    ShowRedDot();
    Items::UseEach(mail.rewards);
    _analyticsService->Send(AnalyticEvent::ClaimedMail, {{"mail_info", KGJsonConvert::SerializeObject(mail)}});
    const auto& profile = Player()->GetNamespace<ProfileNamespace>();
    TellClaim(ClaimedMailRequestPayload{profile.UserId(), profile.Server(), mail.id}).Forget();
}

// The backend counts the claim for good, so it hears of it only once a save that holds the rewards is in: a game that
// ends in between still has the mail marked as claimed here, and nothing is lost.
Task<> MailBoxService::TellClaim(ClaimedMailRequestPayload claim)
{
    co_await ServiceLocator::Get<KGPlayerService>().AsyncSave("mail_claimed");
    co_await _httpService->Post(ClaimedMailRequest(std::move(claim)));
}

void MailBoxService::DeleteMail(const MailBoxInfo& mail)
{
    if (_mails)
        _mails->Erase(mail.id);
    const auto& profile = Player()->GetNamespace<ProfileNamespace>();
    _httpService->Post(DeleteMailRequest({profile.UserId(), profile.Server(), mail.id})).Forget();
    _analyticsService->Send(AnalyticEvent::DeleteMail, {{"mail_info", KGJsonConvert::SerializeObject(mail)}});
}

void MailBoxService::PostNewMail(const std::string& playerName, const MailBoxInfo& mail)
{
    if (!Player())
        return;
    const int world = Player()->GetNamespace<ProfileNamespace>().Server();
    _httpService->Post(InsertNewMailRequest({playerName, world, mail.id, KGJsonConvert::SerializeObject(mail)}))
        .Forget();
}

} // namespace MailBox
