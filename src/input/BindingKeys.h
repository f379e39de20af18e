#pragma once

#include <string>

#include "engine/base/Names.h"
#include "input/GameAction.h"

/// Where the controls assigned to an action are kept in `Preferences`, each as its number.
struct BindingKeys {
    explicit BindingKeys(GameAction action)
        : keyboard(std::string("bind_kb_").append(EnumName(action))),
          gamepad(std::string("bind_gp_").append(EnumName(action))),
          mouse(std::string("bind_mouse_").append(EnumName(action))) {}

    std::string keyboard;
    std::string gamepad;
    std::string mouse;
};
