/*
 * Drives the player over a built course with keys, touch fields and forced movement, and checks
 * speed, jumps, clips, sounds and the drawn picture. The fixture spawns the course and lets the
 * player settle on its floor, so each test starts grounded near the left end. Most of them then
 * press something, step frames and compare heights above the floor or the Flight that
 * FlyUntilLanding records.
 */
#include "core/GameManager.h"
#include "core/Stats.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "interface/SaveKeys.h"
#include "player/PlayerSO.h"
#include "support/SoundWatch.h"
#include "support/TestGame.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

using testing::ElementsAre;

namespace {

// A course high above the hub: a long floor at 100, with a two-unit ledge from 20 to 22 and then a wall.
constexpr float floorHeight = 100;
constexpr float halfBody = 0.5f;
// A sign stands for half a unit: the ledge shows four columns beside the wall and spans 20 to 22,
// and its four rows make it 2 high. The six rows above it carry the wall up to 5. The bottom row
// is the floor, so the map is spawned half a unit below floorHeight to put the floor's top at 100.
constexpr std::string_view course = R"(
templates:
  course:
    layer: Ground
    TileCollider: {}
    TileMap:
      legend: {"#": hub}
      rows: |
        ............................................##
        ............................................##
        ............................................##
        ............................................##
        ............................................##
        ............................................##
        ........................................######
        ........................................######
        ........................................######
        ........................................######
        ##############################################
  stop_sign: {OnEnableStopMovement: {}}
)";

class MovementTest : public testing::Test {
protected:
    MovementTest() {
        game.Wake();
        game.Spawn("course", {0, floorHeight - 0.5f});
        StandAt(2);
    }

    // Drops the player from just above the surface and gives it time to land, so that it is
    // grounded and at rest when the test goes on.
    void StandAt(float x, float height = 0) {
        player.PlaceAt({x, floorHeight + height + halfBody + 0.05f});
        game.RunSeconds(0.3f);
    }

    float Height() const { return player.Position().y - halfBody - floorHeight; }

    struct Flight {
        float peak = 0;
        float seconds = 0;
        std::vector<std::string> clips;  // in the order they were shown
    };

    // The body runs before the check because the player may still be grounded on the frame of the
    // key press; testing first would end the flight at once. The landing frame is recorded too,
    // which is why the last clip is a standing or walking one. Five seconds is the limit if it
    // never lands.
    Flight FlyUntilLanding() {
        Flight flight;
        do {
            game.RunFrames();
            flight.peak = std::max(flight.peak, Height());
            flight.seconds += frameSeconds;
            const std::string& clip = player.anim->CurrentClip()->name;
            if (flight.clips.empty() || flight.clips.back() != clip) flight.clips.push_back(clip);
        } while (!player.isGrounded && flight.seconds < 5);
        return flight;
    }

    TestGame game{{.yaml = course}};
    Player& player = *Player::instance;
};

TEST_F(MovementTest, RunsAtFullSpeedOverEverySeamAndStopsDead) {
    game.Press(Key::D);
    for (int frame = 0; frame < 120; ++frame) {
        const Vec2 before = player.Position();
        game.RunFrames();
        ASSERT_NEAR(player.Position().x - before.x, 7 * frameSeconds, 0.001f) << frame;
        ASSERT_NEAR(player.Position().y, before.y, 0.001f) << frame;
        ASSERT_EQ(player.anim->CurrentClip()->name, "player_walk") << frame;
    }
    game.Release(Key::D);
    game.RunFrames();
    const Vec2 stop = player.Position();
    game.RunSeconds(1);
    EXPECT_NEAR(Distance(player.Position(), stop), 0, 0.001f);
    EXPECT_EQ(player.anim->CurrentClip()->name, "player_idle");
}

// Nothing is released between the rows, and each new source points against the one before it, so a
// row passes only if the newest source wins over all those still held.
TEST_F(MovementTest, EachSourceOfDirectionOverridesThoseBeforeIt) {
    const std::pair<std::function<void()>, bool> sources[] = {
        {[&] { game.Hold(Key::A); }, true},
        {[&] { game.Hold(Key::D); }, false},
        {[&] { game.Hold(Key::LeftArrow); }, true},
        {[&] { player.buttonDirection = 1; }, false},
        {[&] { GameManager::instance->forceMovement.x = -1; }, true},
    };
    for (const auto& [add, left] : sources) {
        add();
        game.RunFrames();
        EXPECT_EQ(player.rb->velocity.x, left ? -7 : 7);
        EXPECT_EQ(player.flipped, left);
    }
}

TEST_F(MovementTest, AJumpIsHighAndBriskAndLandsOnce) {
    SoundWatch sounds;
    game.Press(Key::Space);
    const Flight flight = FlyUntilLanding();
    // Leaves time for a second landing sound, which would break the list below.
    game.RunSeconds(0.5f);
    EXPECT_NEAR(flight.peak, 2.5f, 0.1f);
    EXPECT_NEAR(flight.seconds, 0.73f, 0.04f);
    EXPECT_THAT(flight.clips, ElementsAre("player_jump", "player_fall", "player_idle"));
    EXPECT_THAT(sounds.names, ElementsAre("jump", "land"));
}

// The second tap comes too soon after the first, and the fourth finds the air jump spent, so
// neither raises the saved count. Landing gives the air jump back, which takes the count on to 3
// and 4.
TEST_F(MovementTest, HasOneAirJumpButNotStraightAfterAnother) {
    const auto jumpAfter = [&](int frames) {
        game.RunFrames(frames);
        game.Tap(Key::Space);
        return Preferences::GetInt(SaveKeys::jumps);
    };
    EXPECT_EQ(jumpAfter(0), 1);
    EXPECT_EQ(jumpAfter(1), 1);
    EXPECT_EQ(jumpAfter(15), 2);
    EXPECT_EQ(jumpAfter(10), 2);
    EXPECT_NEAR(FlyUntilLanding().peak, 4.7f, 0.15f);
    EXPECT_EQ(jumpAfter(1), 3);
    EXPECT_EQ(jumpAfter(15), 4);
}

// Two seconds would hold more than one jump of about 0.73 seconds, so a button that repeated would
// count higher.
TEST_F(MovementTest, AHeldTouchButtonJumpsOnce) {
    player.jumpDown = true;
    game.RunSeconds(2);
    EXPECT_EQ(Preferences::GetInt(SaveKeys::jumps), 1);
}

TEST_F(MovementTest, ClimbsATwoUnitLedgeFromItsFootAndSlidesFreelyOnAWall) {
    StandAt(19.5f);
    game.Hold(Key::D);
    game.RunSeconds(0.3f);
    game.Tap(Key::Space);
    for (game.RunFrames(); player.rb->velocity.y > 0; game.RunFrames())
        ASSERT_EQ(player.anim->CurrentClip()->name, "player_jump");
    game.RunSeconds(1);
    ASSERT_NEAR(Height(), 2, 0.05f);
    ASSERT_GT(player.Position().x, 21.7f);

    // The jump starts on the ledge against the wall, with D still held. A peak of 2 + 2.5 = 4.5
    // stays below the wall's top at 5, and the same 0.73 seconds as in the open shows that the
    // wall does not slow the fall.
    game.Press(Key::Space);
    const Flight alongWall = FlyUntilLanding();
    EXPECT_NEAR(alongWall.peak, 4.5f, 0.1f);
    EXPECT_NEAR(alongWall.seconds, 0.73f, 0.04f);
    EXPECT_THAT(alongWall.clips, ElementsAre("player_jump", "player_fall", "player_walk"));
}

TEST_F(MovementTest, ThePictureGlidesOnUnevenFrames) {
    game.Get<CameraConfiner>("camera").SetEnabled(false);
    StandAt(1);
    game.Hold(Key::D);
    game.RunSeconds(1.2f);
    const auto onScreen = [&] {
        return player.Object().DrawnPose().position.x - Camera::Main()->Position().x;
    };
    const float lead = onScreen();
    for (int frame = 0; frame < 60; ++frame) {
        // The lengths 1.2, 0.9 and 0.9 average one normal frame, so the pace is kept while single
        // frames come early or late. The drawn pose has to even that out against the camera.
        game.engine.RunFrame(frameSeconds * (frame % 3 == 0 ? 1.2f : 0.9f), Engine::Draw::No);
        ASSERT_NEAR(onScreen(), lead, 0.25f / 24) << frame;  // a quarter of a pixel
    }
}

TEST_F(MovementTest, AShownStopSignTakesTheControlsAndATalkPinsTheBody) {
    SceneObject& sign = game.Spawn("stop_sign");
    // Cleared by hand after the sign has appeared, so the refused jump shows that a sign takes the
    // controls for as long as it is shown, not just once.
    player.stopAllMovement = false;
    game.RunFrames();
    game.Tap(Key::Space);
    EXPECT_NEAR(Height(), 0, 0.05f);

    sign.SetActive(false);
    game.Tap(Key::Space);
    player.talking = true;
    const Vec2 inMidAir = player.Position();
    game.RunSeconds(1);
    EXPECT_GT(Height(), 0.1f);
    EXPECT_EQ(player.Position(), inMidAir);
}

// Both flights use the air jump and then hold the key; only the jellyfish should gain time from
// that. The gravity is compared afterwards because a glide must not leave it changed.
TEST_F(MovementTest, AJellyfishGlidesOnceItsJumpsAreSpent) {
    const auto fallSeconds = [&] {
        game.Tap(Key::Space);
        game.RunFrames(15);
        game.Press(Key::Space);
        const float seconds = FlyUntilLanding().seconds;
        game.Release(Key::Space);
        game.RunFrames(5);
        return seconds;
    };
    const float crow = fallSeconds();
    const float gravity = player.rb->gravityScale;
    player.character = &game.Find<PlayerSO>("jellyfish");
    EXPECT_GT(fallSeconds(), crow + 0.3f);
    EXPECT_EQ(player.rb->gravityScale, gravity);
    EXPECT_FALSE(player.jellyFishCurrent->IsActive());
}

TEST_F(MovementTest, TheWeightOfAMaskOrAGunTellsAsSoonAsItIsPutOn) {
    Stats& stats = *Stats::instance;
    Weapon& gun = *Weapon::instance;
    const float unburdened = player.rb->gravityScale / stats.gravityMultiplier;
    player.character = &game.Find<PlayerSO>("turtle");
    player.ApplyStats();
    EXPECT_FLOAT_EQ(stats.gravityMultiplier, 1.5f);
    // No frame has run since ApplyStats, so the body must already have the new weight. The gun's
    // weight is given one frame to arrive.
    EXPECT_FLOAT_EQ(player.rb->gravityScale, unburdened * 1.5f);
    gun.weapon = &game.Find<WeaponSO>("coroners_quill");
    game.RunFrames();
    EXPECT_FLOAT_EQ(player.rb->gravityScale, unburdened * stats.gravityMultiplier);
    EXPECT_LT(stats.gravityMultiplier, 1.5f);
}

}  // namespace
