#pragma once

#include "framework/signals/Signal.h"

namespace KGInfrastructure {

// The account record is in place.
struct UserLoggedInSignal : Signal<> {};

// Another device has been linked to the account. Nothing raises it yet.
struct PlayerLinkedAccountSignal : Signal<> {};

// Asks for a save, with a short snake_case reason. Raise it after changing anything that must not be lost.
struct ReplicateStateToBackendSignal : Signal<std::string> {};

// A snapshot of the record is being posted, for this reason; and the backend has accepted one.
struct DataSaveRequestSentSignal : Signal<std::string> {};
struct DataSavedSuccessfullySignal : Signal<> {};

// Asks every partition of the current record to broadcast its values.
struct InvokePlayerDataBroadcastSignal : Signal<> {};

} // namespace KGInfrastructure
