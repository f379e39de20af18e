/*
 * Plugs virtual pads into SDL and checks what the game then sees through `Devices`. Input set on a
 * pad becomes an SDL event, which Frame passes to Gamepads before it runs the world, so a test has
 * to call Frame between a change and its check. Plug and Unplug do so themselves.
 */
#include "engine/devices/Devices.h"
#include "engine/platform/Gamepads.h"
#include "support/TestWorld.h"

namespace {

using testing::HasSubstr;

/// Virtual pads, which reach `Devices` by the same road as real ones.
class GamepadsTest : public testing::Test {
protected:
    // Without the first hint SDL drops pad input while no window of the program has focus. Both
    // hints must be set before Gamepads is built, which is why it is held in an optional.
    GamepadsTest() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        gamepads.emplace();
    }

    ~GamepadsTest() override {
        // Left to the members' own destruction, Gamepads would go only after SDL had shut down.
        gamepads.reset();
        SDL_Quit();
    }

    SDL_Joystick* Plug(const char* name) {
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                  .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                  .name = name};
        // Attaching gives a device index, which is what opening needs; the open pad is then the
        // handle for setting its buttons and axes.
        SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        Frame();
        return pad;
    }

    void Unplug(SDL_Joystick* pad) {
        // Device indices shift as pads come and go, so the pad is looked up by its instance ID,
        // which does not change.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(pad))
                SDL_JoystickDetachVirtual(i);
        }
        Frame();
    }

    void Frame() {
        for (SDL_Event event; SDL_PollEvent(&event);) gamepads->Translate(event);
        world.RunFrames();
    }

    TestWorld world;
    std::optional<Gamepads> gamepads;
};

TEST_F(GamepadsTest, ThePadUsedLastIsCurrentAsPadsComeAndGo) {
    SDL_Joystick* first = Plug("X360 Controller");
    SDL_Joystick* second = Plug("PS5 Controller");
    EXPECT_THAT(Devices::GamepadName(), HasSubstr("Xbox"));
    // Being plugged in does not count as being used, so the second pad has not taken over either.
    EXPECT_LT(Devices::GamepadLastUsed(), Devices::KeyboardLastUsed());

    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // SDL's vertical axis grows downwards, so its minimum is fully up and must arrive as +1. The
    // trigger is an axis too, yet it has to act as a button.
    SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frame();
    EXPECT_THAT(Devices::GamepadName(), HasSubstr("DualShock"));
    EXPECT_TRUE(Devices::Button(GamepadButton::West).pressed);
    EXPECT_TRUE(Devices::Button(GamepadButton::RightTrigger).pressed);
    EXPECT_EQ(Devices::Axis(RawAxis::Vertical), 1);

    // The button was never released; losing the pad has to let go of it, and the pad that remains
    // becomes current.
    Unplug(second);
    EXPECT_THAT(Devices::GamepadName(), HasSubstr("Xbox"));
    EXPECT_FALSE(Devices::Button(GamepadButton::West).held);
    Unplug(first);
    EXPECT_FALSE(Devices::HasGamepad());
}

TEST(GamepadFamily, TheNameSaysTheTrueFamily) {
    // A telling name decides when the type is unknown, the type decides when the name is vague,
    // and with neither the pad is just a gamepad.
    constexpr SDL_GameControllerType unknown = SDL_CONTROLLER_TYPE_UNKNOWN;
    EXPECT_EQ(FamilyName(unknown, "Xbox Wireless Controller"), "Xbox pad");
    EXPECT_EQ(FamilyName(SDL_CONTROLLER_TYPE_XBOXONE, "Wireless Controller"), "Xbox pad");
    EXPECT_EQ(FamilyName(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, "Wireless Controller"), "Switch pad");
    EXPECT_EQ(FamilyName(unknown, "Cheap Wireless Controller"), "Gamepad");
}

}  // namespace
