/*
 * Registers the gamepad icon set as a record type and the input components, touch controls among
 * them, as component types. One call to the function covers the whole list, and a type can be
 * listed only if its header is included here.
 */
#include "input/InputComponents.h"

#include "engine/scene/Register.h"
#include "input/GamepadListSelector.h"
#include "input/InputListeners.h"
#include "input/InputManager.h"
#include "input/MenuHelpers.h"
#include "input/NavigationNode.h"
#include "input/RemapButton.h"
#include "input/ShowGamepadIcon.h"
#include "input/TouchDetector.h"
#include "input/touch/Buttons.h"
#include "input/touch/OnScreenJoystick.h"
#include "input/touch/RayCastButtons.h"
#include "input/touch/TouchPlacement.h"
#include "input/touch/UIButton.h"
#include "input/touch/UIButtonTransparency.h"

void RegisterInputComponents() {
    // InputManager points to these records in iconSets, and finds the one to use by its
    // gamepadType.
    RegisterRecords<GamepadIconSet>();
    // clang-format off
    RegisterComponents<
        ButtonOffsetShower,
        ButtonShowPlatform,
        Buttons,
        GamepadListSelector,
        InputEventListener,
        InputManager,
        NavigationNode,
        ONDpadMove,
        OnScreenJoystick,
        OnTouchEnable,
        RemapButton,
        RayCastButtons,
        ShowGamepadIcon,
        SimpleInputAction,
        TouchDetector,
        TouchLayoutShower,
        UIButton,
        UIButtonTransparency,
        ViewportScroller
    >();
    // clang-format on
}
