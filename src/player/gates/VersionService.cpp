/*
 * Writes the version label into the given texts, then polls the backend about this version once
 * the game has loaded. StartListener repeats CheckValidation until a check fails, and that check
 * opens the critical pop-up whose button leads to the application store.
 */
#include "player/gates/VersionService.h"

#include "engine/widgets/Text.h"
#include "framework/http/KGHttpService.h"
#include "framework/signals/FrameworkSignals.h"
#include "framework/utils/ClientInfo.h"
#include "player/gates/view/NewVersionAvailablePopUp.h"
#include "shell/links/SocialService.h"
#include "ui/popups/PopUpService.h"

namespace KGInfrastructure {
namespace {

struct VersionValidationRequestPayload {
    std::string Version;

    RECORD(VersionValidationRequestPayload, FIELD(Version));
};
using VersionValidationRequest = KGHttpRequest<RequestID::VersionValidation, VersionValidationRequestPayload>;

} // namespace

void VersionService::Initialize()
{
    for (const Ref<Text>& label : gameVersion)
        label->SetText(VersionLabel());
    Subscribe<GameLoadedSignal>(&VersionService::StartListener);
}

std::string VersionService::VersionLabel()
{
    return "KorvGames | " + ClientInfo::ClientVersion();
}

Task<> VersionService::StartListener()
{
    // The signal may come more than once. The first call finds false and goes on; later ones find
    // true and return, so one loop runs.
    if (std::exchange(_listenerAlreadyInitialized, true))
        co_return;
    while (co_await CheckValidation())
        co_await Delay(Configuration.versionListenerInterval);
}

Task<bool> VersionService::CheckValidation()
{
    const VersionValidationRequest request({.Version = ClientInfo::ClientVersion()});
    // Only the exact text "true" counts as valid. Any other answer opens the notice and ends the
    // polling.
    const bool valid = co_await _httpService->PostUntilSuccess(request) == "true";
    if (!valid)
        _popUpService->OpenCritical<NewVersionAvailablePopUp>(Interrupted::Reopens,
            NewVersionAvailablePopUpArgs{[this] { _socialService->OpenApplicationStore(); }});
    co_return valid;
}

} // namespace KGInfrastructure
