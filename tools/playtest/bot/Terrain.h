#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

/// How the player moves.
struct Legs {
    float speed = 0;
    float jumpSpeed = 0;
    float gravity = 0;
    int airJumps = 0;

    static Legs OfPlayer();
};

/// The player as the bot imagines it, some frames from now.
struct Runner {
    Vec2 position;
    float rise = 0;  // upward speed
    int airJumps = 0;
    bool isGrounded = true;
};

/// A short stretch of running and jumping. Its moments are frames from its start, and negative for never.
struct Move {
    int direction = 0;
    int turn = -1;  // when `laterDirection` takes over
    int laterDirection = 0;
    int jump = -1;
    int secondJump = -1;

    int DirectionAt(int frame) const { return frame < turn ? direction : laterDirection; }
    bool JumpsAt(int frame) const { return frame == jump || frame == secondJump; }
    /// What is left of it a frame later.
    Move Rest() const { return {direction, turn - 1, laterDirection, jump - 1, secondJump - 1}; }
};

/// The ground within the camera's bounds: the places to stand, and the ways between them.
class Terrain {
public:
    static constexpr float secondsPerFrame = 1.0f / 60;
    static constexpr float unreachable = 1000;  // seconds
    static constexpr Vec2 halfBody{0.21f, 0.49f};

    /// Surveys the running scene.
    explicit Terrain(const Legs& legs);

    /// Where the player's centre is when it stands, one for each tile of floor.
    std::span<const Vec2> Footholds() const { return footholds; }
    /// The foothold under a body that stands there, or -1.
    int FootholdAt(Vec2 position) const;
    /// Where to imagine a body that stands at `position`. The survey counts a tile as solid to its top and
    /// side to side, and a thing smaller than a tile, such as a cask, would have a body that stands on it
    /// or beside it inside the tile, stuck whatever the move: such a body is put on its foothold.
    Vec2 Footing(Vec2 position) const;
    /// Given what it costs to end up on each foothold: the least that travel and ending up cost from each.
    std::vector<float> Spread(std::vector<float> costs) const;

    /// The moves that the survey tries from each foothold to find the ways between them.
    static std::span<const Move> Repertoire();

    /// Plays that frame of the move.
    void Step(Runner& runner, const Move& move, int frame) const;

private:
    struct Way {
        int from;
        float seconds;
    };

    void FindGround();
    void FindFootholds();
    void FindWays(int from);
    void TryWay(int from, const Move& move);
    int CellAt(Vec2 point) const;
    Vec2 CentreOf(int cell) const;
    bool IsSolid(Vec2 point) const;
    bool Blocks(Vec2 body) const;

    Legs legs;
    Vec2 origin;
    int width = 0;
    int height = 0;
    std::vector<bool> solid;
    std::vector<int> footholdOfCell;  // of the cell that the feet are in
    std::vector<Vec2> footholds;
    std::vector<std::vector<Way>> waysTo;
};
