#pragma once

namespace KGInfrastructure {

class KGConfigurationService;
class KGHttpService;
class KGLogService;
class KGPlayerService;
class KGRandomService;

// Anything that the service table can hold.
class IKGService {
public:
    virtual ~IKGService() = default;
};

// A feature's service, as the installer sees it.
class IService : public IKGService {
public:
    // May use only what the services before it in the table have prepared in theirs.
    virtual void Initialize() = 0;

    // May be called twice, and before Initialize.
    virtual void Deinitialize() = 0;

    virtual void LoadRemoteConfiguration() = 0;
    virtual void InjectKGServices(KGLogService& logService, KGHttpService& httpService,
        KGConfigurationService& configurationService, KGPlayerService& playerService,
        KGRandomService& randomService) = 0;
};

// A service that start-up waits for.
class IBlockerService {
public:
    virtual bool IsReady() const = 0;

protected:
    ~IBlockerService() = default;
};

} // namespace KGInfrastructure
