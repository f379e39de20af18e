#pragma once

#include "Game.h"
#include "bake/Oven.h"
#include "bake/Sounds.h"
#include "bake/Sprites.h"
#include "bake/Tunes.h"
#include "bake/Videos.h"
#include "engine/base/Files.h"
#include "support/TestWorld.h"

/// Bakes a test's own YAML, without the game's content, into a folder of its own.
class Bakery {
public:
    /// Gives the errors. `score` is there for the YAML to name as `score.abc`.
    std::vector<std::string> Bake(std::string_view yaml, std::string_view score = {}) {
        RegisterGameTypes();
        EXPECT_TRUE(WriteFile(sources.path / "test.yaml", yaml) &&
                    WriteFile(sources.path / "score.abc", score));
        const Content content({.folder = sources.path});
        if (!content.Errors().empty()) return {content.Errors().front().ToString()};

        Oven oven(baked.path, "test");
        for (const auto bake : {BakeSprites, BakeSounds, BakeTunes, BakeVideos}) bake(content, oven);
        return oven.errors;
    }

    TempFolder sources;
    TempFolder baked;
};
