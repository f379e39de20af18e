/*
 * Walks through the options menu page by page within one PhotoShoot and photographs each. The menu
 * is switched on directly, and its pages are opened by invoking the callbacks of their tabs, so no
 * pointer position is involved. The last picture follows a gamepad being connected and used.
 */
#include "engine/devices/Devices.h"
#include "engine/scene/Scene.h"
#include "input/TouchDetector.h"
#include "interface/settings/OptionsHandler.h"
#include "playtest/Screens.h"

namespace {

// Looks through the scene's roots only, not their children, and compares the exact name. It throws
// when there is none, so callers need no null check.
SceneObject& OptionsMenu() {
    for (SceneObject* root : SceneRoots()) {
        if (root->name == "options_menu") return *root;
    }
    throw std::runtime_error("the scene has no options_menu");
}

/// Opens a page by its tab, as a player would.
void OpenPage(PhotoShoot& shoot, std::string_view tab) {
    // Runs what a finished touch would run; the wait afterwards gives the page time to show.
    OptionsMenu().Find(tab)->Get<TouchDetector>()->endCallback.Invoke();
    shoot.RunSeconds(0.2f);
}

}  // namespace

void PhotographOptions(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.Wake();
    OptionsMenu().SetActive(true);
    shoot.RunSeconds(0.6f);
    shoot.Take("options_sound");
    OpenPage(shoot, "display_tab");
    shoot.Take("options_display");
    OpenPage(shoot, "touch_tab");
    OptionsHandler::instance->SwapLayout(1);
    shoot.Take("options_touch");
    OpenPage(shoot, "keys_tab");
    shoot.Take("options_keys");
    OptionsMenu().Find("key_jump")->Get<TouchDetector>()->endCallback.Invoke();
    shoot.RunSeconds(0.1f);
    shoot.Take("options_keys_waiting");
    shoot.RunSeconds(11);
    OpenPage(shoot, "pad_tab");
    shoot.Take("options_pad");
    // The pad is announced first and then pressed, so that the game has a connected device before
    // input comes from it.
    Devices::Push(GamepadConnected{"DualShock pad"});
    shoot.Tap(GamepadButton::DpadDown);
    shoot.RunSeconds(0.3f);
    shoot.Take("options_pad_in_hand");
}
