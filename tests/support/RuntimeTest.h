#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Node.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// An empty scene on a virtual clock. The test fails when a boundary caught a failure that it did not take.
class RuntimeTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(runtime.Failures(), testing::IsEmpty()); }

    void Step(int frames = 1)
    {
        while (frames-- > 0)
            runtime.Step();
    }

    void Pass(double seconds)
    {
        for (const double end = runtime.Time() + seconds - 1e-4; runtime.Time() < end && !runtime.IsPaused();)
            runtime.Step();
    }

    std::vector<std::string> TakeFailures()
    {
        auto failures = runtime.Failures();
        runtime.ClearFailures();
        return failures;
    }

    // One pointer event and the frame that handles it.
    void Pointer(Platform::InputEvent::Kind kind, Base::Vec2 position)
    {
        platform.display.Push({.kind = kind, .position = position});
        Step();
    }

    void Tap(Base::Vec2 position)
    {
        Pointer(Platform::InputEvent::Kind::PointerDown, position);
        Pointer(Platform::InputEvent::Kind::PointerUp, position);
    }

    void Tap(const Engine::Node& node) { Tap(node.ScreenRect().Center()); }

    Platform::HeadlessPlatform platform;
    Engine::Runtime runtime{platform.GetPorts(), {.seed = 1, .waitForWorkers = true}};
    Engine::Node& root = runtime.Root();
};
