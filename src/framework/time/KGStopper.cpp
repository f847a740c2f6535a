/*
 * Works out the whole seconds since a start time on every tick and hands them to a view, which
 * puts them into its text.
 */
#include "framework/time/KGStopper.h"

#include "engine/widgets/Text.h"
#include "framework/time/WorldTimeSignals.h"
#include "framework/utils/TimeFormatUtils.h"

namespace KGInfrastructure {

void KGStopperComponent::UpdateStopper(int totalSeconds)
{
    _stopper->SetText(TimeFormatUtils::GetTimerViewFormat(totalSeconds));
}

void KGStopper::Start(std::int64_t startTimestamp, Ref<KGStopperComponent> stopperComponent)
{
    _startTimestamp = startTimestamp;
    _stopperComponent = std::move(stopperComponent);
    // Unsubscribing first lets Start be called again without leaving a second subscription behind.
    SignalBus::Get<TickSignal>().Unsubscribe(this);
    SignalBus::Get<TickSignal>().Subscribe(this, &KGStopper::Tick);
}

void KGStopper::Tick(std::int64_t timestamp)
{
    if (_stopperComponent)
        _stopperComponent->UpdateStopper(int((timestamp - _startTimestamp) / 1000));
}

} // namespace KGInfrastructure
