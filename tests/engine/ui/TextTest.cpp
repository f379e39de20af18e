/*
 * Checks text from the bytes upwards: UTF-8 counting, markup, glyphs in the sheet, and then how a
 * Label wraps, shrinks, aligns and measures its characters. The markup tests turn parsed
 * characters back into a short spelling that shows their styles. The label tests share one scene,
 * change its label and usually run a frame before they measure. Expected sizes are built from the
 * width of a letter and the heights of lines.
 */
#include "engine/content/Palette.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnCanvas.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphSheet.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Utf8.h"
#include "playtest/AllocationCount.h"

namespace {

// These hold for the default font at scale 1. A text of n lines is 48 + (n - 1) * 52 units high.
constexpr float letter = 24;  // the width of one, in canvas units
constexpr float line = 48;
constexpr float nextLine = 52;

const std::string oneLabel = OnCanvas("label: {Box: {}, Label: {align: top_left}}");

/// Each character, after a mark for every style it has: * bold, / italic, ^ red and ~ another colour.
std::string Spelt(std::string_view text) {
    // Red is looked up in the game's palette under another name, so the cases also show that a
    // colour's names and its code give the same value.
    const Color red = GameContent().Find<PaletteColor>("blood")->color;
    MarkupParser parser(GameContent());
    std::string spelt;
    for (const MarkedCharacter& character : parser.Parse(text)) {
        if (character.style.bold) spelt += '*';
        if (character.style.italic) spelt += '/';
        if (character.color) spelt += *character.color == red ? '^' : '~';
        // The cast keeps only plain ASCII intact, which is all that the cases use.
        spelt += character.icon ? '@' : static_cast<char>(character.code);
    }
    return spelt;
}

TEST(Markup, TagsStyleWhatTheyEnclose) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<b>b<i>c</b>d</i>e", "a*b*/c/de"},
        {"<color=red>a<color=grey>b</color>c</color>d", "^a~b^cd"},
        {"<color=#e0243c>a</color><color=\"blood\">b</color><color=#e0243c80>c", "^a^b~c"},
        {"<sprite=28>a<sprite name=gem>", "@a@"},
        {"<b><b>G</b>", "*G"},
        {"<color=red>a<sprite=28></sprite=28></color=red>b", "^a^@b"},
        {"1 < <b>2</b>", "1 < *2"},
    };
    // Tags may overlap: closing bold inside italic ends the bold alone. A colour that is closed
    // returns to the one around it, and a colour with its own alpha is not the same as red.
    for (const auto& [text, spelt] : cases) EXPECT_EQ(Spelt(text), spelt) << text;
}

TEST(Markup, BrokenTagsShowAsWritten) {
    for (const char* text :
         {"<", "a<b", "<>", "</>", "<u>a</u>", "a</color>", "</b>", "<color=>", "<color=mauve>",
          "<color=#12345>", "<sprite=-1>", "<sprite=999>", "<sprite name=nothing>"}) {
        // The text has to come back without style marks too, so a broken tag neither disappears
        // nor styles what follows.
        EXPECT_EQ(Spelt(text), text);
    }
}

TEST(Utf8, NeverCutsInsideACharacter) {
    // Lengths count characters and not bytes: the quotation mark takes three bytes but is one of
    // the two.
    EXPECT_EQ(Utf8::Prefix("a’▌b", 2), "a’");
    EXPECT_EQ(Utf8::Prefix("a’", 9), "a’");
    EXPECT_EQ(Utf8::Length("ù—😀"), 3);
    // Five bytes that form only one valid character, the z, count as five, so each stray or
    // unfinished byte is a character of its own.
    EXPECT_EQ(Utf8::Length("\xE2z\x80\xE2\x80"), 5);
}

TEST(GlyphSheet, EveryFontShowsTheGamesPunctuation) {
    const LogWatch log;
    GlyphSheet sheet;
    for (const Font* font : GameContent().All<Font>()) {
        // A character that the font lacks is drawn as its question mark, so sharing those texels
        // is how a missing one is recognised below.
        const Rect unknown = sheet.Find(*font, U'語').texels;
        EXPECT_EQ(unknown, sheet.Find(*font, '?').texels);
        for (const char32_t code : std::u32string_view(U"Az0%’—▌àù")) {
            const Glyph& glyph = sheet.Find(*font, code);
            EXPECT_TRUE(glyph.area.Size().x > 0 && glyph.texels != unknown) << font->name << " " << +code;
        }
    }
}

TEST(Label, WrapsAtGapsAndInsideOverlongWords) {
    struct Case {
        std::string text;
        float columns;
        Vec2 size;  // letters, lines
    };
    // From "for 0.1 s." on, a number keeps its unit and an aside in brackets its word, while they fit.
    const Case cases[] = {
        {"abc def", 7, {7, 1}},     {"abc def", 6, {3, 2}},     {"abc   def", 3, {3, 2}},
        {"a bcdefgh", 3, {3, 4}},   {"ab\n\nc", 9, {2, 3}},     {"’’’ <color=red>’’</color>", 6, {6, 1}},
        {"ab cd ef gh", 5, {5, 2}}, {"abc", 0.5f, {1, 3}},      {"", 3, {0, 1}},
        {"for 0.1 s.", 8, {6, 2}},  {"0.1 s. (3s)", 8, {6, 2}}, {"a 0.1 s.", 4, {3, 3}},
        {"ab (3s)", 5, {4, 2}},     {"1 2 3 4", 3, {3, 2}},     {"ab 5 kgxyz", 6, {5, 3}},
    };
    TestWorld world(oneLabel);
    Label& label = world.Get<Label>("label");
    for (const Case& test : cases) {
        label.text = test.text;
        label.Get<Box>()->size.x = test.columns * letter;
        world.RunFrames();
        const Vec2 expected{test.size.x * letter, line + (test.size.y - 1) * nextLine};
        EXPECT_EQ(label.TextSize(), expected) << test.text;
        // The box has no height of its own, so its area takes the text's.
        EXPECT_EQ(label.Get<Box>()->Area().Size().y, expected.y) << test.text;
    }
}

TEST(Label, BestFitShrinksOnlyAsFarAsItMustAndGrowsBack) {
    TestWorld world(oneLabel);
    Label& label = world.Get<Label>("label");
    label.text = "Space";
    label.scale = 2;
    label.bestFit = true;
    // At scale 2 the five letters need 240 units. One unit less drops them to 120 and not to 239,
    // so sizes go in steps: 48, 24, 20, 15 and 10 to a letter. The last room is the full 240
    // again, to show that shrinking has not replaced the scale that was asked for.
    for (const auto& [room, width] : {std::pair{239.f, 120.f}, {119, 100}, {99, 75}, {50, 50}, {240, 240}}) {
        label.Get<Box>()->size = {room, 100};
        world.RunFrames();
        EXPECT_EQ(label.TextSize().x, width) << room;
    }
}

TEST(Label, CharactersAreCountedAsShownAndAlignedByLine) {
    TestWorld world(oneLabel);
    Label& label = world.Get<Label>("label");
    label.text = "<color=red>’a</color>\na";
    label.align = {1, 1};
    world.RunFrames();
    // The line break counts as a character and the tags do not: quotation mark, a, break, a.
    ASSERT_EQ(label.CharacterCount(), 4);
    // Each line is aligned to the right by itself, so both letters end at the same x, one line
    // apart.
    EXPECT_EQ(label.CharacterArea(3).min, label.CharacterArea(1).min - (Vec2{0, nextLine}));
}

TEST(Label, TheTitleFontShowsCapitalsInTitleCase) {
    TestWorld world(oneLabel);
    Label& label = world.Get<Label>("label");
    label.font = &world.Find<Font>("title");
    const auto widthOf = [&](const char* text) {
        label.text = text;
        // The natural size is asked for directly, so no frame is needed after the text is set.
        return label.NaturalSize({}).x;
    };
    EXPECT_EQ(widthOf("KING'S SEAT"), widthOf("King's Seat"));
    EXPECT_NE(widthOf("KING'S SEAT"), widthOf("king's seat"));
}

TEST(Label, AnUnchangedTextIsNotSetAgain) {
    TestWorld world(oneLabel);
    Label& label = world.Get<Label>("label");
    const std::string text = "A line that is long enough to <b>wrap</b> in its box.";
    label.text = text;
    label.bestFit = true;
    label.Get<Box>()->size.x = 300;
    world.RunFrames();
    const Vec2 atRest = label.CharacterArea(0).min;
    // The offset is a witness: setting the text again would place the characters afresh and lose
    // it.
    label.SetCharacterOffset(0, {3, 5});

    // Counted after the first layout, which may allocate, so that only the repeated assignment and
    // two idle frames are measured.
    const auto allocations = AllocationCount();
    label.text = text;
    world.RunFrames(2);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_EQ(label.CharacterArea(0).min, atRest + (Vec2{3, 5}));
}

}  // namespace
