#pragma once

#include "framework/Prelude.h"
#include "framework/time/KGTimerComponent.h"

namespace KGInfrastructure {

class WorldTimeService;

// Counts down on the server's clock, keeps its views up to date, and finishes on the first tick at or after its end.
// It is good for up to 24 days, and is made once the services exist.
class KGTimer : public Owner {
public:
    using Action = std::function<void()>;
    using Views = std::vector<Ref<KGTimerComponent>>;

    explicit KGTimer(std::string name);

    const std::string& Name() const { return _name; }

    // A timer of no length never finishes. One that loops starts over for its length in whole seconds.
    void Start(int totalSeconds, bool isLoop, Action onFinishedAction, Views timerComponents = {});
    void Start(std::int64_t endTimestamp, bool isLoop, Action onFinishedAction, Views timerComponents = {});

    // Towards a new end, or for the same length if none is given.
    void Restart(std::int64_t newTimestamp = 0);

    // A stopped timer does not finish, but its time runs on and so do its views.
    void Stop(bool hideTimer);
    void Continue();
    void Dispose();

    int GetLeftMilliseconds() const;
    int GetLeftSeconds() const;

    // From 1 at the start to 0 at the end.
    float GetProgress() const;

private:
    void RunFor(int seconds);
    void Run(std::int64_t now, std::int64_t endTimestamp);
    void Tick(std::int64_t timestamp);
    void Finish();
    void ForEachView(const std::function<void(KGTimerComponent&)>& action) const;

    WorldTimeService& _worldTimeService;
    std::string _name;
    std::int64_t _endTimestamp = 0;
    int _totalMiliSeconds = 0;
    bool _isActive = false;
    bool _isLoop = false;
    Action _onFinishedAction;
    Views _timerComponents;
};

} // namespace KGInfrastructure
