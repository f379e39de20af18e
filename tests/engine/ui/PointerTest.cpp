/*
 * Sends mouse and finger events to small canvases and checks which objects hear of them, and in
 * what order. Probes append what they get to one shared string, and After pushes events, runs a
 * frame, then returns that string and empties it. Open has to come before After, since the world
 * does not exist until then. The later tests watch a ScrollView's offset and progress instead.
 */
#include "engine/devices/Devices.h"
#include "engine/scene/Register.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OnCanvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"

namespace {

// Shared by the probes of every world, and emptied by After alone. Whatever is heard between two
// calls therefore shows up in the second one's result.
std::string heard;

/// Notes every pointer event that its object gets.
class PointerProbe final : public Component, public PointerListener {
    void Note(std::string_view event) { heard += fmt::format("{}:{} ", Object().name, event); }

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
};

// The probe of a is on the parent and the image on its child, so a hears events only if they pass
// up from the graphic that was hit.
constexpr std::string_view twoButtons = R"(
a:
  Box: {offset: [-300, 0]}
  PointerProbe: {}
  children: {face: {Box: {size: [100, 100]}, Image: {}}}
b: {Box: {offset: [300, 0], size: [100, 100]}, Image: {}, PointerProbe: {}})";

// The strip is 900 wide in a view of 300, which leaves 600 units to scroll across and none down.
constexpr std::string_view list = R"(
view:
  Box: {size: [300, 100], crops: true}
  ScrollView: {content: strip}
  children:
    strip:
      Box: {anchor: left, size: [900, 100]}
      children: {tile: {Box: {anchor: left, size: [300, 100]}, Image: {}, PointerProbe: {}}})";

constexpr Vec2 overA{-300, 0};
constexpr Vec2 overB{300, 0};
constexpr MouseButtonChanged mouseDown{MouseButton::Left, true};
constexpr MouseButtonChanged mouseUp{MouseButton::Left, false};

// A finger that is already down and is sent again as down has moved, so this serves for presses
// and drags alike.
FingerChanged Finger(int64_t finger, Vec2 position, bool down = true) {
    return {finger, Canvas::ToScreen(position), down};
}

MouseMoved MouseTo(Vec2 position) {
    return {Canvas::ToScreen(position)};
}

class Pointers : public testing::Test {
protected:
    // The scenes name PointerProbe in their YAML, so it must be registered before the first of
    // them is opened.
    Pointers() { RegisterComponents<PointerProbe>(); }

    // Emplacing destroys an earlier world, so references into that one end here.
    TestWorld& Open(std::string_view children) { return world.emplace(OnCanvas(children)); }

    /// What is heard in a frame with these events.
    std::string After(std::initializer_list<DeviceEvent> events) {
        for (const DeviceEvent& event : events) Devices::Push(event);
        world->RunFrames();
        return std::exchange(heard, {});
    }

    std::optional<TestWorld> world;
};

TEST_F(Pointers, EachFingerIsAPointerOfItsOwn) {
    Open(twoButtons);
    EXPECT_EQ(After({Finger(1, overA), Finger(2, overB)}), "a:enter a:down b:enter b:down ");
    EXPECT_EQ(After({Finger(2, overB, false)}), "b:click b:up b:exit ");
    EXPECT_EQ(After({Finger(1, overB)}), "a:exit b:enter ");
    // The release goes to a, where the press began, and b gets no click because it was never
    // pressed.
    EXPECT_EQ(After({Finger(1, overB, false)}), "a:up b:exit ");

    EXPECT_EQ(After({Finger(1, overA)}), "a:enter a:down ");
    // Losing the focus ends the press without a click, although the finger is still on the button.
    EXPECT_EQ(After({FocusLost{}}), "a:up a:exit ");
}

TEST_F(Pointers, AnObjectThatWasHiddenStartsAfresh) {
    SceneObject& button = Open(twoButtons).Object("a");
    EXPECT_EQ(After({MouseTo(overA), mouseDown}), "a:enter a:down ");
    button.SetActive(false);
    button.SetActive(true);
    // Hidden and shown between two frames, the button has lost its press: the release brings
    // neither click nor up, and the pointer enters anew.
    EXPECT_EQ(After({mouseUp}), "a:enter ");

    EXPECT_EQ(After({mouseDown}), "a:down ");
    EXPECT_EQ(After({mouseUp}), "a:click a:up ");
    EXPECT_EQ(After({mouseDown}), "a:down ");
    Destroy(button);
    world->RunFrames();
    // This would also hold anything heard while the button was destroyed and in the frame after
    // it, so that passed in silence.
    EXPECT_EQ(After({MouseTo(overB), mouseUp}), "b:enter ");
}

TEST_F(Pointers, TheTopmostCatcherWins) {
    // The point tested is (20, 20). A box of 99 reaches 49.5 from the middle and covers it, while
    // the cropping box of 9 reaches only 4.5 and cuts its child off there. A clear image still
    // catches; a label does not.
    const std::pair<std::string_view, std::string_view> covers[] = {
        {"Box: {size: [99, 99]}, Image: {color: clear}", "cover"},
        {"Box: {size: [99, 99]}, Image: {catchesPointers: false}", "base"},
        {"Box: {size: [99, 99]}, Image: {enabled: false}", "base"},
        {"Box: {size: [99, 99]}, Image: {}, scale: [0, 0]", "base"},
        {"Box: {size: [99, 99]}, Label: {text: words}", "base"},
        {"FadeGroup: {catchesPointers: false}, children: {part: {Box: {anchor: stretch}, Image: {}}}",
         "base"},
        {"Box: {size: [9, 9], crops: true}, children: {part: {Box: {size: [99, 99]}, Image: {}}}", "base"},
        {"Canvas: {sortingOrder: -1}, children: {part: {Box: {anchor: stretch}, Image: {}}}", "base"},
        {"Canvas: {sortingOrder: 1}, children: {part: {Box: {anchor: stretch}, Image: {}}}", "part"},
    };
    for (const auto& [cover, catcher] : covers) {
        // Doubled braces come out as single ones, so the last three pairs wrap the cover in braces
        // of its own.
        Open(fmt::format("base: {{Box: {{anchor: stretch}}, Image: {{}}}}\ncover: {{{}}}", cover));
        EXPECT_EQ(CatcherAt({20, 20}), &world->Object(catcher)) << cover;
    }
}

TEST_F(Pointers, AListScrollsByItsButtonsWithoutClickingThem) {
    ScrollView& view = Open(list).Get<ScrollView>("view");
    After({Finger(1, {120, 0})});
    After({Finger(1, {-30, 30})});
    // The finger is still over the tile, which now spans -300 to 0, so only the drag can have
    // prevented the click.
    EXPECT_EQ(After({Finger(1, {-30, 30}, false)}), "tile:up tile:exit ");
    // The drag of 150 to the left moves the strip from the view's left edge at -150 to -300, and
    // 150 of 600 is a progress of 0.25. The 30 upwards has no effect, as the strip is no taller
    // than the view.
    EXPECT_EQ(world->Object("strip").Position(), (Vec2{-300, 0}));
    EXPECT_FLOAT_EQ(view.Progress().x, 0.25f);

    // One notch scrolls 120 units, or 0.2 of the way. The mouse is over the view but right of the
    // tile, so the wheel works where no graphic lies.
    After({MouseTo({90, 0}), WheelTurned{{0, -1}}});
    EXPECT_FLOAT_EQ(view.Progress().x, 0.45f);
    // Far more than is left, so the strip stops at its end.
    After({WheelTurned{{0, -50}}});
    EXPECT_EQ(view.content->Offset(), (Vec2{-600, 0}));
}

TEST_F(Pointers, ContentThatComesToFitReturnsIntoViewAndStaysPut) {
    ScrollView& view = Open(list).Get<ScrollView>("view");
    view.SetProgress({2, 1});
    EXPECT_EQ(view.content->Offset(), (Vec2{-600, 0}));

    // Content and view are now equally wide, so there is nothing to scroll and progress has no
    // distance to be measured against. It has to read as zero, whatever is set.
    view.content->size.x = 300;
    world->RunFrames(2);
    view.SetProgress({0.5f, 0.5f});
    EXPECT_EQ(view.Progress(), Vec2{});
    EXPECT_EQ(view.content->Offset(), Vec2{});
}

}  // namespace
