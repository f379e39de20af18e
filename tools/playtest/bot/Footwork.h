#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "playtest/bot/Eyes.h"
#include "playtest/bot/Terrain.h"

class Hands;

/// Runs and jumps the player towards where the bot wants to be. A few times a second it imagines a handful of
/// moves, and takes the one that gets on best without touching anything that hurts.
class Footwork {
public:
    using Goal = std::vector<float> (*)(std::span<const Vec2> footholds);

    explicit Footwork(uint64_t seed) : random(seed) {}

    /// For one frame. `place` is the hub or the map; a new one is surveyed first.
    void Pursue(Goal goal, SceneObject& place, Hands& hands);

private:
    void Rethink(Goal goal);
    Move RandomMove();
    float CostOf(const Move& candidate) const;
    float DangerAt(Vec2 position, int frame) const;
    float AppealAt(Vec2 position) const;

    RandomGenerator random;
    Eyes eyes;
    Ref<SceneObject> surveyed;
    int blocksSurveyed = 0;  // that still stood
    std::optional<Terrain> terrain;
    std::vector<float> costs;  // of standing on each foothold
    Move move;
    int framesUntilRethink = 0;
};
