#pragma once

#include "base/Json.h"
#include "framework/signals/Signal.h"

namespace KGInfrastructure {

class ServiceClient;

// Start-up, in the order in which they come.
struct ConfigurationDownloadedSignal : Signal<> {};
struct AssetsBundleDownloadedSignal : Signal<> {};
struct GameLoadedSignal : Signal<> {};
struct GameStartSignal : Signal<> {};

struct GoToBackgroundSignal : Signal<> {};
struct ReturnFromBackgroundSignal : Signal<> {};

// The first asks for the remote configuration to be fetched again; the second says that it has been applied.
struct MidSessionUpdateSignal : Signal<> {};
struct GameConfigurationHasChangedSignal : Signal<> {};

// The account has been deleted and the services are to be released.
struct GameClosedSignal : Signal<> {};

// The game is quitting. The services are still there, and what they post now is waited for.
struct SessionEndedSignal : Signal<> {};

// How code without a log service at hand logs an error.
struct ErrorSignalPayload {
    std::string className;
    std::string methodName;
    std::string log;
    JsonObject payload;

    RECORD(ErrorSignalPayload, FIELD(className), FIELD(methodName), FIELD(log), FIELD(payload));
};
struct ErrorSignal : Signal<ErrorSignalPayload> {};

#define TOGGLE_ID_VALUES(X) X(Music) X(SFX) X(Notification) X(ScreenShake)
NAMED_ENUM(ToggleId, TOGGLE_ID_VALUES);

struct ToggleChangedSignalPayload {
    ToggleId Id{};
    bool IsActive = false;

    RECORD(ToggleChangedSignalPayload, FIELD(Id), FIELD(IsActive));
};
struct ToggleChangedSignal : Signal<ToggleChangedSignalPayload> {};
struct ToggleChangedKeySignal : KeySignal<ToggleId, bool> {};

// Keyed by the toggle button's id.
struct ToggleButtonActiveStatusChangedSignal : KeySignal<std::string, bool> {};

// Keyed by the pop-up's class name: closes that pop-up at once.
struct ClosePopUpSignal : KeySignal<std::string_view> {};

// These have a listener or a raiser, but not both. The size is in megabytes.
struct InjectGameServicesSignal : Signal<ServiceClient*> {};
struct DownloadDataNeededSignal : Signal<double> {};
struct DownloadDataAcceptedSignal : Signal<> {};

// These have neither.
struct CredentialsConfirmedPayload {
    std::string Name;
    int AvatarID = 0;

    RECORD(CredentialsConfirmedPayload, FIELD(Name), FIELD(AvatarID));
};
struct CredentialsConfirmedSignal : Signal<CredentialsConfirmedPayload> {};
struct AllManagerLoadedSignal : Signal<> {};
struct StartedLoadingPlayerDataSignal : Signal<> {};
struct ClicksFilledUpSignal : KeySignal<std::string> {};

} // namespace KGInfrastructure
