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

/// With a jump that only just clears two units, and none in the air.
void ExpectEveryFootholdReachable() {
    constexpr float height = 2.25f;  // of which the game's steps lose an eighth of a unit
    Legs legs = Legs::OfPlayer();
    legs.jumpSpeed = std::sqrt(2 * legs.gravity * height);
    legs.airJumps = 0;
    const Terrain terrain(legs);
    const int start = terrain.FootholdAt(Player::instance->Position());
    ASSERT_GE(start, 0);

    const auto secondsTo = [&](size_t goal) {
        std::vector<float> costs(terrain.Footholds().size(), Terrain::unreachable);
        costs[goal] = 0;
        return terrain.Spread(costs);
    };
    const std::vector<float> back = secondsTo(start);
    for (size_t i = 0; i < back.size(); ++i) {
        const Vec2 place = terrain.Footholds()[i];
        EXPECT_LT(secondsTo(i)[start], Terrain::unreachable) << "no way to " << place.x << ", " << place.y;
        EXPECT_LT(back[i], Terrain::unreachable) << "no way back from " << place.x << ", " << place.y;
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
    }
}

}  // namespace
