#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/content/Content.h"
#include "engine/devices/Devices.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "input/touch/Buttons.h"
#include "interface/SaveKeys.h"
#include "interface/settings/OptionsHandler.h"
#include "items/drops/DropChestBehaviour.h"
#include "items/drops/DropItemPickup.h"
#include "player/Player.h"
#include "playtest/Screens.h"
#include "weapons/gun/Weapon.h"

namespace {

/// A chest at the player's feet with a gun other than the one held, so that the pick-up button shows.
void OfferGun(Vec2 position) {
    const auto& guns = DropItemPickup::instance->weapons;
    const auto other =
        std::ranges::find_if(guns, [](const WeaponSO* gun) { return gun != Weapon::instance->weapon; });
    if (other == guns.end()) return;
    DropChestBehaviour& chest =
        *SpawnPooled(*Spawnables::instance->boxDrop, position).Get<DropChestBehaviour>();
    chest.isWeap = true;
    chest.myWeapon = *other;
}

}  // namespace

/// Each layout of the touch controls on a phone, in a boss fight with the charged shot owned, someone to talk
/// to and a gun in reach, which is as much as they ever show.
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
        OfferGun(player.Position());
        if (options.useJoystick > 0) {
            Devices::Push(FingerChanged{1, Canvas::ToScreen({-560, -240}), true});
            shoot.RunSeconds(0.1f);
            Devices::Push(FingerChanged{1, Canvas::ToScreen({-620, -240}), true});
        }
        shoot.RunSeconds(0.1f);
        shoot.Take("touch_" + name);
    }
}
