#include "engine/content/Content.h"
#include "engine/devices/Devices.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "input/touch/Buttons.h"
#include "interface/SaveKeys.h"
#include "interface/settings/OptionsHandler.h"
#include "player/Player.h"
#include "playtest/Screens.h"

/// Each layout of the touch controls on a phone, in a boss fight with the charged shot owned and someone to
/// talk to, which is as much as they ever show.
void PhotographTouch(const Studio& studio) {
    const std::pair<int, std::string> layouts[] = {{0, "standard"}, {1, "split"}, {2, "floating_stick"}};
    for (const auto& [layout, name] : layouts) {
        Studio phone = studio;
        phone.options.machine.platform = PlatformKind::Mobile;
        PhotoShoot shoot(phone);
        Preferences::SetInt(SaveKeys::viralShot, 1);
        OptionsHandler& options = *OptionsHandler::instance;
        options.SwapLayout(layout - options.currentLayout);
        shoot.EnterQuietArena();
        Player& player = *Player::instance;
        player.untouchable = true;
        const Template& boss = *studio.content.Find<Template>("lamento");
        Instantiate(boss, player.Position() + Vec2{5, 4});
        shoot.RunSeconds(2);
        Buttons::ShowSpeakButton(true);
        if (options.useJoystick > 0) {
            Devices::Push(FingerChanged{1, Canvas::ToScreen({-560, -240}), true});
            shoot.RunSeconds(0.1f);
            Devices::Push(FingerChanged{1, Canvas::ToScreen({-620, -240}), true});
        }
        shoot.RunSeconds(0.1f);
        shoot.Take("touch_" + name);
    }
}
