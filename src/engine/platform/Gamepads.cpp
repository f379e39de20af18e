/*
 * All opened pads are kept in a list, but just one is current, and only its input reaches Devices.
 * A press or a strong push on another pad makes that one current, which is announced as a new
 * connection and starts with centred sticks. Unplugging the current pad hands over to the one
 * opened last of those left. Devices hears of a removal only when none remain.
 */
#include "engine/platform/Gamepads.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/devices/Devices.h"

namespace {

// Parts of an axis's travel. The gap between the first two keeps a half-pulled trigger from chattering.
constexpr float triggerDown = 0.5f;
constexpr float triggerUp = 0.35f;
constexpr float takeOver = 0.5f;  // at which another pad becomes the current one

constexpr std::string_view xbox = "Xbox pad";
constexpr std::string_view playStation = "DualShock pad";
constexpr std::string_view switchPad = "Switch pad";

constexpr std::pair<SDL_GameControllerType, std::string_view> familiesByType[] = {
    {SDL_CONTROLLER_TYPE_XBOX360, xbox},
    {SDL_CONTROLLER_TYPE_XBOXONE, xbox},
    {SDL_CONTROLLER_TYPE_PS3, playStation},
    {SDL_CONTROLLER_TYPE_PS4, playStation},
    {SDL_CONTROLLER_TYPE_PS5, playStation},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, switchPad},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT, switchPad},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT, switchPad},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, switchPad},
};

// Words must be in lower case, as FamilyName lowers the name before it looks for them. The first
// one found wins.
constexpr std::pair<std::string_view, std::string_view> familiesByWord[] = {
    {"xbox", xbox},
    {"x-box", xbox},
    {"x360", xbox},
    {"xinput", xbox},
    {"ps3", playStation},
    {"ps4", playStation},
    {"ps5", playStation},
    {"playstation", playStation},
    {"dualshock", playStation},
    {"dualsense", playStation},
    {"switch", switchPad},
    {"joy-con", switchPad},
};

// The triggers are not here because SDL reports them as axes; see PullTrigger.
constexpr std::pair<SDL_GameControllerButton, GamepadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

// No state is kept: a pull of 0.6 pushes down, 0.4 pushes nothing, and 0.3 pushes up. Further
// movement beyond either threshold pushes the same state again.
void PullTrigger(GamepadButton trigger, float pull) {
    if (pull >= triggerDown || pull <= triggerUp)
        Devices::Push(GamepadButtonChanged{trigger, pull >= triggerDown});
}

}  // namespace

Gamepads::Gamepads() {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // the south button is South on every pad
    // A failure is only logged, and the game runs on without pads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("gamepads will not work: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
    // Pads have to be closed while the subsystem still runs.
    for (SDL_GameController* pad : pads) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Translate(const SDL_Event& event) {
    switch (event.type) {
        // For an added pad SDL gives a device index, but for a removed one an instance id.
        case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: TranslateButton(event.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: TranslateAxis(event.caxis); break;
    }
}

void Gamepads::Add(int deviceIndex) {
    // A pad that is already open is left alone, so that it is listed once and its one open is
    // matched by one close.
    const bool alreadyOpen = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
    SDL_GameController* pad = alreadyOpen ? nullptr : SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    pads.push_back(pad);
    if (!current) MakeCurrent(pad);
}

void Gamepads::Remove(SDL_GameController* pad) {
    // A pad that was never opened here, null included, is not in the list and ends the matter.
    if (std::erase(pads, pad) == 0) return;
    // The switch comes before the close, so current never points at a closed pad.
    if (pad == current) MakeCurrent(pads.empty() ? nullptr : pads.back());
    SDL_GameControllerClose(pad);
}

// Does nothing when the pad is already current, so callers may call it on every press. Null stands
// for no pad at all.
void Gamepads::MakeCurrent(SDL_GameController* pad) {
    if (std::exchange(current, pad) == pad) return;
    // Otherwise the first axis event of the new pad would be joined with the old pad's value for
    // the other axis.
    sticks = {};
    if (!pad) return Devices::Push(GamepadRemoved{});
    // SDL may give null here, from which no string_view can be made.
    const char* ownName = SDL_GameControllerName(pad);
    Devices::Push(
        GamepadConnected{std::string(FamilyName(SDL_GameControllerGetType(pad), ownName ? ownName : ""))});
}

void Gamepads::TranslateButton(const SDL_ControllerButtonEvent& event) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which);
    const bool down = event.state == SDL_PRESSED;
    // Only a press takes over. A release on another pad is dropped by the next check.
    if (pad && down) MakeCurrent(pad);
    if (pad != current) return;
    for (const auto& [code, button] : buttons) {
        if (code == event.button) Devices::Push(GamepadButtonChanged{button, down});
    }
}

void Gamepads::TranslateAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which);
    // The axis runs from -32768 to 32767, so its lowest value would come out just below -1.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // Half travel is needed, so a stick that drifts a little does not take over: 16384 is enough,
    // 16383 is not.
    if (pad && std::abs(value) >= takeOver) MakeCurrent(pad);
    if (pad != current) return;
    // An event carries one axis, so the other comes from the stored stick. SDL's y grows downwards
    // and is negated: with the left stick at 0.5, 0, a y of -32767 gives 0.5, 1.
    auto& [left, right] = sticks;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return Devices::Push(StickMoved{Stick::Left, left = {value, left.y}});
        case SDL_CONTROLLER_AXIS_LEFTY:
            return Devices::Push(StickMoved{Stick::Left, left = {left.x, -value}});
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return Devices::Push(StickMoved{Stick::Right, right = {value, right.y}});
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return Devices::Push(StickMoved{Stick::Right, right = {right.x, -value}});
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PullTrigger(GamepadButton::LeftTrigger, value);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PullTrigger(GamepadButton::RightTrigger, value);
    }
}

// The type decides if it is a known one, and otherwise the words in the name do: a name with
// "XInput" in it gives "Xbox pad". The results are views of literals, so they outlive the lowered
// copy.
std::string_view FamilyName(SDL_GameControllerType type, std::string_view ownName) {
    for (const auto& [knownType, family] : familiesByType) {
        if (knownType == type) return family;
    }
    std::string lowerName(ownName);
    SDL_strlwr(lowerName.data());
    for (const auto& [word, family] : familiesByWord) {
        if (lowerName.find(word) != std::string::npos) return family;
    }
    return "Gamepad";
}
