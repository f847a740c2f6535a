/*
 * Gives feature services their access to the framework's services. InjectKGServices stores plain
 * pointers without owning them, so the services must outlive their use here. The other methods
 * reach the player, its partitions and the remote configuration through these pointers.
 */
#include "framework/services/KGService.h"

#include "framework/configuration/KGConfigurationService.h"
#include "framework/logging/KGLogService.h"
#include "player/saving/KGPlayerService.h"

#include <stdexcept>

namespace KGInfrastructure {

void KGServiceBase::InjectKGServices(KGLogService& logService, KGHttpService& httpService,
    KGConfigurationService& configurationService, KGPlayerService& playerService, KGRandomService& randomService)
{
    _logService = &logService;
    _httpService = &httpService;
    _configurationService = &configurationService;
    _playerService = &playerService;
    _randomService = &randomService;
}

// Null both before injection and while no player is loaded.
KGPlayer* KGServiceBase::Player() const
{
    return _playerService ? _playerService->Player.get() : nullptr;
}

// Throws instead of returning null, so callers needn't test the result for a missing player.
void* KGServiceBase::Partition(TypeKey type, std::string_view name) const
{
    const KGPlayer* player = Player();
    if (!player)
        throw std::logic_error(fmt::format("{} asked for {} while no player is loaded", _entry.name, name));
    return player->GetNamespace(type, name);
}

const Json* KGServiceBase::RemoteDocument() const
{
    return _configurationService ? _configurationService->GameConfiguration() : nullptr;
}

// Needs InjectKGServices to have run, which sets `_logService`.
void KGServiceBase::LogConfigurationLoad() const
{
    _logService->SendLog(KGLogType::Info, "KGService", "LoadRemoteConfiguration",
        fmt::format("LoadServiceConfiguration: {}", _entry.name));
}

} // namespace KGInfrastructure
