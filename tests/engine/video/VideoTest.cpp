/*
 * Bakes a one-second film from YAML, plays it in a test world and compares single pixels with the
 * place and colour its layers should have at that moment. The film is described once and used
 * twice, to bake the file and as content of the world that plays it. Each test bakes first and
 * gives the world the baked folder. Some read the player's texture directly, others the screenshot
 * of a canvas that shows it.
 */
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "support/Bakery.h"

using namespace testing;

namespace {

constexpr int width = 40;  // neither is a whole number of the codec's blocks
constexpr int height = 22;
constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{0xe0, 0x30, 0x20, 255};
constexpr Pixel blue{0x20, 0x40, 0xc0, 255};
constexpr Pixel halfBlue{0x10, 0x20, 0x60, 255};

// Video compression shifts colours a little, so each channel may be off by 10. Alpha is not
// compared.
MATCHER_P(IsNear, wanted, "") {
    *result_listener << fmt::format("is {} {} {}", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <=
           10;
}

std::string Block(char key) {
    std::string rows;
    // The backslash is doubled so that the YAML receives an escaped line break inside its quotes,
    // not a real one.
    for (int y = 0; y < 8; ++y) rows += std::string(8, key) + "\\n";
    return fmt::format("{{outline: false, pixels: \"{}\"}}", rows);
}

/// A red block crosses from the top left to the bottom right, while a blue one at the bottom left fades out.
std::string FilmYaml() {
    // Positions are measured from the middle of the picture with y upwards. The red block starts
    // at (-16, 7), which is pixel (20 - 16, 11 - 7) = (4, 4), and ends centred on (36, 18). It
    // arrives at 0.9 of the second and stays for the rest.
    return fmt::format(R"(
palette:
  test_red: {{key: R, color: "#e03020"}}
  test_blue: {{key: B, color: "#2040c0"}}
sprites:
  red_block: {}
  blue_block: {}
videos:
  film:
    width: {}
    height: {}
    length: 1
    layers:
      - {{sprites: [blue_block], position: {{0: [-16, -7]}}, tint: {{0: white, 1: [white, 0]}}}}
      - {{sprites: [red_block], position: {{0: [-16, 7], 0.9: [16, -7]}}}}
)",
                       Block('R'), Block('B'), width, height);
}

constexpr const char* sceneYaml = R"(
scenes:
  test:
    projector: {VideoPlayer: {video: film}}
    camera: {Camera: {}}
    canvas:
      Canvas: {}
      children:
        screen: {Box: {anchor: stretch}, TextureView: {}}
)";

class VideoPlayback : public Test {
protected:
    // An assertion can only stop a test from SetUp, not from the constructor. If baking reports an
    // error, the test body does not run.
    void SetUp() override { ASSERT_THAT(bakery.Bake(FilmYaml()), IsEmpty()); }

    Bakery bakery;
};

TEST_F(VideoPlayback, ShowsTheBakedFramesInScaledTimeAndRewinds) {
    TestWorld world(FilmYaml() + sceneYaml, {.mediaFolder = bakery.baked.path});
    VideoPlayer& player = world.Get<VideoPlayer>("projector");
    // A reference to the player's own picture, so the checks below see each new frame without
    // fetching it again.
    const Bitmap& picture = player.GetTexture().Pixels();

    player.Prepare();
    // Half a second passes without Play, and the film still shows its first frame.
    world.RunSeconds(0.5f);
    ASSERT_TRUE(player.IsPrepared());
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(width, height));
    EXPECT_THAT(picture.At(3, 3), IsNear(red));
    EXPECT_THAT(picture.At(3, 18), IsNear(blue));
    EXPECT_THAT(picture.At(36, 18), IsNear(black));

    player.Play();
    Time::SetScale(0.5f);
    // At half speed this is 0.5 seconds of film. The red block has gone 0.5 / 0.9 of its way, to
    // about pixel (21.8, 11.8), and the blue one has faded to half.
    world.RunSeconds(1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_THAT(picture.At(22, 12), IsNear(red));
    EXPECT_THAT(picture.At(3, 18), IsNear(halfBlue));

    world.RunSeconds(2);
    EXPECT_FALSE(player.IsPlaying());
    // The film has ended, and its last frame stays in the picture.
    EXPECT_THAT(picture.At(36, 18), IsNear(red));

    player.Stop();
    EXPECT_FALSE(player.IsPrepared());
    // Compared exactly, as this black is not a decoded frame.
    EXPECT_THAT(picture.pixels, Each(black));
    player.Play();
    // No frame has run since Play, so the first picture must be there as soon as it returns.
    EXPECT_THAT(picture.At(3, 3), IsNear(red));
}

TEST_F(VideoPlayback, ReachesTheScreenTheRightWayUp) {
    constexpr int zoom = 10;
    TestWorld world(FilmYaml() + sceneYaml, {.display = EngineOptions::Display::Offscreen,
                                             .width = zoom * width,
                                             .height = zoom * height,
                                             .mediaFolder = bakery.baked.path});
    VideoPlayer& player = world.Get<VideoPlayer>("projector");
    world.Get<TextureView>("screen").texture = &player.GetTexture();
    // Takes film pixels and multiplies them by the zoom. A frame has to be drawn first, since the
    // world's other frames here run without drawing.
    const auto shownAt = [&](int x, int y) {
        world.RunFrames(1, Engine::Draw::Yes);
        return Pixel(world.engine.Screenshot().At(zoom * x, zoom * y));
    };

    player.Play();
    EXPECT_THAT(shownAt(3, 3), IsNear(red));
    world.RunSeconds(1);
    // The red block has left this corner, so the view follows the film and does not hold its first
    // frame.
    EXPECT_THAT(shownAt(3, 3), IsNear(black));
    EXPECT_THAT(shownAt(36, 18), IsNear(red));
}

TEST_F(VideoPlayback, ACroppedViewFillsAWiderScreenWithTheMiddleOfTheFilm) {
    constexpr int zoom = 10;
    TestWorld world(FilmYaml() + sceneYaml, {.display = EngineOptions::Display::Offscreen,
                                             .width = 2 * zoom * width,
                                             .height = zoom * height,
                                             .mediaFolder = bakery.baked.path});
    VideoPlayer& player = world.Get<VideoPlayer>("projector");
    TextureView& screen = world.Get<TextureView>("screen");
    screen.texture = &player.GetTexture();
    const auto shownAt = [&](int x, int y) {
        world.RunFrames(1, Engine::Draw::Yes);
        return Pixel(world.engine.Screenshot().At(x, y));
    };
    player.Prepare();                                         // its first frame stays
    // The film fits the height at 400 of the 800 pixels, which leaves 200 on either side. Pixel
    // (40, 40) lies in the left bar.
    EXPECT_THAT(shownAt(4 * zoom, 4 * zoom), IsNear(black));  // fitted inside, it leaves bars at the sides

    // Twice as wide as the film, the screen shows its middle rows at twice the size, edge to edge.
    screen.crop = true;
    // Each film pixel is now 20 wide and high, so 11 of the 22 rows fit, from 5.5 to 16.5. Screen
    // pixel (40, 10) is film pixel (2, 6) in the red block, and (40, 210) is (2, 16) in the blue
    // one.
    EXPECT_THAT(shownAt(4 * zoom, zoom), IsNear(red));
    EXPECT_THAT(shownAt(4 * zoom, zoom * height - zoom), IsNear(blue));
    EXPECT_THAT(shownAt(zoom * width, zoom * height / 2), IsNear(black));
}

TEST_F(VideoPlayback, ADamagedFileIsAnErrorAndPlaysAsBlack) {
    const std::filesystem::path file = bakery.baked.path / "videos/film.ogv";
    // Cut after 200 bytes, the file still exists and can be opened but holds no whole film. This
    // has to happen before the player reads it.
    ASSERT_TRUE(WriteFile(file, ReadFile(file).value().substr(0, 200)));
    TestWorld world(FilmYaml() + sceneYaml, {.mediaFolder = bakery.baked.path});
    VideoPlayer& player = world.Get<VideoPlayer>("projector");

    player.Play();
    // The player counts as prepared and comes to an end by itself, so code that waits for either
    // is not left hanging by a bad file.
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_TRUE(world.RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_THAT(player.GetTexture().Pixels().pixels, Each(black));
    // Exactly one error, which names the file. It is taken from the log after playback, so an
    // error repeated for later frames would fail here.
    EXPECT_THAT(world.log.TakeErrors(), ElementsAre(HasSubstr("film.ogv")));
}

}  // namespace
