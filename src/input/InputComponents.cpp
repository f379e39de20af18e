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

void RegisterInputComponents() {
    RegisterRecords<GamepadIconSet>();
    // clang-format off
    RegisterComponents<
        GamepadListSelector,
        InputEventListener,
        InputManager,
        NavigationNode,
        ONDpadMove,
        OnTouchEnable,
        RemapButton,
        ShowGamepadIcon,
        SimpleInputAction,
        TouchDetector,
        ViewportScroller
    >();
    // clang-format on
}
