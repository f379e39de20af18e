/*
 * Drops gems and a healing soul around a player, lets game time run, and checks what the player,
 * the run's stats and the saved preferences gained. Offsets are relative to the player, so
 * distance decides whether a gem is collected, drawn in or left lying. Several tests wait twice,
 * to pin an event between an early and a late check.
 */
#include "core/GameLayers.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/SaveKeys.h"
#include "items/pickups/GemHandler.h"
#include "support/TargetRange.h"

namespace {

class Pickups : public testing::Test, public TargetRange {
protected:
    GemHandler& Drop(Vec2 offset, Vec2 direction = {}, std::string_view kind = "gem_small") {
        return GemHandler::Spawn(Find<Template>(kind), player.Position() + offset, direction);
    }
};

TEST_F(Pickups, AGemPaysOnceAndOnlyAfterItsDelay) {
    Drop({}, {}, "gem_medium").CanPickUpDelayStarter();
    RunSeconds(0.9f);
    EXPECT_EQ(stats.gems, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(stats.gems, 4);
    EXPECT_EQ(stats.cloats, 4);
    EXPECT_EQ(player.exp, 8);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::maxClots), 4);
}

TEST_F(Pickups, AGemWaitsOutItsBurstAndThenComesFromAnyDistanceWithoutOvershooting) {
    stats.flatChanceAutoAttract = 1;
    const GemHandler& gem = Drop({0, 5000});
    const Vec2 start = gem.Position();
    RunSeconds(1.9f);
    EXPECT_EQ(gem.Position(), start);
    RunSeconds(7);
    EXPECT_EQ(stats.gems, 1);
}

TEST_F(Pickups, AGemLeftLyingBlinksOutAndItsNextLifeIsVisible) {
    GemHandler& gem = Drop({0, 4});
    ASSERT_TRUE(RunUntil([&] { return !gem.spriteRenderer->IsEnabled(); }));
    ReturnToPool(gem.Object());
    // The same address shows that the pool handed back the gem whose renderer was last switched
    // off, so the next check really covers reuse.
    ASSERT_EQ(&Drop({0, 4}), &gem);
    EXPECT_TRUE(gem.spriteRenderer->IsEnabled());
    // The gem must vanish between 5.5 and 7 seconds after the first two terms have passed.
    RunSeconds(2 + gem.despawnTime / 1.3f + 5.5f);
    EXPECT_TRUE(gem.Object().IsActive());
    RunSeconds(1.5f);
    EXPECT_FALSE(gem.Object().IsActive());
    EXPECT_EQ(stats.gems, 0);
}

TEST_F(Pickups, ABurstNeverEndsInsideTheGround) {
    for (const float height : {0.0f, -0.45f, -0.8f}) {
        // Not collectable, so all 36 gems (3 heights, 12 angles) are still there to be measured.
        for (float angle = 180; angle < 360; angle += 15)
            Drop({0, height}, Vec2::FromAngle(angle) * 1.5f).canPickUp = false;
    }
    RunSeconds(1);
    for (const GemHandler& gem : FindAll<GemHandler>()) {
        EXPECT_FALSE(Physics::OverlapPoint(gem.Position(), Layers::ground));
        // Catches a gem that fell right through the ground, which the overlap check would miss.
        EXPECT_GT(gem.Position().y, player.Position().y - 3);
    }
}

TEST_F(Pickups, ASoulHealsButNotUnderAMenu) {
    constexpr float regenerated = 0.5f;  // at most, by the mask; a soul heals whole points
    player.hp = 10;
    stats.directBandage = 2;
    Time::SetScale(0.05f);
    SpawnPooled(Find<Template>("wandering_soul"), player.Position() + Vec2{0, 1.5f});
    RunSeconds(5);
    EXPECT_NEAR(player.hp, 10, regenerated);
    Time::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_NEAR(player.hp, 13, regenerated);
}

}  // namespace
