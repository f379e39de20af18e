/*
 * Draws small canvases offscreen and compares the pixels, written as rows of characters, with the
 * expected picture. Photo builds the world, draws a frame and keeps its screenshot; Rows then
 * reads from that stored picture. A change to the world therefore shows only after Retake. The
 * window of 360 by 270 makes the canvas 1440 by 1080 units, so one pixel covers 4 units.
 */
#include "engine/base/Names.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnCanvas.h"

namespace {

/// One screen pixel to each pixel of the art, on black.
class Photo {
public:
    // The camera sees 11.25 world units in 270 pixels, which is 24 pixels to a unit. One world
    // unit is thus as long as 96 canvas units.
    explicit Photo(std::string_view children)
        : world(OnCanvas(children) + "    camera: {Camera: {halfHeight: 5.625}}\n",
                {.display = EngineOptions::Display::Offscreen, .width = 360, .height = 270}) {
        Retake();
    }

    void Retake() {
        world.RunFrames(1, Engine::Draw::Yes);
        bitmap = world.engine.Screenshot();
    }

    /// The pixels from a top-left corner in canvas units: # is bright, r is red, + is dim and . is dark.
    std::string Rows(Vec2 corner, int width, int height, int step = 1) const {
        const Vec2 start = Canvas::ToScreen(corner);
        std::string rows;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Canvas heights count upwards and bitmap rows downwards, hence the subtraction.
                // The step is in pixels, not in canvas units.
                const Pixel pixel =
                    bitmap.At(RoundToInt(start.x) + x * step, bitmap.height - RoundToInt(start.y) + y * step);
                rows += pixel.r > 200 ? (pixel.g > 200 ? '#' : 'r') : pixel.r > 60 ? '+' : '.';
            }
            rows += ' ';
        }
        return rows;
    }

    TestWorld world;

private:
    Bitmap bitmap;
};

TEST(Painting, NineSlicesKeepTheirCornersAtAnySize) {
    const Photo photo("panel: {Box: {pivot: top_left, size: [400, 200]}, Image: {sprite: panel}}");
    EXPECT_EQ(photo.Rows({0, 0}, 7, 4), "..#.... .###... #####++ .###... ");
    // The corner is 28 units from the right edge and 16 from the bottom, so 7 columns and 4 rows
    // lie on the panel and the eighth column is the black beside it.
    EXPECT_EQ(photo.Rows({372, -184}, 8, 4), "...###.. ++#####. ...###.. ....#... ");
}

TEST(Painting, FillsGrowFromTheirSideOrSweepFromTheTop) {
    struct Case {
        Image::FillFrom from;
        float fill;
        std::string_view quarters;
    };
    const Case cases[] = {
        {Image::FillFrom::Left, 0.5f, "#. #. "},          {Image::FillFrom::Top, 0.3f, "## .. "},
        {Image::FillFrom::Clockwise, 0.2f, ".# .. "},     {Image::FillFrom::Clockwise, 0.7f, ".# ## "},
        {Image::FillFrom::Anticlockwise, 0.4f, "#. #. "}, {Image::FillFrom::Left, NAN, ".. .. "},
    };
    Photo photo("bar: {Box: {size: [160, 160]}, Image: {}}");
    Image& image = photo.world.Get<Image>("bar");
    for (const Case& test : cases) {
        image.fillFrom = test.from;
        image.fill = test.fill;
        photo.Retake();
        // The samples are 20 pixels, or 80 units, apart and fall in the middle of each quarter.
        // Clockwise from the top the quarters lie at 45, 135, 225 and 315 degrees; a fill of 0.7
        // reaches 252 and so lights three. A fill that is not a number draws nothing.
        EXPECT_EQ(photo.Rows({-40, 40}, 2, 2, 20), test.quarters) << EnumName(test.from) << test.fill;
    }
}

TEST(Painting, CropsAndFadesReachDescendantsOnly) {
    const Photo photo(R"(
window:
  Box: {pivot: top_left, size: [8, 8], crops: true}
  FadeGroup: {alpha: 0.5}
  children: {large: {Box: {size: [99, 99]}, Image: {}}}
after: {Box: {pivot: top_left, offset: [12, 0], size: [4, 4]}, Image: {}, Outline: {color: "#ff0000"}})");
    // The window crops its large child to 2 by 2 pixels at half brightness. The box after it keeps
    // its full white and its whole outline.
    EXPECT_EQ(photo.Rows({-4, 4}, 7, 4), "...rrr. .++r#r. .++rrr. ....... ");
}

TEST(Painting, TextIsCrispAndTheSameSizeInTheWorld) {
    const Photo photo(R"(
screen: {Box: {pivot: top_left}, Label: {text: "<color=red>L</color>T"}}
world:
  position: [1, 1]
  Canvas: {surface: World}
  children: {label: {Box: {pivot: top_left}, Label: {text: "<color=red>L</color>T"}}})");
    EXPECT_EQ(photo.Rows({0, -4}, 12, 3), "............ r.....#####. r.......#... ");
    // The world canvas stands at (1, 1), which is (96, 96) on the screen canvas.
    EXPECT_EQ(photo.Rows({96, 96}, 12, 12), photo.Rows({0, 0}, 12, 12));
}

TEST(Painting, OutlinedLabelsShareOneDrawCall) {
    const Photo photo(R"(
first: {Box: {pivot: top_left}, Label: {text: T, edge: None}, Outline: {color: "#ff0000"}}
second: {Box: {pivot: top_left, offset: [40, 0]}, Label: {text: T, edge: None}, Outline: {color: "#ff0000"}})");
    EXPECT_EQ(photo.Rows({-4, -4}, 8, 3), "rrrrrrr. r#####r. rrr#rrr. ");
    // The count is for the whole frame, so both letters and both outlines have to go into the same
    // call.
    EXPECT_EQ(Rendering::LastFrame().drawCalls, 1);
}

}  // namespace
