#pragma once

#include "engine/preferences/Preferences.h"
#include "player/Player.h"
#include "playtest/Pilot.h"
#include "support/TestWorld.h"

/// What holds before the game's scene opens.
struct GameSetup {
    std::vector<std::pair<std::string_view, int>> preferences = {};
    std::string_view yaml = {};  // laid over the game's content
    EngineOptions options = {};
};

/// The real scene "game" after its first frame, with a `Pilot` at the controls:
///
///     TestGame game({.preferences = {{SaveKeys::phoenixPact, 1}}});
///     game.EnterQuietArena();
///     game.Tap(Key::Space);
class TestGame : public TestWorld, public Pilot {
public:
    explicit TestGame(const GameSetup& setup = {}) : TestWorld(setup.yaml, setup.options), Pilot(engine) {
        for (const auto& [key, value] : setup.preferences) Preferences::SetInt(key, value);
        engine.Open("game");
        RunFrames();
    }

    Enemy& SpawnEnemy(std::string_view templateName, Vec2 position) {
        return Pilot::SpawnEnemy(Find<Template>(templateName), position);
    }
};
