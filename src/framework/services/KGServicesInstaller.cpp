/*
 * Takes the services from registration to shutdown, with signals moving it from step to step.
 * Initialize fills and publishes the table; the configuration's arrival then leads through the
 * bundle signal to InstallServices, which readies the services one by one in table order. A
 * mid-session update only repeats the settings step. Closing the game and Deinitialize both end in
 * DeinitializeServices, which walks the same list.
 */
#include "framework/services/KGServicesInstaller.h"

#include <algorithm>
#include <stdexcept>

namespace KGInfrastructure {
namespace {

bool IsHoldingUpTheStart(const KGServiceBase* service)
{
    const auto* blocker = dynamic_cast<const IBlockerService*>(service);
    return blocker && !blocker->IsReady();
}

} // namespace

KGServicesInstaller::KGServicesInstaller(std::string_view serverUrl) : _httpService(_logService, serverUrl) {}

KGServicesInstaller::~KGServicesInstaller()
{
    EndLife();
    // The published table is a member of this object, so the pointer must go before the member
    // does. Static lookups then use an empty table.
    ServiceLocator::Initialize(nullptr);
}

void KGServicesInstaller::Initialize(const std::vector<KGServiceBase*>& services)
{
    SignalBus::Get<InjectGameServicesSignal>().Subscribe(this, &KGServicesInstaller::InjectGameServices);
    SignalBus::Get<ConfigurationDownloadedSignal>().Subscribe(this, &KGServicesInstaller::OnConfigurationDownloaded);
    SignalBus::Get<AssetsBundleDownloadedSignal>().Subscribe(this, &KGServicesInstaller::InstallServices);
    SignalBus::Get<GameClosedSignal>().Subscribe(this, &KGServicesInstaller::ReleaseServices);
    SignalBus::Get<MidSessionUpdateSignal>().Subscribe(this, &KGServicesInstaller::OnMidSessionUpdate);

    for (const ServiceEntry& entry : {ServiceEntry::Of(_serviceLocator), ServiceEntry::Of(_logService),
             ServiceEntry::Of(_httpService), ServiceEntry::Of(_configurationService), ServiceEntry::Of(_randomService),
             ServiceEntry::Of(_playerService)})
        _serviceLocator.Register(entry);
    _playerService.Initialize();

    // Entry() is filled by KGServiceBase::AddTo, so a service has to be put on its node that way
    // to be found under its class.
    for (const KGServiceBase* service : services)
        _serviceLocator.Register(service->Entry());
    // The list is read back from the table because a repeated class keeps only its last instance,
    // in the first one's place: A, B, then another A gives the second A, then B.
    for (const ServiceEntry& entry : _serviceLocator.Entries())
        if (auto* service = dynamic_cast<KGServiceBase*>(entry.service))
            _services.push_back(service);
    ServiceLocator::Initialize(&_serviceLocator);
}

void KGServicesInstaller::EndSession()
{
    // The flag is set before the signal goes out, so a handler that calls back in cannot raise it
    // twice.
    if (!std::exchange(_sessionHasEnded, true))
        SignalBus::Get<SessionEndedSignal>().Invoke();
}

void KGServicesInstaller::Deinitialize()
{
    EndSession();
    EndLife();
    _playerService.Deinitialize();
    DeinitializeServices();
}

void KGServicesInstaller::InjectGameServices(ServiceClient* client) const
{
    client->FillServiceFields(_serviceLocator);
}

// All content ships with the game, so there is nothing more to download.
void KGServicesInstaller::OnConfigurationDownloaded()
{
    SignalBus::Get<AssetsBundleDownloadedSignal>().Invoke();
}

Task<> KGServicesInstaller::InstallServices()
{
    for (KGServiceBase* service : _services)
        Install(*service);
    // All services are asked again on each frame, so one that stops being ready in the meantime
    // holds up the start too. Without blockers the signal follows in the same frame.
    while (std::ranges::any_of(_services, IsHoldingUpTheStart))
        co_await NextFrame();
    SignalBus::Get<GameLoadedSignal>().Invoke();
}

void KGServicesInstaller::Install(KGServiceBase& service)
{
    try {
        // Initialize comes last so that it finds collaborators and settings in place. An injected
        // service further down the table is already reachable then, but not yet initialized.
        service.InjectKGServices(_logService, _httpService, _configurationService, _playerService, _randomService);
        InjectGameServices(&service);
        service.LoadRemoteConfiguration();
        service.Initialize();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} could not be installed: {}", service.Entry().name, error.what()));
    }
}

// Features wait for the closing signal, so it comes even when a service turns its new settings down.
Task<> KGServicesInstaller::OnMidSessionUpdate()
{
    co_await _configurationService.RefreshConfiguration();
    for (KGServiceBase* service : _services) {
        // Unlike in Install, a failure concerns one service only: it is logged and the rest still
        // get their settings.
        try {
            service->LoadRemoteConfiguration();
        } catch (const std::exception& error) {
            _logService.SendLog(KGLogType::Error, "KGServicesInstaller", "OnMidSessionUpdate",
                fmt::format("{} keeps its old settings: {}", service->Entry().name, error.what()));
        }
    }
    SignalBus::Get<GameConfigurationHasChangedSignal>().Invoke();
}

void KGServicesInstaller::ReleaseServices()
{
    SignalBus::Get<GameClosedSignal>().Unsubscribe(this);
    DeinitializeServices();
    _logService.Release();
}

void KGServicesInstaller::DeinitializeServices()
{
    for (KGServiceBase* service : _services) {
        // The guard keeps one failing service from stopping the shutdown of those after it, and
        // lets its own subscriptions end regardless.
        Guarded("Shutdown error", [service] { service->Deinitialize(); });
        service->EndSubscriptions();
    }
}

} // namespace KGInfrastructure
