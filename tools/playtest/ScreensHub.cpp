#include "player/Player.h"
#include "playtest/Screens.h"

namespace {

struct Viewpoint {
    const char* name;
    Vec2 place;
};

constexpr Viewpoint viewpoints[] = {
    {"hub_pit", {-19, -3.4f}},
    {"hub_ledges", {9, 2.1f}},
    {"hub_gate", {20, -2.4f}},
};

}  // namespace

void PhotographHub(const Studio& studio) {
    PhotoShoot shoot(studio);
    shoot.AwaitWakeMenu();
    shoot.Take("hub_coffin");
    shoot.Tap(Key::Space);
    shoot.RunSeconds(2.15f);
    shoot.Take("hub_rising");

    shoot.RunSeconds(0.6f);
    shoot.Tilt({1, 0});
    shoot.RunSeconds(0.7f);
    shoot.Tap(GamepadButton::South);
    shoot.RunSeconds(0.25f);
    shoot.Tap(GamepadButton::South);
    shoot.RunSeconds(0.1f);
    shoot.Take("hub_jump");
    shoot.Tilt({});

    for (const Viewpoint& viewpoint : viewpoints) {
        Player::instance->PlaceAt(viewpoint.place);
        shoot.RunSeconds(3);
        shoot.Take(viewpoint.name);
    }
}
