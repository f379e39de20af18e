/*
 * Each SDL event is turned into device events of the engine's own and pushed to Devices; what is
 * not handled here goes on to the gamepads. Keys are looked up in a table of runs, first by
 * printed symbol and then by place. Mouse and finger positions both end up in pixels counted from
 * the bottom left, which relies on the sizes last given to SetWindowSize.
 */
#include "engine/platform/EventTranslator.h"

#include "engine/devices/Devices.h"

namespace {

/// `count` keys that follow each other both here and in SDL.
struct KeyRun {
    SDL_Keycode code;
    Key key;
    int count = 1;
};

// clang-format off
constexpr KeyRun keyRuns[] = {
    {SDLK_a, Key::A, 26}, {SDLK_0, Key::Digit0, 10}, {SDLK_F1, Key::F1, 12}, {SDLK_KP_1, Key::Num1, 9},
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter}, {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_LEFT, Key::LeftArrow}, {SDLK_RIGHT, Key::RightArrow}, {SDLK_UP, Key::UpArrow}, {SDLK_DOWN, Key::DownArrow},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl}, {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
    {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_BACKQUOTE, Key::Backquote}, {SDLK_MINUS, Key::Minus}, {SDLK_EQUALS, Key::Equals},
    {SDLK_LEFTBRACKET, Key::LeftBracket}, {SDLK_RIGHTBRACKET, Key::RightBracket}, {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_QUOTE, Key::Quote}, {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::FullStop}, {SDLK_SLASH, Key::Slash},
    {SDLK_KP_0, Key::Num0}, {SDLK_KP_ENTER, Key::NumEnter}, {SDLK_KP_PLUS, Key::NumPlus},
    {SDLK_KP_MINUS, Key::NumMinus}, {SDLK_KP_MULTIPLY, Key::NumTimes}, {SDLK_KP_DIVIDE, Key::NumDivide},
    {SDLK_KP_PERIOD, Key::NumPoint},
};
// clang-format on

Key KeyOfCode(SDL_Keycode code) {
    for (const KeyRun& run : keyRuns) {
        // SDLK_c lies 2 after SDLK_a, within that run of 26, and so gives the key 2 after Key::A.
        // A code below the run gives a negative offset.
        const int offset = code - run.code;
        if (offset >= 0 && offset < run.count) return static_cast<Key>(static_cast<int>(run.key) + offset);
    }
    return Key::None;
}

/// A key goes by what is printed on it, so that prompts are true. One of another alphabet goes by its place.
Key KeyOf(const SDL_Keysym& symbol) {
    // On a Cyrillic layout the symbol matches no run, but the scancode in the place of A is named
    // "A", which leads back to SDLK_a. If that fails too, the result is Key::None.
    const Key printed = KeyOfCode(symbol.sym);
    return printed != Key::None ? printed
                                : KeyOfCode(SDL_GetKeyFromName(SDL_GetScancodeName(symbol.scancode)));
}

MouseButton MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

}  // namespace

EventTranslator::EventTranslator() {
    // A finger and the mouse are separate pointers: neither is to pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Needed again whenever the window's size changes. MoveMouse divides by the points, so neither
// side of them may be zero.
void EventTranslator::SetWindowSize(Resolution inPoints, Resolution inPixels) {
    points = inPoints.ToVec2();
    pixels = inPixels.ToVec2();
}

void EventTranslator::Translate(const SDL_Event& event) {
    // Losing the foreground is passed on as FocusLost alone; the gamepads do not see the event.
    if (LeavesForeground(event)) return Devices::Push(FocusLost{});
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the press of a held key; only the first one counts.
            if (!event.key.repeat)
                Devices::Push(KeyChanged{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN});
            break;
        case SDL_MOUSEMOTION: MoveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(event.button); break;
        case SDL_MOUSEWHEEL: Devices::Push(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(event.tfinger); break;
        case SDL_WINDOWEVENT:
            // No motion follows once the mouse is outside, so its last position would otherwise
            // stand.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Devices::Push(MouseMoved{offScreen});
            break;
        default: gamepads.Translate(event);
    }
}

void EventTranslator::MoveMouse(int x, int y) const {
    // SDL counts y downwards from the top, so it is flipped. With 800 by 600 points and 1600 by
    // 1200 pixels, the mouse at 10, 20 has its middle at 10.5, 579.5 and lands on pixel position
    // 21, 1159.
    const Vec2 middleOfPoint{static_cast<float>(x) + 0.5f, points.y - static_cast<float>(y) - 0.5f};
    Devices::Push(MouseMoved{middleOfPoint * Vec2{pixels.x / points.x, pixels.y / points.y}});
}

void EventTranslator::TranslateMouseButton(const SDL_MouseButtonEvent& event) const {
    // The position goes first, so that the button changes where the event says it did.
    MoveMouse(event.x, event.y);
    Devices::Push(MouseButtonChanged{MouseButtonOf(event.button), event.type == SDL_MOUSEBUTTONDOWN});
}

void EventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event) const {
    // SDL gives fingers as parts of the window, from 0 to 1, so pixels alone are needed: 0.25,
    // 0.25 on 1600 by 1200 becomes 400, 900.
    Devices::Push(
        FingerChanged{event.fingerId, Vec2{event.x, 1 - event.y} * pixels, event.type != SDL_FINGERUP});
}

bool LeavesForeground(const SDL_Event& event) {
    // The window part of the event union may be read only once the type is known to be
    // SDL_WINDOWEVENT.
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}
