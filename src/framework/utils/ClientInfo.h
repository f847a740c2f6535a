#pragma once

#include <string>

// How this installation introduces itself to the backend, to analytics and to the error log.
namespace KGInfrastructure::ClientInfo {

std::string DeviceIdentifier();

// "IOS" or "Android": the backend knows no others.
std::string PlatformName();

// "v1.2.0"
std::string ClientVersion();

} // namespace KGInfrastructure::ClientInfo
