/*
 * Keeps the binding of each action and answers whether its control is pressed, held or released.
 * Bindings come from the preferences, into which missing defaults are first written. Each frame
 * chooses between the gamepad and the keyboard with mouse, then takes waiting rebinding requests,
 * then reduces the raw axes to at most one menu move. The Check methods and the icon lookups work
 * from that state, so between frames they all agree on the device in use.
 */
#include "input/InputManager.h"

#include <cctype>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "input/BindingKeys.h"

namespace {

using GamePadType::Gamepad;

/// The first word that a gamepad's name holds gives its family.
constexpr std::pair<std::string_view, Gamepad> familyWords[] = {
    {"xinput", Gamepad::Xbox},
    {"xbox", Gamepad::Xbox},
    {"dualshock", Gamepad::PlayStation},
    {"dual sense", Gamepad::PlayStation},
    {"wireless controller", Gamepad::PlayStation},
    {"switch", Gamepad::Switch},
    {"pro controller", Gamepad::Switch},
};

// The direction is a unit vector that picks the move's share out of the two axes. The arrow is the
// key whose push is left out when it is bound to an action.
struct AxisMove {
    GameAction action;
    Vec2 direction;
    Key arrow;
};

// When two moves tilt equally, the earlier row wins.
constexpr AxisMove axisMoves[] = {
    {GameAction::MoveLeft, {-1, 0}, Key::LeftArrow},
    {GameAction::MoveRight, {1, 0}, Key::RightArrow},
    {GameAction::MoveDown, {0, -1}, Key::DownArrow},
    {GameAction::MoveUp, {0, 1}, Key::UpArrow},
};

// Far apart, so that a trembling thumb makes one move.
constexpr float tiltToBeginMove = 0.6f;
// A tilt of 0.65 begins a move, which goes on at 0.4 and ends at 0.15; a tilt of 0.4 on its own
// begins nothing.
constexpr float tiltToEndMove = 0.2f;

// Only the text is lowered, so the word must already be in lower case. The letter is unsigned
// because std::tolower is undefined for negative values other than EOF.
bool HoldsWord(std::string_view text, std::string_view lowerCaseWord) {
    const auto matches = [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; };
    return !std::ranges::search(text, lowerCaseWord, matches).empty();
}

/// A number that is no control, as a damaged save may hold, reads as none.
template <class Control>
Control StoredControl(std::string_view key) {
    return EnumFromInt<Control>(Preferences::GetInt(key, -1)).value_or(Control::None);
}

// A stored None counts as present, so a control that a rebinding has cleared does not get its
// default back at the next load.
template <class Control>
void StoreIfMissing(std::string_view key, Control control) {
    if (!Preferences::Has(key)) Preferences::SetInt(key, static_cast<int>(control));
}

void StoreMissingDefaults(const InputManager::DefaultBinding& row) {
    const BindingKeys keys(row.action);
    StoreIfMissing(keys.keyboard, row.defaultKeyboard);
    StoreIfMissing(keys.gamepad, row.defaultGamepad);
    StoreIfMissing(keys.mouse, row.defaultMouse);
}

// Even a stored None is enough here, since only the presence of a key is asked for.
bool HasStoredControl(GameAction action) {
    const BindingKeys keys(action);
    return Preferences::Has(keys.keyboard) || Preferences::Has(keys.gamepad) || Preferences::Has(keys.mouse);
}

}  // namespace

void InputManager::DefaultBinding::Describe(Schema<DefaultBinding>& schema) {
    schema.Field("action", &DefaultBinding::action);
    schema.Field("defaultKeyboard", &DefaultBinding::defaultKeyboard);
    schema.Field("defaultGamepad", &DefaultBinding::defaultGamepad);
    schema.Field("defaultMouse", &DefaultBinding::defaultMouse);
}

void InputManager::Describe(Schema<InputManager>& schema) {
    schema.Field("iconSets", &InputManager::iconSets);
    schema.Field("defaultBindings", &InputManager::defaultBindings);
    schema.Method("ResetAllKeyboardAndMouseBindings", &InputManager::ResetAllKeyboardAndMouseBindings);
    schema.Method("ResetAllGamepadBindings", &InputManager::ResetAllGamepadBindings);
}

void InputManager::OnCreate() {
    // A second manager leaves before it loads anything, so the first one keeps its place and its
    // bindings.
    if (Instance) return Destroy(Object());
    Instance = this;
    InitializeBindings();
    // Chosen here as well as in each frame, so that questions asked before the first frame step
    // get the right device.
    ChooseDevice();
}

void InputManager::OnFrame() {
    ChooseDevice();
    TakeRebindingRequests();
    ReadAxes();
}

void InputManager::ChooseDevice() {
    // Equal times favour the gamepad, so one that is connected wins while neither device has been
    // used more recently.
    isUsingGamepad = Devices::HasGamepad() && Devices::GamepadLastUsed() >= Devices::KeyboardLastUsed();
}

/// One move at a time, so that a slanting push does not make two.
void InputManager::ReadAxes() {
    const Vec2 axes{Devices::Axis(RawAxis::Horizontal), Devices::Axis(RawAxis::Vertical)};
    // For axes of (-0.7, 0.3) this gives 0.7 for left, 0.3 for up, and negative values for right
    // and down.
    const auto tiltOf = [&](const AxisMove& move) {
        return IsBoundKeyHeld(move.arrow) ? 0 : Dot(axes, move.direction);
    };
    const auto goesOn = [&](const AxisMove& move) {
        return move.action == axisMove && tiltOf(move) > tiltToEndMove;
    };
    isAxisMoveNew = false;
    // The current move keeps its hold until it falls to the lower limit, even if another grows
    // stronger. After a push right to (0.7, 0.65), a swing to (0.1, 0.65) ends that move and
    // begins MoveUp in the same frame.
    if (std::ranges::any_of(axisMoves, goesOn)) return;

    const AxisMove& strongest = *std::ranges::max_element(axisMoves, {}, tiltOf);
    isAxisMoveNew = tiltOf(strongest) >= tiltToBeginMove;
    // With the axes at rest the strongest tilt is 0, which is too weak, so the move is cleared.
    axisMove = isAxisMoveNew ? std::optional(strongest.action) : std::nullopt;
}

/// An arrow key that has been given to an action means only that.
bool InputManager::IsBoundKeyHeld(Key key) const {
    const auto hasKey = [key](const auto& bound) { return bound.second.GetKeyboardKey() == key; };
    return Devices::Button(key).held && std::ranges::any_of(bindings, hasKey);
}

bool InputManager::CheckMenuKeyDown(GameAction action) const {
    // The axis move is new for one frame only, which makes it behave like the press of a button.
    return CheckKeyDown(action) || (isAxisMoveNew && axisMove == action);
}

bool InputManager::CheckMenuKeyHold(GameAction action) const {
    return CheckKeyHold(action) || axisMove == action;
}

void InputManager::InitializeBindings() {
    // This ends the life of every pointer that BindingOf has given out.
    bindings.clear();
    for (const DefaultBinding& row : defaultBindings) {
        // The defaults must be stored before the row is loaded, because LoadBinding takes the
        // assigned controls from the preferences alone.
        StoreMissingDefaults(row);
        LoadBinding(row);
    }
    // Actions that have no default row but do have saved controls are picked up here, with None
    // for their defaults.
    for (int number = 0; number < enumCount<GameAction>; ++number) {
        const auto action = static_cast<GameAction>(number);
        if (!BindingOf(action) && HasStoredControl(action)) LoadBinding({.action = action});
    }
    Preferences::Save();
}

void InputManager::LoadBinding(const DefaultBinding& row) {
    const BindingKeys keys(row.action);
    const ActionBinding binding{.defaultKeyboard = row.defaultKeyboard,
                                .defaultGamepad = row.defaultGamepad,
                                .assignedKeyboard = StoredControl<Key>(keys.keyboard),
                                .assignedGamepad = StoredControl<GamepadButton>(keys.gamepad),
                                .assignedMouse = StoredControl<MouseButton>(keys.mouse),
                                .defaultMouse = row.defaultMouse};
    // If two rows name the same action, the later one replaces the earlier and supplies the
    // default fields. The assigned controls still come from what the first row stored, as
    // StoreIfMissing does not overwrite it.
    std::erase_if(bindings, [&](const auto& earlier) { return earlier.first == row.action; });
    bindings.emplace_back(row.action, binding);
}

// The pointer leads into the vector, so it must not be kept across a load. Null means that the
// action has no binding.
const ActionBinding* InputManager::BindingOf(GameAction action) const {
    for (const auto& [bound, binding] : bindings) {
        if (bound == action) return &binding;
    }
    return nullptr;
}

ActionBinding* InputManager::BindingOf(GameAction action) {
    return const_cast<ActionBinding*>(std::as_const(*this).BindingOf(action));
}

ButtonState InputManager::StateOf(GameAction action) const {
    const ActionBinding* binding = BindingOf(action);
    if (!binding) return {};
    if (isUsingGamepad) return Devices::Button(binding->GetGamepadButton());
    // The variant holds either a key or a mouse button, and the visit picks the matching overload
    // of Devices::Button.
    return std::visit([](auto control) { return Devices::Button(control); }, binding->KeyOrMouseButton());
}

std::string_view InputManager::ShowIconText(GameAction action) const {
    const ActionBinding* binding = BindingOf(action);
    if (!binding) return {};
    if (isUsingGamepad) return EnumName(binding->GetKeyboardKey());
    return std::visit([](auto control) { return EnumName(control); }, binding->KeyOrMouseButton());
}

const Sprite* InputManager::ShowIcon(GameAction action) const {
    // The flag dates from the last frame step, so the second test catches a pad that has been
    // unplugged since.
    return isUsingGamepad && Devices::HasGamepad() ? GamepadIcon(action) : nullptr;
}

const Sprite* InputManager::GamepadIcon(GameAction action) const {
    const ActionBinding* binding = BindingOf(action);
    if (!binding || iconSets.empty()) return nullptr;
    auto set =
        std::ranges::find(iconSets, GetGamepadType(Devices::GamepadName()), &GamepadIconSet::gamepadType);
    // Without a pad there is no family to match, so the first set stands in. A connected pad whose
    // family has no set gets no picture.
    if (!Devices::HasGamepad()) set = iconSets.begin();
    return set != iconSets.end() ? (*set)->GetIcon(binding->GetGamepadButton()) : nullptr;
}

Gamepad InputManager::GetGamepadType(std::string_view deviceName) {
    // The order of the words matters: "Xbox Wireless Controller" also holds "wireless controller",
    // but meets "xbox" first.
    for (const auto& [word, family] : familyWords) {
        if (HoldsWord(deviceName, word)) return family;
    }
    return Gamepad::Unknown;
}
