/*
 * Surveys the level as a grid of half-unit cells and works out how the player can get about in it.
 * The constructor samples the ground, picks the cells where a body can stand, and simulates a
 * fixed set of moves from each to record which foothold it reaches and how fast. Spread then runs
 * over those ways backwards to turn costs at the goals into costs from everywhere. The simulation
 * in Step and the survey share the same collision test, Blocks.
 */
#include "playtest/bot/Terrain.h"

#include <queue>

#include "core/GameLayers.h"
#include "core/Stats.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/PlayerSO.h"

namespace {

constexpr float cellSize = 0.5f;
constexpr float margin = 1;             // surveyed beyond the camera's bounds
// Puts the feet, 0.49 below the body's centre, 0.01 above the floor of their cell, so that a
// standing body does not touch the ground beneath.
constexpr Vec2 feetToCentre{0, 0.25f};  // from the centre of the cell that the feet are in
constexpr int longestMove = 120;        // frames

}  // namespace

Legs Legs::OfPlayer() {
    const Player& player = *Player::instance;
    const Stats& stats = *Stats::instance;
    // Negated, so that gravity is a positive number that Step subtracts.
    return {.speed = player.character->moveSpeed * stats.agilityMulti,
            .jumpSpeed = player.character->jumpPower * stats.jumpMulti,
            .gravity = -Physics::CurrentSettings().gravity.y * player.rb->gravityScale,
            .airJumps = player.maxJumps + stats.jumpsBoost};
}

Terrain::Terrain(const Legs& legs) : legs(legs) {
    // The order matters: footholds are read off the solid cells, and a way can lead to any
    // foothold, so the whole list must exist before the first move is tried.
    FindGround();
    FindFootholds();
    waysTo.resize(footholds.size());
    for (int from = 0; from < std::ssize(footholds); ++from) FindWays(from);
}

void Terrain::FindGround() {
    const Rect bounds = FindFirst<CameraConfiner>()->bounds->InWorld();
    // Rounding down to whole units keeps the cell borders on multiples of 0.5, which the snapping
    // in Step relies on.
    origin = {std::floor(bounds.min.x - margin), std::floor(bounds.min.y - margin)};
    width = RoundToInt((bounds.max.x + margin - origin.x) / cellSize);
    height = RoundToInt((bounds.max.y + margin - origin.y) / cellSize);
    for (int cell = 0; cell < width * height; ++cell)
        solid.push_back(Physics::OverlapPoint(CentreOf(cell), Layers::ground) != nullptr);
}

void Terrain::FindFootholds() {
    footholdOfCell.assign(solid.size(), -1);
    // Skips the bottom row, which has no row beneath it to stand on.
    for (int cell = width; cell < width * height; ++cell) {
        const Vec2 body = CentreOf(cell) + feetToCentre;
        if (!solid[cell - width] || Blocks(body)) continue;
        footholdOfCell[cell] = static_cast<int>(footholds.size());
        footholds.push_back(body);
    }
}

std::span<const Move> Terrain::Repertoire() {
    // Built once, on the first call: 16 moves in each direction. A second jump of -1 means none.
    static const std::vector<Move> moves = [] {
        constexpr int oneTile = 4;  // frames of running
        constexpr int apex = 20;
        std::vector<Move> made;
        for (const int direction : {-1, 1}) {
            made.push_back({direction, oneTile, 0});
            // Runs out for 8 frames and then steers back, which can lead off a ledge and in
            // beneath it.
            made.push_back({direction, 2 * oneTile, -direction});
            for (const int secondJump : {-1, apex}) {
                for (const int turn : {10, 20, 30, longestMove})
                    made.push_back({direction, turn, 0, 0, secondJump});
                // Jumps straight up first and steers aside later, to get past an edge overhead.
                for (const int turn : {12, 28}) made.push_back({0, turn, direction, 0, secondJump});
                made.push_back({direction, 2 * oneTile, -direction, 0, secondJump});
            }
        }
        return made;
    }();
    return moves;
}

void Terrain::FindWays(int from) {
    for (const Move& move : Repertoire()) TryWay(from, move);
}

void Terrain::TryWay(int from, const Move& move) {
    Runner runner{.position = footholds[from], .airJumps = legs.airJumps};
    for (int frame = 0; frame < longestMove; ++frame) {
        Step(runner, move, frame);
        const int reached = runner.isGrounded ? FootholdAt(runner.position) : -1;
        // Still in the air, or still on the starting foothold: the move goes on.
        if (reached < 0 || reached == from) continue;
        // Filed under the destination, because Spread asks where one can come from. Arriving in
        // frame 3 counts as 4 frames, about 0.067 seconds. Several moves may record the same pair,
        // and Spread settles on the quickest.
        waysTo[reached].push_back({from, static_cast<float>(frame + 1) * secondsPerFrame});
        return;
    }
}

void Terrain::Step(Runner& runner, const Move& move, int frame) const {
    if (runner.isGrounded) runner.airJumps = legs.airJumps;
    // The test for ground comes first, so a jump from the floor does not use up an air jump.
    if (move.JumpsAt(frame) && (runner.isGrounded || runner.airJumps-- > 0)) runner.rise = legs.jumpSpeed;
    // Gravity pulls on a standing runner too; being stopped on the way down is what keeps it
    // grounded below.
    runner.rise -= legs.gravity * secondsPerFrame;

    const Vec2 stride{static_cast<float>(move.DirectionAt(frame)) * legs.speed * secondsPerFrame, 0};
    if (!Blocks(runner.position + stride)) runner.position += stride;

    const Vec2 lift{0, runner.rise * secondsPerFrame};
    const bool isStopped = Blocks(runner.position + lift);
    // A bump against a ceiling also stops the runner, but with upward speed, so it does not count
    // as landing.
    runner.isGrounded = isStopped && runner.rise < 0;
    if (!isStopped) runner.position += lift;
    if (isStopped) runner.rise = 0;
    // Standing centres lie on multiples of 0.5, so a landing at 3.12 settles at 3. The 0.05 makes
    // 2.98 settle at 3 as well and not at 2.5.
    if (runner.isGrounded) runner.position.y = std::floor(runner.position.y / cellSize + 0.05f) * cellSize;
}

int Terrain::FootholdAt(Vec2 position) const {
    // The middle is tried first, then both edges, for a body that stands on a ledge with its
    // centre beyond it.
    for (const float toes : {0.0f, -halfBody.x, halfBody.x}) {
        const int cell = CellAt(position - feetToCentre + Vec2{toes, 0});
        if (cell >= 0 && footholdOfCell[cell] >= 0) return footholdOfCell[cell];
    }
    return -1;
}

Vec2 Terrain::Footing(Vec2 position) const {
    const int standing = FootholdAt(position);
    if (standing < 0) return position;
    // Raises the body where needed but does not lower it, and keeps its x unless that place is
    // blocked.
    const Vec2 raised{position.x, std::max(position.y, footholds[standing].y)};
    return Blocks(raised) ? footholds[standing] : raised;
}

// Dijkstra's algorithm, started from all footholds at once and run against the direction of
// travel. It needs one cost for each foothold. If ending up on one costs 2 and a way there takes
// 0.5 seconds, the way's start costs at most 2.5.
std::vector<float> Terrain::Spread(std::vector<float> costs) const {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int i = 0; i < std::ssize(costs); ++i) open.emplace(costs[i], i);
    while (!open.empty()) {
        const auto [cost, foothold] = open.top();
        open.pop();
        // The queue cannot lower an entry, so a cheaper one is added beside it and the outdated
        // one is skipped here.
        if (cost > costs[foothold]) continue;
        for (const Way& way : waysTo[foothold]) {
            if (cost + way.seconds >= costs[way.from]) continue;
            costs[way.from] = cost + way.seconds;
            open.emplace(costs[way.from], way.from);
        }
    }
    return costs;
}

/// -1 beyond the survey.
int Terrain::CellAt(Vec2 point) const {
    const Vec2 cells = (point - origin) / cellSize;
    const int x = static_cast<int>(cells.x);
    const int y = static_cast<int>(cells.y);
    // The sign is tested before the cast's rounding: -0.4 becomes 0 as an integer and would pass
    // for the first column.
    return cells.x >= 0 && cells.y >= 0 && x < width && y < height ? y * width + x : -1;
}

Vec2 Terrain::CentreOf(int cell) const {
    return origin +
           // NOLINTNEXTLINE(bugprone-integer-division): the row of the cell
           Vec2{static_cast<float>(cell % width) + 0.5f, static_cast<float>(cell / width) + 0.5f} * cellSize;
}

bool Terrain::IsSolid(Vec2 point) const {
    const int cell = CellAt(point);
    // Beyond the survey counts as solid, so a runner cannot leave the grid.
    return cell < 0 || solid[cell];
}

bool Terrain::Blocks(Vec2 body) const {
    // A little short of the body, which the solver lets sink into a wall by a hair.
    constexpr float side = halfBody.x - 0.02f;
    // The heights are 0.49 apart and the sides 0.38, both less than a cell, so no solid cell fits
    // between the points.
    for (const float y : {-halfBody.y, 0.0f, halfBody.y}) {
        if (IsSolid(body + Vec2{-side, y}) || IsSolid(body + Vec2{side, y})) return true;
    }
    return false;
}
