#include "playtest/bot/Footwork.h"

#include "core/terrain/BrickableBlock.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "playtest/bot/Hands.h"

namespace {

constexpr int movesImagined = 24;

// Frames.
constexpr int quickestRethink = 6;
constexpr int slowestRethink = 10;
constexpr int foresight = 40;
constexpr int longestFall = 120;

// In seconds of running, for each frame that they last.
constexpr float costOfTouch = 25;
constexpr float costOfFidgeting = 0.02f;
constexpr float appealOfGem = 1.5f;

// Units.
constexpr float wideBerth = 0.45f;
constexpr float gemPull = 1;

}  // namespace

void Footwork::Pursue(Goal goal, SceneObject& place, Hands& hands) {
    // A block that breaks opens the ground, and what the survey took for a wall may be where the player
    // stands.
    int blocks = 0;
    for ([[maybe_unused]] const BrickableBlock& block : FindAll<BrickableBlock>()) ++blocks;
    if (surveyed.Get() != &place || blocks != blocksSurveyed) {
        surveyed = &place;
        blocksSurveyed = blocks;
        terrain.emplace(Legs::OfPlayer());
        framesUntilRethink = 0;
    }
    if (--framesUntilRethink <= 0) Rethink(goal);

    if (const int direction = move.DirectionAt(0))
        hands.Hold(direction < 0 ? GameAction::MoveLeft : GameAction::MoveRight);
    if (move.JumpsAt(0)) hands.Hold(GameAction::Jump);
    move = move.Rest();
}

void Footwork::Rethink(Goal goal) {
    framesUntilRethink = random.Range(quickestRethink, slowestRethink + 1);
    eyes.Glance();
    costs = terrain->Spread(goal(terrain->Footholds()));

    float least = CostOf(move);
    const auto consider = [&](const Move& candidate) {
        const float cost = CostOf(candidate);
        if (cost >= least) return;
        least = cost;
        move = candidate;
    };
    for (const int direction : {0, -1, 1}) consider({.laterDirection = direction});
    // Every way that the survey found starts with one of these.
    for (const Move& way : Terrain::Repertoire()) consider(way);
    for (int i = 0; i < movesImagined; ++i) consider(RandomMove());
}

Move Footwork::RandomMove() {
    Move made{
        .direction = random.Range(-1, 2), .turn = random.Range(2, 30), .laterDirection = random.Range(-1, 2)};
    const int jumps = random.Range(0, 3);
    if (jumps >= 1) made.jump = random.Range(0, 12);
    if (jumps >= 2) made.secondJump = made.jump + random.Range(12, 26);
    return made;
}

/// The sum, over the frames that it foresees, of the danger and of how far the goal still is.
float Footwork::CostOf(const Move& candidate) const {
    const Player& player = *Player::instance;
    Runner runner{player.Position(), player.rb->velocity.y, player.doubleJumpCount, player.isGrounded};
    if (runner.isGrounded) runner.position = terrain->Footing(runner.position);
    float cost = 0;
    int unsettled = 0;  // frames in the air, which are judged by where it lands
    for (int frame = 0; frame < foresight || unsettled > 0; ++frame) {
        if (frame == longestFall) return Terrain::unreachable * foresight;
        terrain->Step(runner, candidate, frame);
        if (frame < foresight) {
            cost += DangerAt(runner.position, frame) - AppealAt(runner.position) +
                    (candidate.DirectionAt(frame) != 0 ? costOfFidgeting : 0);
            ++unsettled;
        }
        const int foothold = runner.isGrounded ? terrain->FootholdAt(runner.position) : -1;
        const float each = foothold >= 0 ? costs[foothold] : Terrain::secondsPerFrame;
        cost += each * static_cast<float>(unsettled);
        if (foothold >= 0) unsettled = 0;
    }
    return cost;
}

/// What is far ahead is less certain, and counts for less.
float Footwork::DangerAt(Vec2 position, int frame) const {
    const float seconds = static_cast<float>(frame) * Terrain::secondsPerFrame;
    float danger = 0;
    for (const Threat& threat : eyes.Noticed()) {
        const Vec2 offset = threat.bounds.Centre() + threat.velocity * seconds - position;
        const Vec2 touching = threat.bounds.Size() / 2 + Terrain::halfBody;
        const float gap = std::max(std::abs(offset.x) - touching.x, std::abs(offset.y) - touching.y);
        const float nearness = Clamp01(1 - gap / wideBerth);
        danger += nearness * nearness;
    }
    return danger * costOfTouch * (1 - seconds);
}

/// This is what makes it jump for gems that hang in the air.
float Footwork::AppealAt(Vec2 position) const {
    const auto isInReach = [&](Vec2 gem) { return Distance(gem, position) < gemPull; };
    return std::ranges::any_of(eyes.Gems(), isInReach) ? appealOfGem : 0;
}
