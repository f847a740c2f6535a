/*
 * Polls reachability in Update and opens the dialog when it is lost. Only Retry closes the dialog,
 * and only with the connection back, so a connection that returns by itself leaves it up until
 * Retry is called.
 */
#include "ui/network/NetworkManager.h"

#include "engine/Runtime.h"
#include "engine/core/Shared.h"
#include "platform/Http.h"
#include "ui/kit/Kit.h"

namespace KGInfrastructure {

NetworkManager& NetworkManager::Instance()
{
    return *Shared<Ref<NetworkManager>>();
}

void NetworkManager::Build()
{
    Add(Make()
            .Fill()
            .Hidden()
            .Bind(popUpContainer)
            .With(kit::Dialog("No connection", kit::Icon("ui/wifi-off", 240),
                kit::Body("The eggs can't reach the nest. Check your internet connection and try again."),
                kit::PrimaryButton("Retry").Width(420).Bind(retryButton).OnClick([this] { Retry(); }))));
}

void NetworkManager::Awake()
{
    Shared<Ref<NetworkManager>>() = this;
}

void NetworkManager::Update()
{
    // The dialog's state is tested first, so reachability is not queried here while it is open.
    if (!popUpContainer->IsActive() && !IsConnectionAvailable())
        popUpContainer->SetActive(true);
}

bool NetworkManager::IsConnectionAvailable() const
{
    return Ports().http.IsReachable();
}

void NetworkManager::Retry()
{
    if (IsConnectionAvailable())
        popUpContainer->SetActive(false);
}

} // namespace KGInfrastructure
