#include "player/realtime/FirebaseService.h"

#include "engine/Runtime.h"
#include "framework/logging/KGLogService.h"
#include "platform/Device.h"

namespace KGInfrastructure {

FirebaseService::FirebaseService(DependencyCheck checkDependencies) : _checkDependencies(std::move(checkDependencies))
{
}

void FirebaseService::Initialize()
{
    _isInitialized = false;
    InitFirebase().Forget();
}

Task<> FirebaseService::InitFirebase()
{
    try {
        const DependencyStatus status =
            _checkDependencies ? co_await _checkDependencies() : DependencyStatus::Available;
        if (status == DependencyStatus::Available)
            Ports().console.Write(Platform::Console::Level::Warning, "Firebase initialized successfully.");
        else
            LogUnresolved(NameOf(status));
    } catch (const std::exception& error) {
        LogUnresolved(error.what());
    }
    _isInitialized = true;
}

void FirebaseService::LogUnresolved(std::string_view reason) const
{
    _logService->SendLog(KGLogType::Error, "FirebaseService", "InitFirebase",
        fmt::format("Could not resolve all Firebase dependencies: {}", reason));
}

} // namespace KGInfrastructure
