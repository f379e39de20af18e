#include "engine/animation/Animator.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Effects.h"
#include "interface/SaveKeys.h"
#include "interface/title/CreditScroller.h"
#include "interface/title/MainTitleHandler.h"
#include "interface/title/SlideShow_Intro.h"
#include "playtest/Pilot.h"
#include "support/TestWorld.h"

namespace {

/// The real title scene, just opened.
class Title : public TestWorld, public Pilot {
public:
    explicit Title(std::string_view yaml = {}) : TestWorld(yaml), Pilot(engine) {}

    void Open() {
        engine.Open("Main_Title");
        RunFrames(1);
    }

    SlideShow_Intro& intro() const { return Get<SlideShow_Intro>("intro"); }
    MainTitleHandler& title() const { return Get<MainTitleHandler>("title_screen"); }
    float alpha() const { return Get<FadeGroup>("slides").alpha; }

    /// Seconds until the slideshow leaves the slide it is on.
    float SecondsOnSlide() {
        const int slide = intro().CurrentIndex();
        int frames = 0;
        while (intro().CurrentIndex() == slide) {
            RunFrames(1);
            ++frames;
        }
        return static_cast<float>(frames) * frameSeconds;
    }
};

TEST(Title, AfterARetryGoesStraightToTheGameBeforeAnySlide) {
    Title world;
    Preferences::SetInt(SaveKeys::restarting, 1);
    world.Open();
    world.RunFrames(1);
    EXPECT_EQ(CurrentSceneName(), "game");
}

TEST(Title, SlidesHoldToTheirEndOrFadeOutQuicklyWhenSkipped) {
    Title world;
    world.Open();
    EXPECT_FALSE(world.title().canTouch);
    // A slide held to its end: a second of fading in and two of holding, then a cut.
    EXPECT_NEAR(world.SecondsOnSlide(), 3, 3 * frameSeconds);

    // A press while the next one fades in is not a skip; one in the hold's first frame is.
    world.RunSeconds(0.5f);
    world.Tap(Key::Space);
    while (world.alpha() < 1) world.RunFrames(1);
    world.Press(Key::Space);
    world.Release(Key::Space);
    EXPECT_NEAR(world.SecondsOnSlide(), 1.0f / 3, 2 * frameSeconds);
    EXPECT_FALSE(world.Object("slide_foundations").IsActive());
}

TEST(Title, TheStartButtonWorksOnlyOnceTheIntroHasEnded) {
    Title world;
    world.Open();
    world.title().StartGame();
    world.RunSeconds(6);
    EXPECT_EQ(CurrentSceneName(), "Main_Title");

    while (!world.title().canTouch) world.Tap(Key::Space);
    world.title().StartGame();
    world.RunSeconds(4.9f);
    EXPECT_FALSE(world.Object("title_menu").IsActive());
    EXPECT_EQ(CurrentSceneName(), "Main_Title");
    world.RunSeconds(0.2f);
    EXPECT_EQ(CurrentSceneName(), "game");
}

TEST(Title, TheMenuUnderTheIntroTakesNoPressUntilItHasEnded) {
    Title world;
    world.Open();
    world.RunSeconds(2.5f);  // the title has faded in under the first slide
    // Down to CREDITS and confirm, as a player might while skipping the slides.
    for (int press = 0; press < 2; ++press) {
        world.Tap(Key::S);
        world.RunSeconds(0.3f);
    }
    world.Tap(Key::Space);
    world.RunSeconds(1);
    EXPECT_FALSE(world.Object("credit_cover").IsActive());
    EXPECT_FALSE(world.Object("title_menu").IsActive());

    while (!world.title().canTouch) world.Tap(Key::Space);
    world.RunFrames(1);
    EXPECT_TRUE(world.Object("title_menu").IsActive());
}

TEST(Title, BuildLabelNamesTheVersionAndABeta) {
    EXPECT_EQ(MainTitleHandler::BuildLabel("1.2", true), "Vantrel_v.1.2_BETA");
    EXPECT_EQ(MainTitleHandler::BuildLabel("1.2", false), "Vantrel_v.1.2_");
}

TEST(Title, CreditsFadeInRollAndEndOnceGoneAtTheTop) {
    Title world;
    world.Open();
    CreditScroller& credits = world.Get<CreditScroller>("credits");
    credits.forceCall = true;
    world.RunSeconds(0.45f);
    EXPECT_FALSE(credits.creditFolder->IsActive());
    world.RunSeconds(0.1f);
    ASSERT_TRUE(credits.IsScrolling());
    const float start = credits.creditsContent->LocalPosition().y;
    world.RunSeconds(2);
    EXPECT_NEAR(credits.creditsContent->LocalPosition().y - start, 100, 2);

    credits.creditsContent->SetLocalPosition({0, credits.maxY + 1});
    world.RunFrames(1);
    EXPECT_FALSE(credits.IsScrolling());
    world.RunSeconds(0.55f);
    EXPECT_FALSE(credits.creditFolder->IsActive());
    EXPECT_NEAR(credits.creditsContent->LocalPosition().y, start, 2);
}

/// An impatient player presses again: the fade under way neither starts over nor is held up.
TEST(Title, CreditsPressedAgainInTheirFadeStillGetThere) {
    Title world;
    world.Open();
    CreditScroller& credits = world.Get<CreditScroller>("credits");
    credits.ShowCredits();
    world.RunSeconds(0.3f);
    credits.ShowCredits();
    world.RunSeconds(0.25f);
    ASSERT_TRUE(credits.IsScrolling());

    credits.HideCredits();
    world.RunSeconds(0.3f);
    credits.HideCredits();
    world.RunSeconds(0.25f);
    EXPECT_FALSE(credits.creditFolder->IsActive());
    EXPECT_FALSE(credits.hider->IsActive());
}

constexpr std::string_view skipperYaml = R"(
clips:
  long_show: {length: 4, tracks: {self: {position: {0: [0, 0], 4: [4, 0]}}}}
scenes:
  test:
    show:
      Animator: {clip: long_show}
      AnimationSkipper: {animationName: long_show, skipTimes: [2, 3]}
)";

TEST(AnimationSkipper, OneHeldClickJumpsToOneStop) {
    Title world(skipperYaml);
    world.RunFrames(6);
    world.Hold(MouseButton::Left);
    world.RunFrames(5);
    world.Release(MouseButton::Left);
    world.RunFrames(1);
    // At the first stop, two seconds in, and a few frames on; the second stop would be three.
    EXPECT_NEAR(world.Object("show").Position().x, 2 + 6 * frameSeconds, 2 * frameSeconds);
}

}  // namespace
