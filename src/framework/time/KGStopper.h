#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Prelude.h"

namespace Engine {
class Text;
}

namespace KGInfrastructure {

// Shows a KGStopper in a text.
class KGStopperComponent : public Component {
public:
    explicit KGStopperComponent(Ref<Text> stopper) : _stopper(std::move(stopper)) {}

    void Initialize(std::int64_t startTimestamp) { _startTimestamp = startTimestamp; }
    void UpdateStopper(int totalSeconds);

private:
    Ref<Text> _stopper;
    std::int64_t _startTimestamp = 0;
};

// Counts up on the server's clock, for as long as it lives.
class KGStopper : public Owner {
public:
    void Start(std::int64_t startTimestamp, Ref<KGStopperComponent> stopperComponent);

private:
    void Tick(std::int64_t timestamp);

    Ref<KGStopperComponent> _stopperComponent;
    std::int64_t _startTimestamp = 0;
};

} // namespace KGInfrastructure
