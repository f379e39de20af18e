/*
 * Bakes small sprite sources into an atlas in temporary folders, then checks the pixels, the
 * number of jobs run and the handling of a failed job. Tests write YAML and SVG into the source
 * folder, and Bake reads them with a new Oven over the baked folder. Both folders live as long as
 * the fixture, so a second Bake in the same test meets what the first one left.
 */
#include "bake/Oven.h"
#include "bake/Program.h"
#include "bake/Sprites.h"
#include "engine/base/Files.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "support/TestWorld.h"

namespace {

constexpr Pixel ink{0, 0, 0, 255};
constexpr Pixel bone{255, 255, 255, 255};

class BakeTest : public testing::Test {
protected:
    void Write(const char* file, std::string_view text) { ASSERT_TRUE(WriteFile(source.path / file, text)); }

    void WriteSprites(std::string_view sprites) {
        // Doubled braces come out of the formatting as single ones, so "dot: w" ends up as
        // "sprites: {dot: w}".
        Write("art.yaml",
              fmt::format("palette: {{ink: {{key: k, color: '#000000'}}, bone: {{key: w, color: white}}}}\n"
                          "sprites: {{{}}}",
                          sprites));
    }

    void WriteSvg(const char* fill) {
        Write("slab.svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                                         <rect width="4" height="4" fill="{}"/></svg>)",
                                      fill));
    }

    /// How many files had to be made.
    int Bake() {
        GameContent();  // registers the sections
        const Content content({.folder = source.path});
        EXPECT_TRUE(content.PrintErrors());
        Oven oven(baked.path, "1");
        BakeSprites(content, oven);
        oven.RemoveLeftovers();
        EXPECT_THAT(oven.errors, testing::IsEmpty());
        return oven.bakedCount;
    }

    static std::string Picture(const Atlas& atlas, const char* name, int size) {
        const auto [page, left, top] = atlas.places.at(name);
        std::string keys;
        for (int i = 0; i < size * size; ++i) {
            const Pixel pixel = atlas.pages[page].At(left + i % size, top + i / size);
            keys += pixel == ink ? 'k' : pixel == bone ? 'w' : pixel.a == 0 ? '.' : '?';
        }
        return keys;
    }

    TempFolder source;
    TempFolder baked;
};

TEST_F(BakeTest, GridsGetAnOutlineAndGreyIsDitheredIntoThePalette) {
    WriteSprites("dot: w, slab: {svg: slab.svg, outline: false}");
    WriteSvg("#808080");
    Bake();
    const Atlas atlas = Atlas::Load(baked.path).value();
    EXPECT_EQ(Picture(atlas, "dot", 3), ".k.kwk.k.");
    // Mid grey is about half of 255, so 8 of the 16 pixels turn to ink and 8 to bone, in a
    // checkerboard.
    EXPECT_EQ(Picture(atlas, "slab", 4), "kwkwwkwkkwkwwkwk");
    EXPECT_EQ(atlas.pages.front().height, 6) << "as tall as the slab with its margin";
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgain) {
    WriteSprites("dot: w, slab: {svg: slab.svg}");
    WriteSvg("white");
    EXPECT_EQ(Bake(), 2) << "the drawing and the atlas";
    EXPECT_EQ(Bake(), 0);
    WriteSprites("dot: k, slab: {svg: slab.svg}");
    // The SVG is unchanged, so its raster is reused and just the atlas is made again.
    EXPECT_EQ(Bake(), 1);
    WriteSvg("black");
    EXPECT_EQ(Bake(), 2);

    const std::filesystem::path raster = baked.path / Oven::workFolder / "rasters/slab.png";
    EXPECT_TRUE(exists(raster));
    WriteSprites("dot: k");
    Bake();
    // No sprite asks for the raster any more, so RemoveLeftovers has to delete it during the last
    // Bake.
    EXPECT_FALSE(exists(raster));
}

TEST_F(BakeTest, AFailedJobIsReportedAndTriedAgain) {
    // The output exists before the second program fails. The next attempt has to run the job again
    // and report the same error, instead of taking that file for a finished one.
    const auto halfDone = [](const Job::Paths& paths) {
        RunProgram({"touch", paths.output});
        RunProgram({"ls", paths.scratch / "missing"});
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        Oven oven(baked.path, "1");
        oven.Bake({{"cake", {}, halfDone}});
        EXPECT_THAT(oven.errors, testing::ElementsAre(testing::HasSubstr("cake: ls failed")));
    }
}

}  // namespace
