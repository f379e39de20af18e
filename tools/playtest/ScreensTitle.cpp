/*
 * Plays the title scene from its first slide to the credits and photographs the stages on the way.
 * The waits add up along a single run, so changing one shifts all that come after it.
 */
#include "engine/devices/Controls.h"
#include "engine/scene/Scene.h"
#include "interface/title/CreditScroller.h"
#include "playtest/Screens.h"

namespace {

constexpr float secondsIntoSlide = 2;  // faded in, and holding
constexpr float secondsIntoVideo = 3.5f;

void PhotographIntroAndTitle(const Studio& studio) {
    PhotoShoot shoot(studio, "Main_Title");
    shoot.RunSeconds(secondsIntoSlide);
    shoot.Take("intro_kingdom");
    shoot.Tap(Key::Space);
    shoot.RunSeconds(secondsIntoSlide);
    shoot.Take("intro_foundations");
    shoot.Tap(Key::Space);
    shoot.RunSeconds(secondsIntoVideo);
    shoot.Take("intro_waking");
    shoot.Tap(Key::Space);
    shoot.RunSeconds(secondsIntoSlide);
    shoot.Take("intro_masks");
    // No tap this time: with the 2 seconds before it, the slide gets 8 seconds to give way to the
    // title by itself.
    shoot.RunSeconds(6);
    shoot.Take("title");
    FindFirst<CreditScroller>()->ShowCredits();
    shoot.RunSeconds(12);
    shoot.Take("credits_start");
    // The credits have scrolled for 42 seconds by the second picture.
    shoot.RunSeconds(30);
    shoot.Take("credits_middle");
}

}  // namespace

void PhotographTitle(const Studio& studio) {
    PhotographIntroAndTitle(studio);
}
