/*
 * A sprite with a child sprite is flashed in awkward ways, overlapping or cut off by deactivation,
 * and must end with its own material and both sprites showing.
 */
#include "core/presentation/HitFlash.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

class Flashes : public testing::Test {
protected:
    TestWorld world{R"(
scenes:
  test:
    body:
      SpriteRenderer: {}
      HitFlash: {graphic: self, hitMaterial: flash_white, mustBlink: true}
      children:
        hat: {SpriteRenderer: {}}
)"};
    HitFlash& flash = world.Get<HitFlash>("body");
    SpriteRenderer& body = world.Get<SpriteRenderer>("body");
    SpriteRenderer& hat = world.Get<SpriteRenderer>("hat");
    const Material* tint = &world.Find<Material>("outline_red");
};

TEST_F(Flashes, OverlappingHitsLeaveTheSpriteAsItWas) {
    body.material = tint;
    // Each flash after the first may start before the last has ended, so the flash material must
    // not be remembered as the sprite's own.
    for (const int frames : {1, 7, 30}) {
        flash.Flash();
        EXPECT_EQ(body.material, flash.hitMaterial);
        world.RunFrames(frames);
    }
    EXPECT_TRUE(world.RunUntil([&] { return !hat.IsEnabled(); }, 1));
    world.RunSeconds(3);
    EXPECT_EQ(body.material, tint);
    EXPECT_TRUE(body.IsEnabled() && hat.IsEnabled());
}

TEST_F(Flashes, NothingCutShortShowsWhenTheObjectComesBack) {
    flash.Flash();
    world.RunSeconds(0.1f);
    flash.Flash();
    // The object is switched off in mid-blink, while its sprite is hidden, which is the state that
    // must not survive.
    ASSERT_FALSE(body.IsEnabled());
    body.Object().SetActive(false);
    flash.Flash();
    body.Object().SetActive(true);
    EXPECT_EQ(body.material, nullptr);
    EXPECT_TRUE(body.IsEnabled() && hat.IsEnabled());
}

}  // namespace
