#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/run/SpawnPointBehaviour.h"
#include "core/run/WaveHandler.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "playtest/bot/Terrain.h"
#include "support/TestGame.h"

namespace {

void ExpectSpawnPointsClearOfGround() {
    constexpr float body = 0.2f;  // so that nobody appears with its centre on the very edge
    for (const SpawnPointBehaviour& point : FindAll<SpawnPointBehaviour>()) {
        EXPECT_FALSE(
            Physics::OverlapCircle(point.Position(), SpawnPointBehaviour::reach + body, Layers::ground))
            << point.Object().name;
    }
}

/// The player's legs, with a jump that only just clears that many units, and none in the air. It rises a
/// quarter of a unit higher, of which the game's steps lose an eighth.
Legs WithSingleJump(float clears) {
    Legs legs = Legs::OfPlayer();
    legs.jumpSpeed = std::sqrt(2 * legs.gravity * (clears + 0.25f));
    legs.airJumps = 0;
    return legs;
}

/// For each foothold, whether it can get to the one where the player stands, and back.
struct Ways {
    std::vector<Vec2> places;
    std::vector<bool> there;
    std::vector<bool> back;
};

Ways WaysToThePlayer(const Legs& legs) {
    const Terrain terrain(legs);
    const int start = terrain.FootholdAt(Player::instance->Position());
    if (start < 0) throw std::runtime_error("the player stands on no foothold");

    const auto secondsTo = [&](size_t goal) {
        std::vector<float> costs(terrain.Footholds().size(), Terrain::unreachable);
        costs[goal] = 0;
        return terrain.Spread(costs);
    };
    Ways ways{.places = {terrain.Footholds().begin(), terrain.Footholds().end()}};
    const std::vector<float> back = secondsTo(start);
    for (size_t i = 0; i < back.size(); ++i) {
        ways.there.push_back(secondsTo(i)[start] < Terrain::unreachable);
        ways.back.push_back(back[i] < Terrain::unreachable);
    }
    return ways;
}

void ExpectEveryFootholdReachable() {
    const Ways ways = WaysToThePlayer(WithSingleJump(2));
    for (size_t i = 0; i < ways.places.size(); ++i) {
        const Vec2 place = ways.places[i];
        EXPECT_TRUE(ways.there[i]) << "no way to " << place.x << ", " << place.y;
        EXPECT_TRUE(ways.back[i]) << "no way back from " << place.x << ", " << place.y;
    }
}

/// A crab's pounce only gets it up a step of one unit. A crab must be able to climb from wherever it falls to
/// where the player lands, or a player who stays there is out of its reach for the whole wave.
void ExpectWalkersReachTheArrival() {
    const Ways ways = WaysToThePlayer(WithSingleJump(1));
    for (size_t i = 0; i < ways.places.size(); ++i) {
        EXPECT_TRUE(ways.back[i]) << "a walker at " << ways.places[i].x << ", " << ways.places[i].y
                                  << " never gets to the arrival";
    }
}

void ExpectClosed() {
    constexpr float farthest = 40;
    for (const SpawnPointBehaviour& point : FindAll<SpawnPointBehaviour>()) {
        for (float angle = 0; angle < 360; angle += 1)
            ASSERT_TRUE(Physics::Raycast(point.Position(), Vec2::FromAngle(angle), farthest, Layers::ground))
                << angle;
    }
}

/// Wherever the player is, the view holds the floor, with room below it for the boss bar, and the ceiling.
void ExpectWholeHeightInView() {
    constexpr float bossBarHeight = 1.45f;
    const Terrain terrain(Legs::OfPlayer());
    const Rect bounds = GameManager::instance->virtualCamera->Get<CameraConfiner>()->bounds->InWorld();
    ASSERT_LE(bounds.Size().y, Camera::Main()->View().Size().y + 0.01f);
    for (const Vec2 place : terrain.Footholds()) {
        const auto floor = Physics::Raycast(place, {0, -1}, 1, Layers::ground);
        EXPECT_GE((floor ? floor->point : place).y, bounds.min.y + bossBarHeight);
        EXPECT_TRUE(Physics::Raycast(place, {0, 1}, bounds.max.y + 0.1f - place.y, Layers::ground))
            << place.x;
    }
}

TEST(Maps, AreClosedAndInViewWithRoomToSpawnAndAWayToEveryPlatform) {
    const std::vector<Venue> venues = (TestGame(), AllMaps());
    for (const Venue& venue : venues) {
        TestGame game;
        game.EnterQuietArena(venue);
        SCOPED_TRACE(WaveHandler::instance->thisStage->name);
        ExpectClosed();
        ExpectWholeHeightInView();
        ExpectSpawnPointsClearOfGround();
        ExpectEveryFootholdReachable();
        ExpectWalkersReachTheArrival();
    }
}

}  // namespace
