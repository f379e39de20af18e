/*
 * Keeps the game scene's shared state and runs its housekeeping each frame: music volume, screen
 * settings, the interact key, the critical-hit unlock and the pickup prompt. Other classes reach
 * it through the static instance and read or set its public fields. Picking up a gun is a
 * handshake: insideWeapon names the gun in reach, a press raises canPickupWeapon, and
 * pressedInteract blocks another request until release. Camera shake runs as a sequence, while
 * difficulty is kept in the preferences.
 */
#include "core/GameManager.h"

#include "Game.h"
#include "core/Spawn.h"
#include "core/presentation/HitFlash.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "input/InputManager.h"
#include "interface/SaveKeys.h"
#include "interface/hud/CustomTextPickup.h"
#include "interface/settings/OptionsHandler.h"
#include "player/Player.h"

namespace {

constexpr int frameRate = 60;
constexpr float normalDifficulty = 1;
constexpr float hardDifficulty = 2;
constexpr float shakeGain = 1.2f;
constexpr float normalHalfHeight = 5.5f;
constexpr int critsForOctopus = 3;

// Runs on creation and again on each frame, so a frame rate or orientation changed elsewhere is
// put back by the next frame.
void ApplyGameSettings() {
    if (Application::TargetFrameRate() != frameRate) Application::SetTargetFrameRate(frameRate);
    Screen::SetOrientation(Screen::Orientation::Landscape);
}

/// A save may hold any number, and all but hard is normal: the button that shows it knows only the two.
float StoredDifficulty() {
    const float stored = Preferences::GetFloat(SaveKeys::lastDifficulty);
    // The exact comparison works because ChangeDifficulty stores the constant itself. A stored 2
    // stays 2, while 0, 1.5 or 7 becomes 1.
    return stored == hardDifficulty ? hardDifficulty : normalDifficulty;
}

bool IsPlayerHidden() {
    return Player::instance && !Player::instance->graphic->IsActiveSelf();
}

/// A prompt lies two levels below the object that shows or hides its layout.
bool IsOfLayoutInUse(const Ref<SceneObject>& icon) {
    const SceneObject* holder = icon ? icon->Parent() : nullptr;
    return holder && holder->Parent() && holder->Parent()->IsActive();
}

}  // namespace

// The strings are the names that content uses for fields and methods, so they must stay the same
// when a C++ member is renamed.
void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("virtualCamera", &GameManager::virtualCamera).Required();
    schema.Field("virtualCameraNoise", &GameManager::virtualCameraNoise).Required();
    schema.Field("musicPlayer", &GameManager::musicPlayer).Required();
    schema.Field("boneSpike", &GameManager::boneSpike).Required();
    schema.Field("customText", &GameManager::customText).Required();
    schema.Field("enemyHitFreeze", &GameManager::enemyHitFreeze);
    schema.Field("playerHitFreeze", &GameManager::playerHitFreeze);
    schema.Field("pickupIcons", &GameManager::pickupIcons);
    schema.Field("bloodSampleOBJ", &GameManager::bloodSampleOBJ).Required();
    schema.Method("ResetCameraOrto", &GameManager::ResetCameraOrto);
    schema.Method("ChangeDifficulty", &GameManager::ChangeDifficulty);
    schema.Method("Restart", &GameManager::Restart);
    schema.Method("RestartGame", &GameManager::RestartGame);
    schema.Method("PickUpWeapon", &GameManager::PickUpWeapon);
}

void GameManager::OnCreate() {
    // A step of zero is passed over, which keeps the header's 0.04 as the base.
    if (Time::FixedStep() > 0) baseFixedDeltaTime = Time::FixedStep();
    ResetTime();
    difficulty = StoredDifficulty();
    // The newcomer wins here and the older manager's object is destroyed, the reverse of
    // DynamicObjectPool, where the newcomer gives way.
    if (instance) Destroy(instance->Object());
    instance = this;
    ApplyGameSettings();
    Application::Quitting().Subscribe<&GameManager::ResetTime>(*this, quitting);
}

void GameManager::OnFirstFrame() {
    otimescale = Time::Scale();
}

void GameManager::OnFrame() {
    if (OptionsHandler::instance) musicPlayer->volume = OptionsHandler::instance->musicVolume;
    ApplyGameSettings();
    ReadInteract();
    // The streak is tested each frame, so the unlock is called again for as long as critHit stays
    // at three or more.
    if (AchievementHandler* unlocks = AchievementHandler::instance.Get();
        unlocks && critHit >= critsForOctopus) {
        unlocks->CallAchievemetnUnlock(unlocks->octopusMask);
    }
    // Comes after ReadInteract, so a press in this frame is handled before canTalk is cleared.
    if (IsPlayerHidden()) canTalk = false;
    ChoosePickupIcon();
}

void GameManager::ReadInteract() {
    const InputManager* input = InputManager::Instance.Get();
    if (!input) return;
    if (input->CheckKeyDown(GameAction::Interact) && !IsHeldByMenu()) PickUpWeapon();
    // The release is read even while a menu holds the game. Otherwise a key let go under a menu
    // would leave pressedInteract set and block the next pickup.
    if (input->CheckKeyUp(GameAction::Interact)) pressedInteract = false;
}

void GameManager::PickUpWeapon() {
    if (!insideWeapon || pressedInteract) return;
    canPickupWeapon = true;
    pressedInteract = true;
}

void GameManager::ChoosePickupIcon() {
    const auto found = std::ranges::find_if(pickupIcons, IsOfLayoutInUse);
    // When no prompt's layout is in use, the previous choice stands.
    if (found != pickupIcons.end()) pickupIcon = *found;
}

// Does nothing unless the saved screenShake setting is exactly 1. The gain applies to strength and
// frequency but not to duration: an intensity of 2 becomes 2.4.
void GameManager::ShakeCamera(float intensity, float frequency, float duration) {
    if (Preferences::GetInt(SaveKeys::screenShake) != 1) return;
    Start(Shake(intensity * shakeGain, frequency * shakeGain, duration));
}

Sequence GameManager::Shake(float amplitude, float frequency, float seconds) {
    virtualCameraNoise->amplitude = amplitude;
    virtualCameraNoise->frequency = frequency;
    co_await Seconds(seconds);
    virtualCameraNoise->amplitude = 0;
    virtualCameraNoise->frequency = 0;
}

void GameManager::ResetCameraOrto() {
    // Half the height of the view, so 5.5 shows 11 units from top to bottom. The confiner is
    // optional and is switched back on if the camera has one.
    virtualCamera->Get<Camera>()->halfHeight = normalHalfHeight;
    if (auto* confiner = virtualCamera->Get<CameraConfiner>()) confiner->SetEnabled(true);
}

// Stopping leaves the clip in place, so asking for the same piece later starts it again at the
// pitch it had, and the new pitch argument is ignored.
void GameManager::PlayMusic(const Music* clip, float pitch) {
    if (!clip) return musicPlayer->Stop();
    if (musicPlayer->clip != clip) {
        musicPlayer->clip = clip;
        musicPlayer->pitch = pitch;
    }
    if (!musicPlayer->IsPlaying()) musicPlayer->Play();
}

void GameManager::ShowCustomText(std::string_view text, Vec2 position) {
    // The first customText is the template to spawn; the second is the string on the spawned
    // component.
    SpawnPooled(*customText, position).Get<CustomTextPickup>()->customText = text;
}

void GameManager::ChangeDifficulty() {
    difficulty = difficulty == normalDifficulty ? hardDifficulty : normalDifficulty;
    Preferences::SetFloat(SaveKeys::lastDifficulty, difficulty);
}

void GameManager::IncreasePlayerPref(std::string_view key, int value) {
    Preferences::Add(key, value);
}

void GameManager::Restart() {
    // The flash is looked up below the player's object and stays null when there is no player.
    // Blinking is reset before the scene is left.
    HitFlash* flash = Player::instance ? Player::instance->Object().GetInChildren<HitFlash>() : nullptr;
    if (flash) flash->ResetBlinking();
    LoadScene("game");
}

void GameManager::RestartGame() {
    LoadScene(firstScene);
}
