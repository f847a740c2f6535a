#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "framework/signals/FrameworkSignals.h"

namespace KGInfrastructure {

struct TogglesConfiguration : Configuration {
    RECORD(TogglesConfiguration);
};

// Remembers the last state announced for each of the settings' switches, and passes the news on by switch.
class ToggleService : public KGService<TogglesConfiguration> {
public:
    void Initialize() override { Subscribe<ToggleChangedSignal>(&ToggleService::OnToggleChanged); }

    // Empty until the first player logs in.
    const OrderedMap<ToggleId, bool>& History() const { return _history; }

private:
    void OnToggleChanged(const ToggleChangedSignalPayload& payload)
    {
        _history.Set(payload.Id, payload.IsActive);
        SignalBus::Get<ToggleChangedKeySignal>().Invoke(payload.Id, payload.IsActive);
    }

    OrderedMap<ToggleId, bool> _history;
};

} // namespace KGInfrastructure
