#pragma once

#include "engine/scene/Node.h"
#include "framework/configuration/Configuration.h"
#include "framework/services/ServiceLocator.h"
#include "framework/signals/Signal.h"

namespace KGInfrastructure {

class INamespace;
class KGPlayer;

// The part of KGService that does not depend on the feature.
class KGServiceBase : public Component, public IService, public ServiceClient {
public:
    // Puts a service on the start-up node. Services are installed in the order in which they were added.
    template <class TService, class... Arguments>
    static TService& AddTo(Node& host, Arguments&&... arguments)
    {
        auto& service = host.AddComponent<TService>(std::forward<Arguments>(arguments)...);
        static_cast<KGServiceBase&>(service)._entry = ServiceEntry::Of(service);
        return service;
    }

    const ServiceEntry& Entry() const { return _entry; }

    void Initialize() override {}
    void Deinitialize() override {}
    void InjectKGServices(KGLogService& logService, KGHttpService& httpService,
        KGConfigurationService& configurationService, KGPlayerService& playerService,
        KGRandomService& randomService) final;

    // Undoes every Subscribe. The installer calls it after Deinitialize.
    void EndSubscriptions() { _subscriptions.Renew(); }

    // Null while no player is loaded.
    KGPlayer* Player() const;

protected:
    // For Initialize: Subscribe<TickSignal>(&EnergyService::Tick). The method takes the payload or nothing, and may be
    // a coroutine.
    template <class TSignal, class TService, class Method>
    void Subscribe(Method TService::* method)
    {
        auto handler = Handler::For<typename TSignal::Payload>(static_cast<TService*>(this), method);
        handler.life = CancellationToken::Either(handler.life, _subscriptions.Token());
        SignalBus::Get<TSignal>().Add(std::move(handler));
    }

    // Throws while no player is loaded.
    void* Partition(TypeKey type, std::string_view name) const;

    // The remote document, or null before the first one has arrived.
    const Json* RemoteDocument() const;
    void LogConfigurationLoad() const;

    KGConfigurationService* _configurationService = nullptr;
    KGLogService* _logService = nullptr;
    KGHttpService* _httpService = nullptr;
    KGRandomService* _randomService = nullptr;
    KGPlayerService* _playerService = nullptr;

private:
    ServiceEntry _entry;
    CancellationSource _subscriptions;
};

// The base of every feature's service: its settings, its partition of the player record, and the core services.
// Its coroutines outlive any view, so work that must finish belongs here.
template <class TModelConfiguration, class TModelNamespace = INamespace>
class KGService : public KGServiceBase {
public:
    KGService() { LoadSettings(Configuration); }

    void LoadRemoteConfiguration() final
    {
        if (const Json* document = RemoteDocument()) {
            LogConfigurationLoad();
            ApplyRemoteConfiguration(Configuration, *document);
        }
    }

    // Looked up on every call, since a world switch replaces the record: do not keep it across a wait or a signal.
    TModelNamespace& Data() const
    {
        constexpr std::string_view name = TypeName<TModelNamespace>();
        return *static_cast<TModelNamespace*>(Partition(TypeKeyOf<TModelNamespace>(), name));
    }

    // A refresh rewrites it in place: do not keep references into it across a wait or a signal.
    TModelConfiguration Configuration;
};

} // namespace KGInfrastructure
