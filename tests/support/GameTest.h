#pragma once

#include "framework/services/ServiceLocator.h"
#include "playtest/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The whole game, with its backend, on a virtual clock. It is not started yet, so that a test can first change the
// machine: `game.platform.files` for settings, `game.platform.http.handler` for faults. The test fails when a
// boundary caught a failure that it did not take.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Playtest::PlayOptions options = {}) : game(std::move(options))
    {
        script.shotsFolder = Platform::DefaultAssetsFolder() + "/../shots";
    }

    void TearDown() override
    {
        game.Kill();
        EXPECT_THAT(game.TakeFailures(), testing::IsEmpty());
    }

    // Runs playtest commands. `include` looks in tests/play.
    void Play(std::string_view commands) { script.Run(commands, "test", Platform::DefaultAssetsFolder() + "/../play"); }

    // Starts the game and plays up to a quiet home screen, as a new player or as one who has played on this machine.
    void EnterHome()
    {
        game.Start();
        Play("include common/home.inc");
    }

    template <class TService>
    static TService& Get()
    {
        return ServiceLocator::Get<TService>();
    }

    Playtest::PlayedGame game;
    Playtest::Script script{game};
};
