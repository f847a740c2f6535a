#pragma once

#include "engine/core/Owner.h"
#include "platform/Ports.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Base {
class Random;
}

namespace Platform {
struct DrawList;
}

namespace Engine {

class Input;
class Node;

struct RuntimeOptions {
    std::uint64_t seed = 0;

    // On a virtual clock a worker's result arrives in the next frame, however long the work really takes.
    bool waitForWorkers = false;
};

// The frame loop, and the one context that everything static lives in: the scene, the ports, the time, the random
// generator and every Shared object. There is one at a time; a test makes its own and throws it away.
//
// A frame is: input, HTTP answers, Start and Update, waits, tweens, layout, end-of-frame waits, freeing what was
// destroyed, drawing. While the game is paused its time stands still and only HTTP answers and waits go on.
class Runtime : public Owner {
public:
    explicit Runtime(Platform::Ports ports, RuntimeOptions options = {});
    ~Runtime() override;

    static Runtime& Current();

    const Platform::Ports& Ports() const { return _ports; }
    const RuntimeOptions& Options() const { return _options; }
    Base::Random& Random();
    Node& Root();
    Input& GetInput();

    // The first frame is 1.
    std::int64_t FrameCount() const { return _frameCount; }

    // Seconds of frame time since the start, and the part of them that this frame added.
    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }

    void SetTargetFrameRate(int framesPerSecond) { _framePeriod = (1'000'000 + framesPerSecond - 1) / framesPerSecond; }

    // Sleeps until the next frame is due, and runs it.
    void Step();

    // Steps until Quit, then shuts down.
    void Run();

    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    // Pauses, tells the scene that the game is ending, and steps on for up to two seconds while a QuitHold exists.
    void ShutDown();

    // Asks ShutDown to wait for as long as this object exists, as a save on its way to the backend does.
    class [[nodiscard]] QuitHold {
    public:
        QuitHold() { ++Current()._quitHolds; }
        QuitHold(const QuitHold&) = delete;
        ~QuitHold() { --Current()._quitHolds; }
    };

    // The scene as it stands. Good until the next call or frame.
    const Platform::DrawList& Draw();

    // What the boundaries have caught, each distinct line once. A test fails when this is not empty.
    const std::vector<std::string>& Failures() const { return _failures; }
    void RecordFailure(std::string line);
    void ClearFailures() { _failures.clear(); }

    // The engine's own business.
    enum class Phase { Update, Waits, EndOfFrame };
    void Schedule(Phase phase, Hook& hook);
    void FreeAtEndOfFrame(std::unique_ptr<Node> node);

private:
    struct Systems;

    void PollEvents();

    Platform::Ports _ports;
    RuntimeOptions _options;
    std::unique_ptr<Systems> _systems;
    std::vector<std::string> _failures;
    std::int64_t _frameCount = 0;
    std::int64_t _framePeriod = 16'667;
    std::int64_t _frameStart = 0;
    std::int64_t _frameDue = 0;
    double _time = 0;
    float _deltaTime = 0;
    int _quitHolds = 0;
    bool _paused = false;
    bool _quitting = false;
};

// Shorthand for the current runtime's.
inline const Platform::Ports& Ports()
{
    return Runtime::Current().Ports();
}

inline float DeltaTime()
{
    return Runtime::Current().DeltaTime();
}

} // namespace Engine
