/*
 * Builds small canvases from YAML and checks where their boxes end up, both alone and when a
 * layout arranges them. A test changes a box, a layout, the text or the window, runs frames where
 * the change needs them, and compares world edges with numbers worked out by hand. The long test
 * near the end instead compares the edges that a change leaves with those of a full layout. The
 * window size is state outside the world, so a test that alters it must run a frame before it
 * reads the edges.
 */
#include "engine/platform/PlatformSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/OnCanvas.h"

namespace {

/// Left, bottom, right and top, in world positions.
using Edges = std::array<float, 4>;

// Area is relative to the object, so the pose is needed to bring it into world positions. The
// object must have a Box, as the pointer is used unchecked.
Edges EdgesOf(const SceneObject& object) {
    const Rect bounds = BoundsOf(object.Get<Box>()->Area(), object.WorldPose());
    return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

TEST(Box, AnchorsFollowTheShapeOfTheWindow) {
    TestWorld world(OnCanvas(R"(
folder:
  children:
    corner: {Box: {anchor: top_right, offset: [-10, -20], size: [100, 50]}}
hidden:
  active: false
  Box: {anchor: stretch_bottom, margin: [30, 0, 10, 0], size: [0, 80]}
  children:
    icon: {Box: {anchor: left, pivot: centre}, Image: {sprite: panel}})"));
    // The canvas is 1920 by 1080 units around the origin, so its top right is (960, 540). The
    // offset puts the right edge at 960 - 10 = 950 and the top at 540 - 20 = 520, and the size
    // gives the other two. The folder has no Box, so the corner is anchored to the canvas itself.
    EXPECT_EQ(EdgesOf(world.Object("corner")), (Edges{850, 470, 950, 520}));
    // An inactive box has its edges too: -960 + 30 on the left, 960 - 10 on the right, and 80 up
    // from the bottom at -540.
    EXPECT_EQ(EdgesOf(world.Object("hidden")), (Edges{-930, -540, 950, -460}));

    // At 4:3 the canvas keeps its height of 1080 and becomes 1440 wide, so its right edge moves
    // from 960 to 720 and the corner's from 950 to 710.
    PlatformSystem::Current().size = {1024, 768};
    world.RunFrames();
    EXPECT_EQ(EdgesOf(world.Object("corner")), (Edges{610, 470, 710, 520}));
    // The icon follows its inactive parent, whose left edge is now -720 + 30 = -690 and whose
    // middle height is -500. Centred there, the sprite's 64 by 64 gives -722 to -658 and -532 to
    // -468.
    EXPECT_EQ(EdgesOf(world.Object("icon")), (Edges{-722, -532, -658, -468}));
}

TEST(Box, PositionAndOffsetFollowEachOther) {
    TestWorld world(OnCanvas("card: {Box: {anchor: left, offset: [60, 0], size: [10, 10]}}"));
    SceneObject& card = world.Object("card");
    Box& box = *card.Get<Box>();

    card.SetLocalPosition({0, 0});
    // The left anchor lies at x = -960, so position 0 is an offset of 960. The offset must take up
    // the move, or the next layout would put the card back at 60.
    EXPECT_EQ(box.Offset(), (Vec2{960, 0}));
    world.RunFrames(2);
    EXPECT_EQ(card.Position(), (Vec2{0, 0}));

    // The position follows at once, before a frame runs: -960 + 5 = -955. In the narrower window
    // it is -720 + 5 = -715, because the offset is what is kept and the position is derived from
    // it.
    box.SetOffset({5, 6});
    EXPECT_EQ(card.Position(), (Vec2{-955, 6}));
    PlatformSystem::Current().size = {1024, 768};
    world.RunFrames();
    EXPECT_EQ(card.Position(), (Vec2{-715, 6}));
}

TEST(Box, CopiesAndReusedObjectsKeepTheirOffsets) {
    TestWorld world(OnCanvas(R"(
first: {Box: {anchor: top_left, size: [100, 100]}, children: {cell: {extends: cell}}}
second: {Box: {size: [200, 200]}})") +
                    "templates: {cell: {Box: {anchor: left, offset: [7, 0]}}}");
    // The second box is 200 wide around its middle, so its left edge is at -100 and the copy sits
    // at -100 + 7 = -93. A copy that kept its position from the first box, whose left edge is its
    // pivot, would be at 7.
    EXPECT_EQ(Instantiate(world.Object("cell"), &world.Object("second")).Position(), (Vec2{-93, 0}));

    // An object that is switched off, restored and switched on again must come out where a new
    // copy does.
    SceneObject& reused = Instantiate(world.Find<Template>("cell"), &world.Object("second"));
    reused.SetActive(false);
    reused.RestoreAuthored();
    reused.SetActive(true);
    EXPECT_EQ(reused.Position(), (Vec2{-93, 0}));
}

TEST(Layout, ARowFitsItsActiveChildrenAsSoonAsTheyAppear) {
    TestWorld world(OnCanvas(R"(
row:
  Box: {pivot: top_left}
  Layout: {spacing: 10, padding: [4, 2], align: bottom}
  children:
    a: {Box: {size: [100, 40]}}
    b: {active: false, Box: {size: [30, 20]}}
    c: {Box: {anchor: stretch_down, size: [50, 0]}})"));
    // The width is 4 + 100 + 10 + 50 + 4 = 168 and the height 40 + 2 + 2 = 44. The inactive b
    // takes neither room nor spacing. No frame is run in this test, so the layout has to be up to
    // date whenever edges are read.
    EXPECT_EQ(EdgesOf(world.Object("row")), (Edges{0, -44, 168, 0}));
    // Stretched down, c gets the 40 units between the paddings although its own height is 0.
    EXPECT_EQ(EdgesOf(world.Object("c")), (Edges{114, -42, 164, -2}));

    world.Object("b").SetActive(true);
    EXPECT_EQ(EdgesOf(world.Object("b")), (Edges{114, -42, 144, -22}));
    // The copy comes last in the row, after a, b and c: 4 + 100 + 10 + 30 + 10 + 50 + 10 = 214.
    EXPECT_EQ(EdgesOf(Instantiate(world.Object("b"), &world.Object("row"))), (Edges{214, -42, 244, -22}));
}

TEST(Layout, AColumnGrowsWithTheTextThatWrapsInIt) {
    TestWorld world(OnCanvas(R"(
column:
  Box: {pivot: top_left, size: [140, 0]}
  Layout: {flow: Column, padding: 10, align: top_left}
  children:
    words: {Box: {anchor: stretch_across}, Label: {text: one}}
    below: {Box: {size: [20, 20]}})"));
    // One line of text is 48 high, so the next box starts at -10 - 48 = -58.
    EXPECT_EQ(EdgesOf(world.Object("below")), (Edges{10, -78, 30, -58}));
    // The padding leaves 120 units, and seven letters of 24 need 168, so the text wraps. Two lines
    // take 48 + 52 = 100, which moves the box below to -110 and the column's bottom to -140.
    world.Get<Label>("words").text = "one two";
    world.RunFrames();
    EXPECT_EQ(EdgesOf(world.Object("below")), (Edges{10, -130, 30, -110}));
    EXPECT_EQ(EdgesOf(world.Object("column")), (Edges{0, -140, 140, 0}));
}

TEST(Layout, AGridHasAsManyColumnsAsFit) {
    TestWorld world(OnCanvas(R"(
grid:
  Box: {pivot: top_left, size: [110, 0]}
  Layout: {flow: Grid, spacing: [10, 5], align: top_left}
  children: {a: {Box: {size: [50, 50]}}, b: {Box: {size: [20, 20]}}, c: {Box: {size: [50, 50]}}})"));
    // Two cells of 50 and a gap of 10 fill the width of 110 exactly, so a third would not fit. The
    // smaller b sits at the top left of its cell, which starts at 60.
    EXPECT_EQ(EdgesOf(world.Object("b")), (Edges{60, -20, 80, 0}));
    // The second row starts below a cell of 50 and a gap of 5.
    EXPECT_EQ(EdgesOf(world.Object("c")), (Edges{0, -105, 50, -55}));
    EXPECT_EQ(EdgesOf(world.Object("grid")), (Edges{0, -105, 110, 0}));
}

/// As an animation does, by the field's description.
template <class T>
void SetField(Component& component, std::string_view name, T value) {
    // Writing through the description goes around setters such as SetOffset, so the component has
    // to notice the new value by itself. T must be exactly the field's type, because the cast
    // below checks nothing.
    const auto& fields = component.Type().info->fields;
    const auto field = std::ranges::find(fields, name, &FieldInfo::name);
    // A failed assertion leaves only this function, not the test that calls it.
    ASSERT_NE(field, fields.end());
    *static_cast<T*>(field->In(WholeObject(component))) = value;
}

/// The edges of each box that shows, by its name, as the frames have left them.
std::map<std::string, Edges> ShownEdges(const SceneObject& object) {
    std::map<std::string, Edges> edges;
    // The instance number is in the key because two objects may share a name, and a map would keep
    // just one of them.
    if (object.Get<Box>())
        edges[fmt::format("{} {}", object.name, object.InstanceNumber())] = EdgesOf(object);
    // Objects without a Box are walked through as well, since boxes can lie below them. An
    // inactive child hides its whole branch.
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) edges.merge(ShownEdges(*child));
    }
    return edges;
}

/// The same, once a change of the window's shape has made the canvas lay out every box afresh.
std::map<std::string, Edges> FreshEdges(TestWorld& world) {
    PlatformSystem::Current().size = {1024, 768};
    world.RunFrames();
    // The window returns to its first shape, so that the edges can be compared with those read
    // before and the next change starts from the same canvas.
    PlatformSystem::Current().size = {1920, 1080};
    world.RunFrames();
    return ShownEdges(world.Object("canvas"));
}

// Boxes are only laid out again when something that they depend on changes, so each change below must reach
// every box that it moves, and leave them where a layout of everything would put them.
TEST(Box, EveryChangeReachesTheBoxesThatItMoves) {
    TestWorld world(OnCanvas(R"(
panel:
  Box: {anchor: top_left, pivot: top_left}
  Layout: {flow: Column, spacing: 8, align: top_left}
  children:
    row:
      Box: {}
      Layout: {spacing: 10, align: bottom}
      children:
        word: {Box: {}, Label: {text: a, wrap: false}}
        icon: {Box: {}, Image: {sprite: panel, fit: Natural}}
        square: {Box: {size: [40, 40]}}
    caption: {Box: {size: [300, 0]}, Label: {text: one}}
    folder:
      children:
        corner: {Box: {anchor: bottom_right, size: [10, 10]}}
other:
  Box: {anchor: top_right, pivot: top_right}
  Layout: {flow: Column})"));
    SceneObject& row = world.Object("row");
    Box& square = world.Get<Box>("square");
    Label& word = world.Get<Label>("word");
    const auto hide = [&](std::string_view name) { world.Object(name).SetActive(false); };
    const auto show = [&](std::string_view name) { world.Object(name).SetActive(true); };
    // The changes run in this order on one world and build on each other: the square is hidden and
    // then shown, the icon has to move to the other panel before that panel's layout is switched
    // off, and the references to the word and the square are not used after their objects or
    // components are destroyed.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a longer text", [&] { word.text = "a longer word"; }},
        {"a text that wraps", [&] { world.Get<Label>("caption").text = "one two three four five six"; }},
        {"a size",
         [&] {
             square.size = {60, 80};
         }},
        {"a larger sprite", [&] { world.Get<Image>("icon").scale = 2; }},
        {"a box hidden", [&] { hide("square"); }},
        {"a box shown", [&] { show("square"); }},
        {"a text drawn larger", [&] { word.scale = 2; }},
        {"a padding",
         [&] {
             world.Get<Layout>("panel").padding = {{6, 6}, {6, 6}};
         }},
        {"a child added", [&] { Instantiate(world.Object("square"), &row); }},
        {"a child removed", [&] { Destroy(world.Object("word")); }},
        {"a child moved elsewhere", [&] { world.Object("icon").SetParent(&world.Object("other")); }},
        {"a box moved to a parent that does not arrange it",
         [&] { world.Object("corner").SetParent(&square.Object(), SceneObject::Keep::Local); }},
        {"the spacing",
         [&] {
             row.Get<Layout>()->spacing = {30, 0};
         }},
        {"an offset, as a clip sets it",
         [&] {
             SetField(square, "offset", Vec2{4, -8});
         }},
        {"a move by position",
         [&] {
             square.Object().SetLocalPosition({0, 0});
         }},
        {"an anchor", [&] { world.Get<Box>("panel").anchor = Anchor(); }},
        {"changes while hidden",
         [&] {
             hide("row");
             square.size = {20, 20};
             show("row");
         }},
        {"changes under a hidden parent",
         [&] {
             hide("panel");
             world.Get<Label>("caption").text = "one two three four";
             show("panel");
         }},
        {"a box shown in a parent that changed while it was hidden",
         [&] {
             hide("folder");
             world.RunFrames();
             world.Get<Label>("caption").text = "one";
             world.RunFrames();
             show("folder");
         }},
        {"a layout switched off", [&] { world.Get<Layout>("other").SetEnabled(false); }},
        {"a layout removed", [&] { Destroy(*row.Get<Layout>()); }},
        {"a graphic removed", [&] { Destroy(world.Get<Label>("caption")); }},
        {"a graphic swapped for another",
         [&] {
             Destroy(world.Get<Image>("icon"));
             world.Object("icon").Add<Label>().text = "an icon no more";
         }},
        {"a box taken off a child that is arranged", [&] { Destroy(square); }},
    };
    for (const auto& [what, change] : changes) {
        const auto before = ShownEdges(world.Object("canvas"));
        change();
        // The edges are read before FreshEdges runs, because its full layout would cover up a box
        // that the change had failed to reach.
        world.RunFrames(2);
        const auto after = ShownEdges(world.Object("canvas"));
        EXPECT_NE(after, before) << what << " moves nothing, so it proves nothing";
        EXPECT_EQ(after, FreshEdges(world)) << what;
    }
}

TEST(Box, MistakesInContentAreReported) {
    using testing::ElementsAre, testing::HasSubstr;
    EXPECT_THAT(ContentErrors(OnCanvas("a: {Label: {}}")), ElementsAre(HasSubstr("needs a Box")));
    EXPECT_THAT(ContentErrors(OnCanvas("a: {Box: {anchor: top_lfet}}")), ElementsAre(HasSubstr("top_left")));
}

}  // namespace
