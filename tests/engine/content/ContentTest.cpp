/*
 * Loads short YAML texts against two made-up types, a record and a component, and checks the
 * values read or the exact errors reported. The fixture registers both types before each test,
 * since the YAML refers to them by name. Their schemas supply what the mistakes need: numbers, an
 * enum, a colour, lists, references, a method call and checks across objects. Most tests go
 * through TestWorld or ContentErrors; two build a Content directly to control its files and base.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Register.h"
#include "support/TestWorld.h"

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

struct RecipeSO final : Record {
    enum class Taste { Sweet, Bitter };

    int servings = 1;
    Taste taste = Taste::Sweet;
    Color glaze;
    std::vector<const Sprite*> pictures;
    const RecipeSO* side = nullptr;

    static void Describe(Schema<RecipeSO>& schema) {
        schema.Field("servings", &RecipeSO::servings);
        schema.Field("taste", &RecipeSO::taste);
        schema.Field("glaze", &RecipeSO::glaze);
        schema.Field("pictures", &RecipeSO::pictures);
        schema.Field("side", &RecipeSO::side);
        // Reads another record, so it can run only once all records have been filled in, whatever
        // their order in the file. An absent side is allowed; a side with equal servings is
        // enough.
        schema.Check([](const RecipeSO& recipe, Problems& problems) {
            problems.Unless(!recipe.side || recipe.side->servings >= recipe.servings,
                            "too little of the side");
        });
    }
};

class Cook final : public Component {
public:
    const RecipeSO* recipe = nullptr;
    Ref<Cook> help;
    std::vector<Ref<SceneObject>> pots;
    EventList onDone;

    static void Describe(Schema<Cook>& schema) {
        // The check below uses recipe without testing for null. It may do so because checks are
        // held back where a required field is missing, so dropping Required would let it read
        // through null.
        schema.Field("recipe", &Cook::recipe).Required();
        schema.Field("help", &Cook::help);
        schema.Field("pots", &Cook::pots);
        schema.Field("onDone", &Cook::onDone);
        schema.Method("Stir", &Cook::Stir);
        schema.Check(
            [](const Cook& cook, Problems& problems) { problems.Unless(cook.recipe->servings > 0, "idle"); });
    }

    // Does nothing: it is here for its signature, so that a missing argument, or one that is not a
    // number, can be reported.
    void Stir(int) {}
};

class ContentTest : public testing::Test {
    void SetUp() override {
        RegisterRecords<RecipeSO>();
        RegisterComponents<Cook>();
    }
};

TEST_F(ContentTest, RecordsReadEachOtherInAnyOrderAndCanExtend) {
    // The stew comes before the broth it extends and has no type of its own, so type, servings and
    // pictures must all come from a record further down.
    const TestWorld world(R"(
records:
  stew: {extends: broth, taste: Bitter, glaze: [blood, 0.5], side: broth}
  broth: {type: RecipeSO, servings: 4, pictures: [bowl]}
sprites:
  bowl: {pixels: "7.7\n777\n", pivot: [0, 2]}
)");
    const RecipeSO& stew = world.Find<RecipeSO>("stew");
    EXPECT_EQ(stew.servings, 4);
    EXPECT_EQ(stew.taste, RecipeSO::Taste::Bitter);
    EXPECT_EQ(stew.glaze, (Color{0xe0 / 255.0f, 0x24 / 255.0f, 0x3c / 255.0f, 0.5f}));
    EXPECT_EQ(stew.side, &world.Find<RecipeSO>("broth"));
    // The sprite is three pixels wide, and an outline of one on either side makes five. For the
    // same reason the pivot's x moves from 0 to 1.
    EXPECT_EQ(stew.pictures.at(0)->width, 5) << "the outline counts";
    EXPECT_EQ(stew.pictures.at(0)->pivot, (Vec2{1, 1}));
}

TEST_F(ContentTest, EachMistakeIsReportedOnceWithItsLine) {
    const std::string soup = "records: {soup: {type: RecipeSO}}\ntemplates:\n  kitchen:\n    ";
    // A leading number in the expected text is the line. The two ragged sprites show that the odd
    // row is blamed, not whichever differs from the first: rows of 2, 2 and 1 blame the last, rows
    // of 3, 2 and 2 the first. The fragment with the unknown component is extended twice but must
    // be reported once, at its own line.
    const std::pair<std::string, const char*> cases[] = {
        {"recrods: {}", "1: unknown section 'recrods'; the nearest is 'records'"},
        {"records:\n  a: {type: RecipeSO\n", "3: did not find expected"},
        {"records:\n  a: &x {type: RecipeSO}\n  b: *x", "3: aliases are not supported"},
        {"records:\n  a: {type: RecipeSO}\n  a: {type: RecipeSO}", "3: duplicate key 'a'"},
        {"records:\n  a: {servings: 1}", "2: a record needs a 'type'"},
        {"records:\n  a: {type: RecipySO}", "2: unknown record type 'RecipySO'; the nearest is 'RecipeSO'"},
        {"records:\n  a:\n    type: RecipeSO\n    serving: 2",
         "4: unknown RecipeSO field 'serving'; the nearest is 'servings'"},
        {"records: {a: {type: RecipeSO, servings: 1.5}}", "expected a whole number, found '1.5'"},
        {"records: {a: {type: RecipeSO, servings: 99999999999}}", "expected a whole number"},
        {"records: {a: {type: RecipeSO, pictures: white}}", "expected a list, found a single value"},
        {"records: {a: {type: RecipeSO, pictures: [none]}}", "this list cannot hold 'none'"},
        {"records: {a: {type: RecipeSO, pictures: [whitte]}}", "'whitte'; the nearest is 'white'"},
        {"records: {a: {type: RecipeSO, taste: Biter}}", "unknown Taste 'Biter'; the nearest is 'Bitter'"},
        {"records: {a: {type: RecipeSO, glaze: '#12345'}}", "expected #rrggbb"},
        {"records:\n  a: {type: RecipeSO, servings: 2, side: b}\n  b: {type: RecipeSO}",
         "2: RecipeSO: too little"},
        {"sprites:\n  a: |\n    77\n    77\n    7\n", "5: ragged sprite"},
        {"sprites:\n  a: |\n    777\n    77\n    77\n", "3: ragged sprite"},
        {"sprites:\n  a: |\n    77\n    7z\n", "4: 'z' is not a key of the palette"},
        {"templates:\n  a: {extends: a}", "2: 'a' extends itself"},
        {"fragments:\n  f: {Cok: {}}\ntemplates: {a: {extends: f}, b: {extends: f}}",
         "2: unknown component 'Cok'"},
        {soup + "postion: [0, 0]", "4: unknown object key 'postion'; the nearest is 'position'"},
        {soup + "layer: Grund", "'Grund'; the nearest is 'Ground'"},
        {soup + "Cook: {}", "4: Cook needs 'recipe'"},
        {soup + "Cook: {recipe: soap}", "'soap'; the nearest is 'soup'"},
        {soup + "Cook: {recipe: soup, help: kitchn}", "unknown object 'kitchn'; the nearest is 'kitchen'"},
        {soup + "Cook: {recipe: soup, help: pot}\n    children: {pot: {}}", "'pot' has no Cook"},
        {soup + "Cook: {recipe: soup, help: x}\n    children: {x: {children: {x: {}}}}",
         "2 objects are called 'x'"},
        {soup + "Cook: {recipe: soup, pots: [self, none]}", "this list cannot hold 'none'"},
        {soup + "Cook: {recipe: soup, onDone: Stri(1)}", "unknown method 'Stri'; the nearest is 'Stir'"},
        {soup + "Cook: {recipe: soup, onDone: Stir}", "'Stir' takes one argument"},
        {soup + "Cook: {recipe: soup, onDone: Stir(fast)}", "expected a whole number, found 'fast'"},
        {std::string(200, '['), "nested too deeply"},
    };
    for (const auto& [yaml, error] : cases)
        EXPECT_THAT(ContentErrors(yaml), ElementsAre(HasSubstr(error))) << yaml;
}

TEST_F(ContentTest, AllErrorsOfAllFilesComeAtOnce) {
    const Content content(
        {.files = {{"a.yaml", "records:\n  pie: {type: RecipeSO, taste: Sour, servings: x}"},
                   {"b.yaml", "records:\n\n  pie: {type: RecipeSO}"},
                   {"c.yaml", "]"}},
         .base = &GameContent()});
    std::vector<std::string> errors;
    for (const ContentError& error : content.Errors()) errors.push_back(error.ToString());
    // The order counts here. Errors come file by file, and that of servings precedes that of
    // taste, although the text has them the other way round.
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("a.yaml:2: expected"), HasSubstr("a.yaml:2: unknown Taste"),
                            "b.yaml:3: 'pie' is already defined at a.yaml:2", HasSubstr("c.yaml:1: ")));
}

TEST_F(ContentTest, InvariantsWaitOnlyForWhatIsRequiredAndMissing) {
    // The bread has mistakes of its own, yet the soup is still checked against its default of one
    // serving and found wanting, as 1 < 2. The kitchen's misspelt key likewise does not stop the
    // check of the idler inside it. Where the recipe itself cannot be found, the Cook is not
    // checked: `sop` gives one error, and the muddled cook adds none to that of the record it
    // names.
    EXPECT_THAT(ContentErrors(R"(sprites: {ragged: "77\n7"}
records:
  bread: {type: RecipeSO, tast: Sweet, pictures: [ragged, nothing]}
  soup: {type: RecipeSO, servings: 2, side: bread}
  air: {type: RecipeSO, servings: 0}
  muddle: {type: Muddle}
templates:
  kitchen: {Cook: {recipe: soup, hlep: self}, children: {idler: {Cook: {recipe: air}}}}
  hungry: {Cook: {recipe: sop}}
  muddled: {Cook: {recipe: muddle}})"),
                UnorderedElementsAre(HasSubstr("ragged sprite"), HasSubstr("'tast'"), HasSubstr("'nothing'"),
                                     "4: RecipeSO: too little of the side", HasSubstr("'Muddle'"),
                                     HasSubstr("'hlep'"), "8: Cook: idle", HasSubstr("'sop'")));
}

TEST_F(ContentTest, WhatCodeFindsByNameIsUsedAndMustBeThere) {
    // No content needs to refer to these two materials, as code asks for them by name; without
    // being counted as used they would be listed here.
    EXPECT_THAT(GameContent().UnusedAssets(), Each(Not(AnyOf("materials/sprite", "materials/silhouette"))));

    // There is no base this time, so the fonts given are all there are, and none of them has the
    // required name.
    const Content content({.files = {{"a.yaml", "fonts:\n  small: {file: small.otb}"}}});
    ASSERT_EQ(content.Errors().size(), 1u);
    EXPECT_EQ(content.Errors()[0].ToString(), "a.yaml:2: one of the fonts must be called 'text'");
}

TEST_F(ContentTest, WhatNoSceneLeadsToIsUnused) {
    const TestWorld world(R"(
scenes: {kitchen: {cook: {Cook: {recipe: soup}}}}
records:
  soup: {type: RecipeSO, side: bread}
  bread: {type: RecipeSO}
  cake: {type: RecipeSO, side: cream}
  cream: {type: RecipeSO}
)");
    // Use is followed from the scenes: the kitchen leads to the soup and the soup to the bread.
    // The cream is named by the cake, but as nothing leads to the cake, that does not count and
    // both are listed.
    EXPECT_THAT(world.content.UnusedAssets(), ElementsAre("records/cake", "records/cream"));
}

}  // namespace
