/*
 * Checks drawing end to end: small scenes written as YAML are rendered offscreen, and the
 * resulting screenshots are compared pixel by pixel with colours worked out by hand or with a
 * second shot. A test builds a Stage, which registers the Patch component and starts an engine on
 * that YAML, then calls Shoot to draw a frame and keep its picture. At then looks up the pixel
 * under a point of the world, so it answers from the last shot and needs the main camera to be
 * where it was when that was taken. Some tests read the statistics of the last frame or the log as
 * well.
 */
#include <fmt/format.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "playtest/AllocationCount.h"
#include "support/TestWorld.h"

namespace {

constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// Allows each colour channel to be off by 2 for rounding in blending and grading: 126 passes for
// 128, 125 does not. Alpha is not compared.
MATCHER_P(Resembles, wanted, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b);
}

/// One quad of a plain colour or of a texture.
class Patch final : public Drawable {
public:
    Rect area{{-1, -1}, {1, 1}};
    Color color;
    std::optional<Rect> clip;
    // Not owned and not in the schema, so a test sets it in code and keeps the texture alive while
    // it shoots. Null draws the plain colour.
    const Texture* texture = nullptr;

    static void Describe(Schema<Patch>& schema) {
        schema.Include<Drawable>();
        schema.Field("area", &Patch::area);
        schema.Field("color", &Patch::color);
        schema.Field("clip", &Patch::clip);
    }

    // The corners of the area are local to the object and reach the world through its drawn pose.
    // The clip is handed over untransformed, so it stays put when the object moves.
    void Draw(Painter& painter) override {
        painter.SetClip(clip);
        painter.Draw(texture,
                     PlaceQuad(MakeQuad(area, {{}, Picture(texture).Size()}, color), Object().DrawnPose()));
    }
};

/// Objects before a camera that shows 8 by 4 units, at 48 pixels to a unit, on black.
class Stage : public TestWorld {
public:
    // Half a height of 2 makes the view 4 units high, so 192 pixels give 48 to a unit and 384
    // pixels give 8 units of width.
    explicit Stage(std::string_view objects, std::string_view assets = {})
        : TestWorld(Yaml(objects, assets),
                    {.display = EngineOptions::Display::Offscreen, .width = 384, .height = 192}) {}

    // Returns a reference to the one stored photo, which the next call overwrites. A test that
    // compares two shots must copy the first into a Bitmap of its own, and may hold the second by
    // reference.
    const Bitmap& Shoot() {
        RunFrames(1, Engine::Draw::Yes);
        return photo = engine.Screenshot();
    }

    // Screen points count y from the bottom and bitmap rows count from the top, hence the flip.
    // The centre of the world lies at (192, 96), which is column 192 of row 95.
    Pixel At(Vec2 world) const {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return photo.At(static_cast<int>(point.x), photo.height - 1 - static_cast<int>(point.y));
    }

    Bitmap photo;

private:
    // Runs while the arguments for the base class are being built, so Patch is registered before
    // the world reads any YAML that mentions it. It has to be static because no member exists yet
    // at that point. Empty objects leave a trailing comma, which YAML accepts inside braces.
    static std::string Yaml(std::string_view objects, std::string_view assets) {
        RegisterComponents<Patch>();
        return fmt::format("{}\nscenes: {{test: {{camera: {{Camera: {{halfHeight: 2}}}}, {}}}}}", assets,
                           objects);
    }
};

// Writes the shader to a file and returns YAML for a material named probe that uses it. The
// callers declare the folder before the stage, so the stage is destroyed first and the file is
// there for as long as the engine runs.
std::string MaterialFrom(const TempFolder& folder, std::string_view glsl,
                         std::string_view parameters = "{}") {
    EXPECT_TRUE(WriteFile(folder.path / "probe.glsl", glsl));
    return fmt::format("materials: {{probe: {{shader: {}, parameters: {}}}}}",
                       (folder.path / "probe.glsl").string(), parameters);
}

TEST(Drawing, SortsByLayerThenOrderThenAgeWithTheScreenAboveAll) {
    Stage stage(R"(
        a: {Patch: {color: "#ff0000", sortingLayer: Effects, sortingOrder: -5}},
        b: {Patch: {color: "#00ff00", sortingOrder: 1}},
        c: {Patch: {color: "#0000ff"}},
        d: {Patch: {color: white}},
        e: {Patch: {color: "#0000ff", surface: Screen, sortingLayer: Backdrop, area: [-99, -99, 99, 99]}})");
    // Listed from front to back. Switching off the front patch after its check uncovers the next
    // one, so a single point proves the whole order. Between c and d, which tie on layer and
    // order, the later one in the scene wins.
    for (const auto& [front, color] :
         {std::pair("e", blue), {"a", red}, {"b", green}, {"d", white}, {"c", blue}}) {
        stage.Shoot();
        EXPECT_EQ(stage.At({}), color) << front;
        stage.Get<Patch>(front).SetEnabled(false);
    }
}

TEST(Drawing, ShowsASpritePixelForPixelTheRightWayRound) {
    Stage stage("s: {SpriteRenderer: {sprite: mask_crow}}");
    const Sprite& sprite = stage.Find<Sprite>("mask_crow");
    // The expected colours come straight from the baked atlas pages, so the renderer is not
    // compared with itself.
    const Atlas atlas = Atlas::Load(DataFolder() / "baked").value();
    const Atlas::Place place = atlas.places.at(sprite.name);

    for (const bool flip : {false, true}) {
        stage.Get<SpriteRenderer>("s").flipX = flip;
        stage.Shoot();
        for (int y = 0; y < sprite.height; ++y) {
            for (int x = 0; x < sprite.width; ++x) {
                const Pixel baked = atlas.pages[place.page].At(place.x + x, place.y + y);
                // Turns a texel, counted from the top left, into a local point with y upwards and
                // the pivot at zero. The 0.3 keeps the point off the border between two texels,
                // where rounding could pick either neighbour, both plain and mirrored.
                const Vec2 local = (Vec2{x + 0.3f, sprite.height - y - 0.3f} - sprite.pivot) / pixelsPerUnit;
                ASSERT_THAT(stage.At(local * Vec2{flip ? -1.0f : 1.0f, 1}),
                            Resembles(baked.a ? baked : black));
            }
        }
    }
}

TEST(Drawing, LeavesOutWhereASpriteIsClearWithoutChangingWhatShows) {
    // A copy of the plain material under another name, which is drawn without leaving anything out.
    const TempFolder folder;
    Stage stage("shown: {SpriteRenderer: {color: [1, 0.5, 1, 0.75]}}",
                MaterialFrom(folder, "vec4 Shade() { return Picture() * vTint; }"));
    Camera::Main()->halfHeight = 7;
    SceneObject& shown = stage.Object("shown");
    SpriteRenderer& renderer = stage.Get<SpriteRenderer>("shown");
    // Uneven position, scale and rotation put the edges of the sprite between pixels, where a cut
    // that is too tight would show first.
    shown.SetPosition({0.37f, -1.13f});
    shown.SetLocalScale({1.3f, 0.8f});
    for (const std::string_view sprite : {"hub_near", "hub_far", "mask_crow"}) {
        for (const auto& [rotation, flip] : {std::pair(0.0f, false), {23.0f, true}, {-90.0f, false}}) {
            shown.SetRotation(rotation);
            renderer.sprite = &stage.Find<Sprite>(sprite);
            renderer.flipX = flip;
            renderer.material = &stage.Find<Material>("sprite");
            // Has to be a copy, since the second shot replaces the photo that Shoot refers to.
            const Bitmap cut = stage.Shoot();
            renderer.material = &stage.Find<Material>("probe");
            const Bitmap& whole = stage.Shoot();
            // Two empty pictures would agree as well, so the sprite has to show up somewhere.
            EXPECT_NE(std::ranges::count(whole.pixels, black), std::ssize(whole.pixels)) << sprite;
            for (size_t i = 0; i < whole.pixels.size(); ++i) {
                ASSERT_THAT(cut.pixels[i], Resembles(whole.pixels[i])) << sprite << " at " << rotation;
            }
        }
    }
}

TEST(Drawing, KeepsPixelsCrispAndEvenAtAnAwkwardScale) {
    // Twenty stripes of 4.8 pixels each.
    Stage stage("stripes: {position: [0.007, 0], Patch: {}}");
    Texture stripes;
    stripes.Edit() = Bitmap(20, 1);
    // Lights the odd columns 1 to 17, nine in all, and leaves both ends dark, so each lit stripe
    // has a dark neighbour on either side.
    for (int x = 1; x < 19; x += 2) stripes.Edit().At(x, 0) = white;
    stage.Get<Patch>("stripes").texture = &stripes;
    const Bitmap& photo = stage.Shoot();

    std::vector<float> widths;
    int blended = 0;
    for (int x = 1; x < photo.width; ++x) {
        const int light = photo.At(x, 96).r;
        // A step from dark to light opens a new stripe, and a partly lit pixel then adds its
        // fraction: four full pixels and one at 0.8 make 4.8. Column 0 has to be dark, or the
        // first lit pixel would find no stripe to add to. It is, as the patch begins near column
        // 144.
        if (light > 0 && photo.At(x - 1, 96).r == 0) widths.push_back(0);
        if (light > 0) widths.back() += light / 255.0f;
        blended += light > 0 && light < 255;
    }
    EXPECT_THAT(widths, testing::AllOf(testing::SizeIs(9), testing::Each(testing::FloatNear(4.8f, 0.05f))));
    EXPECT_LE(blended, 18) << "at most one pixel at each edge";

    // Replaces the contents with a bitmap of another size after the texture has been drawn once.
    // The next shot has to show the new pixels and not those from before.
    stripes.Edit() = Bitmap(1, 1, green);
    stage.Shoot();
    EXPECT_EQ(stage.At({}), green);
}

TEST(Drawing, LeavesNoSeamBetweenTilesOrRepeats) {
    // The white material gives all the tiles one flat colour, so a gap or a blended edge between
    // two of them stands out as a pixel unlike the first. The odd offsets and camera heights make
    // the joints fall between pixels: at 1.37 a unit is about 70.07 pixels.
    for (const char* filler :
         {"TileMap: {rows: 'x', legend: {x: hub}, endless: true, material: flash_white}",
          "SpriteRenderer: {sprite: hub_fill_0, tiledSize: [30, 30], material: flash_white}",
          "Parallax: {sprite: hub_sky, drift: 500, material: flash_white}"}) {
        Stage stage(fmt::format("filler: {{position: [0.013, 0.029], {}}}", filler));
        for (const float halfHeight : {2.0f, 1.37f, 5.5f}) {
            Camera::Main()->halfHeight = halfHeight;
            stage.Object("camera").SetPosition({halfHeight * 0.31f, 0.111f});
            const Bitmap& photo = stage.Shoot();
            EXPECT_NE(photo.pixels[0], black);
            EXPECT_EQ(std::ranges::count(photo.pixels, photo.pixels[0]), std::ssize(photo.pixels)) << filler;
        }
    }
}

TEST(Drawing, BatchesAndCullsWithoutAllocating) {
    Stage stage("", "templates: {shot: {SpriteRenderer: {sprite: mask_crow, parameters: {_Color: ember}}}}");
    // The view ends 4 units from the centre, so the 50 shots at x = 9 are out of sight and 150
    // quads remain. They share sprite, material and parameter values, which lets them go out in
    // one draw call.
    for (int i = 0; i < 200; ++i) stage.Spawn("shot", {i < 150 ? 0.0f : 9.0f, 0});
    // The first frames may allocate while buffers grow to the size they need; the two measured
    // after them may not.
    stage.RunFrames(2, Engine::Draw::Yes);
    const auto before = AllocationCount();
    stage.RunFrames(2, Engine::Draw::Yes);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(Rendering::LastFrame().drawCalls, 1);
    EXPECT_EQ(Rendering::LastFrame().quads, 150);
}

TEST(Drawing, ParametersOfADrawableHoldOverSharedOnesAndThoseOverAuthoredOnes) {
    const TempFolder folder;
    Stage stage(
        "a: {position: [-2, 0], Patch: {material: probe}}, b: {position: [2, 0], Patch: {material: probe}}",
        MaterialFrom(folder, "uniform vec4 _Color; vec4 Shade() { return _Color; }", "{_Color: '#ff0000'}"));
    // The red authored in the material shows until something overrides it. The blue set on b
    // belongs to that drawable, so the green shared through the material later reaches a and
    // leaves b as it was.
    stage.Get<Patch>("b").parameters.Set("_Color", Color{0, 0, 1});
    stage.Shoot();
    EXPECT_EQ(stage.At({-2, 0}), red);

    SharedParameters(stage.Find<Material>("probe")).Set("_Color", Color{0, 1, 0});
    stage.Shoot();
    EXPECT_EQ(stage.At({-2, 0}), green);
    EXPECT_EQ(stage.At({2, 0}), blue);
}

TEST(Drawing, ThePreludesHelpersAgreeOnWhereThingsAre) {
    const TempFolder folder;
    // Red and green tell whether Place passes one half across and up. Blue is lit where the dither
    // threshold is at most 0.25. The noise goes into alpha so that Noise and Tiled take part in
    // the shader too.
    Stage stage("a: {Patch: {material: probe}}", MaterialFrom(folder, R"(vec4 Shade() {
        float noise = Noise(vPosition) * Tiled(vec4(2.0)).a;
        return vec4(step(0.5, Place()), step(Dither(ArtPixel()), 0.25), step(noise, 1.0));
    })"));
    const Bitmap& photo = stage.Shoot();
    // A quarter of the way up the right half of the patch, Place is (0.75, 0.25), which gives full
    // red and no green. This fails if either axis runs backwards.
    EXPECT_EQ(stage.At({0.5f, -0.5f}).r, 255);
    EXPECT_EQ(stage.At({0.5f, -0.5f}).g, 0);
    // The patch covers 96 by 96 pixels, and a quarter of the evenly spread thresholds pass, which
    // makes 2304.
    EXPECT_EQ(std::ranges::count(photo.pixels, 255, &Pixel::b), 96 * 96 / 4);
}

TEST(Drawing, ReportsABrokenShaderWithItsFile) {
    const TempFolder folder;
    for (const auto& [glsl, error] :
         {std::pair("\nvec4 Shade() { return nonsense; }", "probe.glsl does not compile"),
          {"uniform vec4 _Lost; vec4 Shade() { return _Lost; }", "no value for _Lost"}}) {
        Stage stage("a: {Patch: {material: probe}}", MaterialFrom(folder, glsl));
        stage.Shoot();
        // Expects exactly one error, so a second message from the same frame fails the test too.
        EXPECT_THAT(stage.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
    }
}

TEST(Drawing, TheOutlineMaterialRecoloursOnlyTheRim) {
    // The drawable's own _Color holds over that of the material, so the rim comes out green
    // although the material is called outline_red.
    Stage stage("s: {SpriteRenderer: {sprite: mask_crow, parameters: {_Color: '#00ff00'}}}");
    const Bitmap plain = stage.Shoot();
    stage.Get<SpriteRenderer>("s").material = &stage.Find<Material>("outline_red");
    const Bitmap& ringed = stage.Shoot();

    constexpr Pixel ink{0x0b, 0x0a, 0x10, 255};
    EXPECT_GT(std::ranges::count(ringed.pixels, green), 100);
    for (size_t i = 0; i < plain.pixels.size(); ++i) {
        if (ringed.pixels[i] != plain.pixels[i]) {
            // Ink differs from the black background, so a changed pixel must have belonged to the
            // sprite already: the rim is recoloured in place and does not grow outwards.
            ASSERT_EQ(plain.pixels[i], ink);
        }
    }
}

TEST(Drawing, GradesTheWorldButNotTheScreen) {
    Stage stage(R"(grade: {ColorGrading: {}}, a: {position: [-2, 0], Patch: {color: "#800000"}},
                   b: {Patch: {color: "#ff0000", surface: Screen, area: [-99, -99, 99, 99]}})");
    struct Case {
        float exposure, hueShift, saturation;
        Color filter;
        Pixel wanted;
    };
    ColorGrading& grading = stage.Get<ColorGrading>("grade");
    // One step of exposure doubles the light and not the stored number, which takes 128 to about
    // 175. A hue shift of 120 degrees turns red into green, full desaturation leaves red's weight
    // of about 0.3, so 128 becomes 38, and the filter halves 128 to 64.
    for (const Case& c : {Case{1, 0, 0, {}, {175, 0, 0}}, Case{0, 120, 0, {}, {0, 128, 0}},
                          Case{0, 0, -100, {}, {38, 38, 38}}, Case{0, 0, 0, {0.5f, 1, 1, 0}, {64, 0, 0}}}) {
        // Sets all four values together, so nothing from the previous case lingers.
        std::tie(grading.exposure, grading.hueShift, grading.saturation, grading.colorFilter) =
            std::tie(c.exposure, c.hueShift, c.saturation, c.filter);
        stage.Shoot();
        EXPECT_THAT(stage.At({-2, 0}), Resembles(c.wanted));
        EXPECT_EQ(stage.At({}), red);
    }
    // The filter of the last case is still set, so getting the plain 128 back shows that the
    // camera skips grading altogether.
    Camera::Main()->postProcessing = false;
    stage.Shoot();
    EXPECT_THAT(stage.At({-2, 0}), Resembles(Pixel{128, 0, 0}));
}

TEST(Drawing, ClipsAndStaysUprightAtEveryRenderScaleAndResolution) {
    // The clip leaves the upper right quarter of a, so a picture flipped either way would put red
    // on the wrong side. The canvas is 1080 units high, which puts b's middle at world (-3, 1.5).
    Stage stage(R"(a: {Patch: {color: "#ff0000", clip: [0, 0, 5, 5]}},
                   b: {Patch: {color: "#00ff00", surface: Screen, area: [-1080, 270, -540, 540]}})");
    // The two patches cost one call each. Drawing at a reduced scale adds one, and so does a
    // resolution other than the window's 192 rows, hence 4 when both apply. The width stays twice
    // the height, so the view keeps its 8 by 4 units.
    for (const auto& [scale, height, drawCalls] :
         {std::tuple(1.0f, 192, 2), {0.7f, 192, 3}, {1.0f, 100, 3}, {0.7f, 100, 4}}) {
        Screen::SetResolution({2 * height, height}, true);
        Rendering::SetRenderScale(scale);
        stage.Shoot();
        EXPECT_EQ(stage.At({0.5f, 0.5f}), red);
        EXPECT_EQ(stage.At({0.5f, -0.5f}), black);
        EXPECT_EQ(stage.At({-0.5f, 0.5f}), black);
        EXPECT_EQ(stage.At({-3, 1.5f}), green);
        EXPECT_EQ(Rendering::LastFrame().drawCalls, drawCalls);
    }
}

TEST(Drawing, ShowsWhatAnotherCameraSeesOfItsLayers) {
    // The spy sees y from -1 to 1 around x = 50, far outside the main view. Red fills its upper
    // half, while the patch in the lower half is on a layer it does not show, so its blue
    // background remains.
    Stage stage(R"(
        spy: {position: [50, 0], Camera: {halfHeight: 1, textureSize: [32, 32], layers: [Enemy], background: "#0000ff"}},
        seen: {position: [50, 1], layer: Enemy, Patch: {color: "#ff0000"}},
        unseen: {position: [50, -1], Patch: {}},
        monitor: {Patch: {}})");
    stage.Get<Patch>("monitor").texture = &stage.Get<Camera>("spy").Target();
    stage.Shoot();
    EXPECT_EQ(stage.At({0, 0.5f}), red);
    EXPECT_EQ(stage.At({0, -0.5f}), blue);
}

TEST(Drawing, ALineTapersTurnsCornersAndScrolls) {
    Stage stage(
        R"(line: {position: [0, -1], LineRenderer: {worldSpace: false, points: [[-3, 0], [1, 0], [1, 2]],
                                                           startWidth: 1, endWidth: 0.4}},
                   beam: {LineRenderer: {points: [[-4, 1], [0, 1]], sprite: hub_top_0, startWidth: 0.5, endWidth: 0.5}})");
    const Bitmap before = stage.Shoot();
    // The line runs at y = -1, so these points lie 0.4 below its middle. Near the start half the
    // width is almost 0.5 and covers that; by x = 0.5 the taper has brought it under 0.4.
    EXPECT_EQ(stage.At({-2.9f, -1.4f}), white);
    EXPECT_EQ(stage.At({0.5f, -1.4f}), black);
    EXPECT_EQ(stage.At({1.25f, -1.25f}), white) << "the outside of the corner";

    // A quarter of a repeat is six pixels.
    stage.Get<LineRenderer>("beam").textureOffset = 0.25f;
    const Bitmap& after = stage.Shoot();
    EXPECT_NE(after.pixels, before.pixels);
    // Row 44 lies inside the beam, which is 24 pixels thick around row 48. A positive offset moves
    // the picture to the left.
    for (int x = 0; x < 100; ++x) ASSERT_THAT(after.At(x, 44), Resembles(before.At(x + 6, 44)));
}

TEST(Drawing, ABackdropPassesAtItsOwnPace) {
    Stage stage("far: {Parallax: {sprite: hub_far, factor: [0.25, 0]}}");
    const Bitmap before = stage.Shoot();
    stage.Object("camera").SetPosition({1, 1});
    const Bitmap& after = stage.Shoot();
    EXPECT_NE(after.pixels, before.pixels);
    // A factor of 0.25 moves the backdrop 0.25 units, or 12 pixels, while the camera moves one
    // unit. The factor of 0 upwards keeps the row in place although the camera rises.
    for (int x = 0; x < 300; ++x) ASSERT_THAT(after.At(x, 180), Resembles(before.At(x + 12, 180)));
}

// Four canvas units to a pixel of the sprite: here 16 units, about 3 window pixels across.
TEST(Drawing, AParticleOnTheScreenIsAsLargeAsASpriteThere) {
    Stage stage(
        R"(spark: {ParticleSystem: {surface: Screen, sprites: [white], bursts: [{count: 1}], lifetime: 10}})");
    // Gives the burst time to come out before the particle is counted and photographed.
    stage.RunFrames(2);
    ASSERT_EQ(stage.Get<ParticleSystem>("spark").Particles().size(), 1u);
    const Bitmap& photo = stage.Shoot();
    int lit = 0;
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) lit += photo.At(x, y).r > 100 ? 1 : 0;
    }
    // A square of 2.84 pixels covers the centres of two or three pixels along each axis, so
    // between 2 x 2 and 3 x 3 of them light up.
    EXPECT_GE(lit, 4);
    EXPECT_LE(lit, 9);
}

}  // namespace
