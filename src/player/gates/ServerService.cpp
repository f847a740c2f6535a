/*
 * Asks the backend for a world's status, logs the ones it knows and opens a critical pop-up for
 * maintenance. Initialize starts a polling loop held in _listener, and Deinitialize cancels it.
 * Each poll goes through CheckServerStatus, so it logs and warns just as a direct call does.
 */
#include "player/gates/ServerService.h"

#include "engine/Runtime.h"
#include "framework/http/KGHttpService.h"
#include "platform/Device.h"
#include "player/gates/view/UnderMaintenancePopUp.h"
#include "player/record/ProfileNamespace.h"
#include "shell/links/SocialService.h"
#include "ui/popups/PopUpService.h"

namespace KGInfrastructure {
namespace {

struct GetServerStatusRequestPayload {
    int Server = 0;

    RECORD(GetServerStatusRequestPayload, FIELD(Server));
};
using GetServerStatusRequest = KGHttpRequest<RequestID::GetServerStatus, GetServerStatusRequestPayload>;

constexpr std::string_view Maintenance = "maintenance";

void Announce(std::string_view status)
{
    Ports().console.Write(Platform::Console::Level::Info, fmt::format("[Server Status] {}", status));
}

} // namespace

Task<std::string> ServerService::CheckServerStatus(int server)
{
    const std::string status = co_await _httpService->PostUntilSuccess(GetServerStatusRequest({.Server = server}));
    if (status == Maintenance) {
        Announce("Maintenance");
        _popUpService->OpenCritical<UnderMaintenancePopUp>(Interrupted::Reopens,
            UnderMaintenancePopUpArgs{[this] { _socialService->OpenDiscord(); }});
    } else if (status == "online") {
        Announce("Online");
    } else if (status == "full") {
        Announce("Full");
    }
    co_return status;
}

void ServerService::Initialize()
{
    StartListener();
}

void ServerService::Deinitialize()
{
    _listener.Cancel();
}

void ServerService::StartListener()
{
    // Cancelled first, so that two loops do not poll side by side.
    _listener.Cancel();
    _listener = Listen();
}

Task<> ServerService::Listen()
{
    // The order matters: without a player the right side is skipped, so no data is read and no
    // request is sent, but the loop goes on waiting. "maintenance" ends it until StartListener is
    // called again.
    while (!Player() || co_await CheckServerStatus(Data().Server()) != Maintenance)
        co_await Delay(Configuration.serverStatusListenerInterval);
}

} // namespace KGInfrastructure
