/*
 * Runs the screen fader, the fog colour and the text effects in small worlds and checks what is
 * shown after given stretches of time. The fader and fog tests reload the scene to see which state
 * carries over, and set the time scale to 0 to see what goes on during a pause. The text tests
 * compare the label's text and character areas with the markup that was set.
 */
#include "core/presentation/Fader.h"
#include "core/presentation/SimpleGlobalColor.h"
#include "core/presentation/TextEffects.h"
#include "engine/base/Time.h"
#include "engine/render/Parallax.h"
#include "engine/ui/Label.h"
#include "support/TestWorld.h"

namespace {

constexpr std::string_view scene = R"(
scenes:
  test:
    fader: {extends: fader}
)";

void Reload(TestWorld& world) {
    LoadScene("test");
    world.RunFrames(2);
}

TEST(Fader, TakesASecondOrHalfAsLongAgainForTheFinalFade) {
    TestWorld world(scene);
    Fader& fader = *Fader::instance;
    // Timed on the unscaled clock, as the second measurement runs with the time scale at 0. The
    // expectation inside fails if canFade does not drop before the wait gives up.
    const auto secondsOfFade = [&] {
        const double start = Time::UnscaledNow();
        EXPECT_TRUE(world.RunUntil([&] { return !fader.canFade; }));
        return Time::UnscaledNow() - start;
    };

    fader.StartFade(false, true);
    EXPECT_TRUE(fader.loading->IsActive());
    EXPECT_NEAR(secondsOfFade(), 1, 0.02);

    // With scaled time standing still, the second fade can end only by counting unscaled time.
    Time::SetScale(0);
    fader.finalFade = fader.useUnscaledTime = true;
    fader.StartFade(true, true);
    EXPECT_FALSE(fader.loading->IsActive());
    EXPECT_NEAR(secondsOfFade(), 1.52, 0.02);
}

TEST(Fader, ANewSceneStartsAsTheLastFadeEnded) {
    TestWorld world(scene);
    for (const bool reveal : {true, false}) {
        Fader::instance->StartFade(reveal);
        world.RunSeconds(1.1f);
        Reload(world);
        world.RunSeconds(1);
        // The instance is read again after the reload, so the check is on the fader of the new
        // scene. The second that passed first would expose a fade that starts by itself.
        EXPECT_EQ(Fader::instance->Cover(), reveal ? 0 : 1);
    }
}

TEST(Fader, TheTitleCardLeavesAndCanBeShownAgain) {
    TestWorld world(scene);
    const SceneObject& card = world.Object("card");
    // The second pass shows that a card which has left can be brought back by the same call.
    for (int i = 0; i < 2; ++i) {
        Fader::instance->ShowAnimation("DRIED BEACH", "LOW TIDE");
        world.RunSeconds(1);
        EXPECT_TRUE(card.IsActive());
        world.RunSeconds(3);
        EXPECT_FALSE(card.IsActive());
    }
}

TEST(Fog, EasesOnFromTheColourReachedThroughPausesAndSceneLoads) {
    TestWorld world("scenes: {test: {fog: {extends: fog}}}");
    SimpleGlobalColor& fog = *SimpleGlobalColor::Instance;
    // Reads what the renderer was given instead of the fog's own colour. Between black and red
    // this channel runs from 0 to 1 and so measures the progress of a tween.
    const auto shownRed = [&] { return fog.targetRenderer->parameters.Find("_CloudColor")->front(); };
    Time::SetScale(0);
    fog.SetImmediate(Color::black);
    fog.TweenTo(Color::red, 0);
    world.RunSeconds(0.5f);
    EXPECT_NEAR(shownRed(), 0.5f, 0.03f);

    // Starts from the half-red colour just reached. Two frames and a scene load later the value
    // must still be near 0.5, so neither the new tween nor the load may jump to an end colour.
    fog.TweenTo(Color::black, 2);
    Reload(world);
    ASSERT_EQ(SimpleGlobalColor::Instance.Get(), &fog);
    // The scene lists a fog of its own, so a count of 1 shows that the reload did not leave two of
    // them.
    EXPECT_EQ(ComponentsOfType(componentTypeOf<Parallax>).size(), 1u);
    EXPECT_NEAR(shownRed(), 0.5f, 0.03f);
    world.RunSeconds(2);
    EXPECT_EQ(fog.CurrentColor(), Color::black);

    fog.TweenTo(Color::red, 2);
    // Called right after a tween to red was started, the reset has to replace it, or red would go
    // on showing through.
    fog.ResetToStandard(0);
    world.RunFrames(5);
    EXPECT_EQ(fog.CurrentColor(), fog.standardColor);
}

constexpr std::string_view labelScene = R"(
scenes:
  test:
    canvas:
      Canvas: {}
      children:
        line: {Box: {}, Label: {}, TextEffects: {rawText: "a[wave]b[/wave]", waveAmplitude: 8}}
)";

TEST(TextEffects, TakesItsMarkupOutOfTheText) {
    using enum TextEffects::Effect;
    // Tags match in any case, and only the outer of two nested pairs is taken out. A pair that is
    // empty, spans a line break or is not closed stays in the text as written.
    const struct {
        std::string raw;
        std::string shown;
        // Ranges are half-open and count visible characters: in "A bc d" the marked "bc" is 2 to
        // 4. The curly apostrophe counts as one despite its several bytes, and colour tags stay in
        // the text but count as none, so the b after a coloured a is 1 to 2.
        std::vector<TextEffects::EffectRange> ranges;
    } cases[] = {
        {"A [SHAKE]bc[/shake] d", "A bc d", {{2, 4, Shake}}},
        {"[shake]a[wave]b[/wave][/shake]", "a[wave]b[/wave]", {{0, 15, Shake}}},
        {"[wave]a[/wave]’[shake]b[/shake]", "a’b", {{0, 1, Wave}, {2, 3, Shake}}},
        {"<color=red>a</color>[wave]b[/wave]", "<color=red>a</color>b", {{1, 2, Wave}}},
        {"[shake][/shake]", "[shake][/shake]", {}},
        {"[wave]a\nb[/wave]", "[wave]a\nb[/wave]", {}},
        {"[wave]x", "[wave]x", {}},
    };
    TestWorld world(labelScene);
    auto& effects = world.Get<TextEffects>("line");
    for (const auto& [raw, shown, ranges] : cases) {
        effects.SetRawText(raw);
        effects.RefreshText();
        EXPECT_EQ(world.Get<Label>("line").text, shown);
        EXPECT_EQ(effects.effectRanges, ranges) << raw;
    }
}

TEST(TextEffects, MovesOnlyTheMarkedCharactersAndNeverDrifts) {
    TestWorld world(labelScene);
    auto& label = world.Get<Label>("line");
    // One frame has to pass before the resting area is read, so that the markup is out of the text
    // and the characters are laid out.
    world.RunFrames();
    const Rect still = label.CharacterArea(0);
    std::vector<float> heights;
    for (int i = 0; i < 180; ++i) {
        world.RunFrames();
        heights.push_back(label.CharacterArea(1).min.y);
    }
    EXPECT_EQ(label.CharacterArea(0), still);
    // An amplitude of 8 moves the character 8 up and 8 down, a span of 16. An offset that added up
    // from frame to frame would widen it.
    EXPECT_NEAR(std::ranges::max(heights) - std::ranges::min(heights), 16, 0.1f);
}

}  // namespace
