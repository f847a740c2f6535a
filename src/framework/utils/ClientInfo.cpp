/*
 * Asks the device anew on every call and keeps nothing; whatever is not an iPhone is reported as
 * Android.
 */
#include "framework/utils/ClientInfo.h"

#include "engine/Runtime.h"
#include "platform/Device.h"

namespace KGInfrastructure::ClientInfo {

std::string DeviceIdentifier()
{
    return Engine::Ports().device.Identifier();
}

std::string PlatformName()
{
    return Engine::Ports().device.IsIPhone() ? "IOS" : "Android";
}

std::string ClientVersion()
{
    return "v" + Engine::Ports().device.ApplicationVersion();
}

} // namespace KGInfrastructure::ClientInfo
