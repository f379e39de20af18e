/*
 * Drives a running engine by pushing device events and stepping fixed frames until a condition
 * holds. The routes build on one another: a quiet arena is an entered wave with its sequences
 * stopped, and a wave or a first run differ in one preference before both go through Enter. They
 * work on the scene's singletons, so the game scene must be open. Frames run here go straight to
 * the engine, past Playthrough::RunFrame, so they add nothing to its clock, ledger or pictures.
 */
#include "playtest/Pilot.h"

#include <stdexcept>

#include "core/run/CoffinHandler.h"
#include "core/run/LevelSO.h"
#include "core/run/StageSO.h"
#include "core/run/WaveHandler.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/devices/Devices.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Body.h"
#include "engine/preferences/Preferences.h"
#include "input/GamepadListSelector.h"
#include "interface/SaveKeys.h"
#include "player/Player.h"
#include "player/loadout/MaskSelector.h"

namespace {

constexpr int framesPerSecond = 60;
// 20 * 60 = 1200 frames of game time, however long they take to compute.
constexpr int patienceFrames = 20 * framesPerSecond;

void PushFromGamepad(DeviceEvent event) {
    // The connection has to be queued ahead of the button or stick event that relies on it.
    if (!Devices::HasGamepad()) Devices::Push(GamepadConnected{"Gamepad"});
    Devices::Push(std::move(event));
}

}  // namespace

void Pilot::Hold(Key key) {
    Devices::Push(KeyChanged{key, true});
}

void Pilot::Hold(GamepadButton button) {
    PushFromGamepad(GamepadButtonChanged{button, true});
}

void Pilot::Hold(MouseButton button) {
    Devices::Push(MouseButtonChanged{button, true});
}

void Pilot::Release(Key key) {
    Devices::Push(KeyChanged{key, false});
}

void Pilot::Release(GamepadButton button) {
    // Plugs nothing in, since a button that is let go was held first, and Hold has seen to the
    // gamepad.
    Devices::Push(GamepadButtonChanged{button, false});
}

void Pilot::Release(MouseButton button) {
    Devices::Push(MouseButtonChanged{button, false});
}

void Pilot::Tilt(Vec2 leftStick) {
    PushFromGamepad(StickMoved{Stick::Left, leftStick});
}

void Pilot::Click(Vec2 position) {
    Devices::Push(MouseMoved{position});
    // The pointer gets a frame at its new place before the button goes down, so a click takes
    // three frames in all.
    Step();
    Tap(MouseButton::Left);
}

void Pilot::AwaitWakeMenu() {
    int frames = 0;
    // Nothing is looked at here but the count: the condition runs once before each frame and turns
    // true after 180 of them, three seconds.
    Await("the wake menu", [&] { return ++frames > 3 * framesPerSecond; });
}

void Pilot::Wake() {
    AwaitWakeMenu();
    Tap(Key::Space);
    // The second Space must not come before the guns are shown, or it would not be their screen
    // that it answers.
    Await("the guns", [] { return MaskSelector::instance->folderWeapon->IsActive(); });
    Tap(Key::Space);
    AwaitStanding();
}

void Pilot::EnterWave(const Venue& venue) {
    Preferences::SetInt(SaveKeys::playedTutorial, 1);
    Enter(venue);
}

void Pilot::EnterFirstRun() {
    Preferences::SetInt(SaveKeys::playedTutorial, 0);
    Enter({});
}

void Pilot::Enter(const Venue& venue) {
    WaveHandler& director = *WaveHandler::instance;
    director.currentLevel = venue.level;
    director.currentWave = venue.wave;
    // Level, wave and this flag are all set before the first frame runs, so that the director
    // finds them together when it leaves the pile.
    Preferences::SetInt(SaveKeys::restarting, 1);
    Await("the run", [&] { return !director.isInPile; });

    // Level() goes by the currentLevel set above. An index outside either list throws from at().
    const StageSO& stage = *director.Level().possibleStages.at(venue.stage);
    director.EnterStage(stage, *stage.stages.at(venue.map));
    AwaitStanding();
    Navigation::Rescan();  // between two frames, the director's own scan still found the map that was going
}

void Pilot::EnterQuietArena(const Venue& venue) {
    EnterWave(venue);
    // Comes after EnterWave has returned, because the director must first have brought the player
    // into the arena.
    WaveHandler::instance->StopAllSequences();
}

Enemy& Pilot::SpawnEnemy(const Template& kind, Vec2 position) {
    Enemy& enemy = *Enemy::FromPool(kind, position);
    Await("the enemy", [&] { return enemy.state != Enemy::State::Spawned && !enemy.untargettable; });
    // The enemy may have moved during the frames that it took to spawn, so it is put back.
    enemy.Object().SetPosition(position);
    return enemy;
}

void Pilot::Step() {
    flown.RunFrame(1.0f / framesPerSecond, Engine::Draw::No);
}

void Pilot::Await(const char* what, const std::function<bool()>& condition) {
    // The condition is tested before a frame is run, so one that already holds costs nothing.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == patienceFrames) throw std::runtime_error(std::string("waited in vain for ") + what);
        Step();
    }
}

void Pilot::AwaitStanding() {
    const Player& player = *Player::instance;
    Await("the player to stand",
          [&] { return !player.stopAllMovement && player.isGrounded && player.rb->velocity.y == 0; });
}

std::vector<Venue> AllMaps() {
    std::vector<Venue> venues;
    const auto& levels = WaveHandler::instance->levels;
    for (int level = 0; level < std::ssize(levels); ++level) {
        const auto& stages = levels[level]->possibleStages;
        for (int stage = 0; stage < std::ssize(stages); ++stage) {
            // The wave stays 0, so a level with 2 stages of 3 maps gives 6 venues.
            for (int map = 0; map < std::ssize(stages[stage]->stages); ++map)
                venues.push_back({.level = level, .stage = stage, .map = map});
        }
    }
    return venues;
}
