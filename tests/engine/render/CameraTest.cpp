/*
 * Checks where the camera stands and what it shows as it follows a hero, keeps within bounds and
 * shakes. All tests load one scene, in which the rig holds the camera one unit above the hero, and
 * change the hero, the bounds or the shake between frames.
 */
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "support/TestWorld.h"

namespace {

constexpr std::string_view scene = R"(
scenes:
  test:
    camera:
      Camera: {halfHeight: 4.5}
      CameraRig: {target: hero, offset: [0, 1], damping: [0.5, 0]}
      CameraConfiner: {bounds: wide}
      CameraShake: {}
    hero: {position: [3, 0]}
    wide: {CameraBounds: {area: [-20, -10, 20, 10]}}
    narrow: {position: [100, 0], CameraBounds: {area: [0, -10, 6, 10]}}
)";

// The parameters may be whole numbers or doubles, hence the casts; the tolerance also covers
// expected values rounded to three places.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

TEST(Camera, ConvertsPointsWithoutADisplay) {
    TestWorld world(scene);
    world.RunFrames(1, Engine::Draw::Yes);
    // The camera stands at {3, 1} and sees 4.5 units up and down and, at 1280 by 720, 8 to each
    // side. That puts the lower left corner at {-5, -3.5} and the right edge at x = 11.
    EXPECT_THAT(Camera::Main()->ScreenToWorld({0, 0}), IsAt(-5, -3.5));
    EXPECT_THAT(Camera::Main()->WorldToScreen({11, 1}), IsAt(1280, 360));
}

TEST(Camera, StartsOnItsTargetAndThenLagsInScaledTime) {
    TestWorld world(scene);
    const SceneObject& camera = world.Object("camera");
    world.RunFrames();
    EXPECT_THAT(camera.Position(), IsAt(3, 1));

    world.Object("hero").SetPosition({4, 2});
    world.RunSeconds(0.5f);
    // Damping is a time constant: after 0.5 seconds the camera has covered 1 - 1/e, or 0.632, of
    // the one unit across. Height has no damping and arrives at once.
    EXPECT_THAT(camera.Position(), IsAt(3.632, 3));
    Time::SetScale(0);
    world.RunSeconds(0.5f);
    EXPECT_THAT(camera.Position(), IsAt(3.632, 3));
}

TEST(Camera, KeepsItsViewWithinTheBounds) {
    TestWorld world(scene);
    const SceneObject& camera = world.Object("camera");
    CameraConfiner& confiner = world.Get<CameraConfiner>("camera");
    world.Object("hero").SetPosition({50, -50});
    world.RunFrames();
    // The view itself must stay inside, so its half size comes off the bounds: 20 - 8 = 12 and -10
    // + 4.5 = -5.5.
    EXPECT_THAT(camera.Position(), IsAt(12, -5.5));

    confiner.bounds = &world.Get<CameraBounds>("narrow");
    world.RunFrames();
    EXPECT_THAT(camera.Position(), IsAt(103, -5.5)) << "centred at once on bounds narrower than the view";

    confiner.SetEnabled(false);
    // Six seconds are twelve time constants, enough to bring the remaining distance well below the
    // matcher's tolerance.
    world.RunSeconds(6);
    EXPECT_THAT(camera.Position(), IsAt(50, -49));
}

TEST(Camera, AShotShakesThePictureALittleAndLeavesNothingBehind) {
    TestWorld world(scene);
    CameraShake& shake = world.Get<CameraShake>("camera");
    shake.amplitude = shake.frequency = 1.2f;
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.RunFrames();
        furthest = std::max(furthest, Distance(Camera::Main()->View().Centre(), {3, 1}));
    }
    EXPECT_GT(furthest, 0.03f);
    EXPECT_LT(furthest, 0.13f);

    shake.amplitude = shake.frequency = 0;
    world.RunFrames();
    // The comparison is exact, so the shake must not leave even a rounding error in the camera's
    // place.
    EXPECT_EQ(Camera::Main()->View().Centre(), (Vec2{3, 1}));
}

}  // namespace
