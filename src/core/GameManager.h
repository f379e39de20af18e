#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class AudioSource;
class Bullet;
class CameraRig;
class CameraShake;
class Enemy;
class GamepadListSelector;
class Template;
struct Music;
struct Sprite;
struct UnlockableSO;
struct WeaponSO;

/// The centre of the game's scene: time, camera shake, music, reloads and the gates that many rules read.
class GameManager final : public Component {
public:
    static inline Ref<GameManager> instance;

    Ref<CameraRig> virtualCamera;
    Ref<CameraShake> virtualCameraNoise;
    Ref<AudioSource> musicPlayer;
    const Template* customText = nullptr;
    const Sprite* boneSpike = nullptr;

    float difficulty = 1;  // 1 is normal and 2 is hard

    // Time
    float otimescale = 1;              // the scale at which the game normally runs
    float baseFixedDeltaTime = 0.04f;  // the physics step at that scale
    float enemyHitFreeze = 0.05f;      // seconds of hit-stop
    float playerHitFreeze = 0.1f;
    bool isFrozen = false;

    // Gates
    bool dialogueStarted = false;
    bool canTalk = true;                                 // something to talk to or pick up is in reach
    Vec2 forceMovement;                                  // unless zero, it steers the player
    std::vector<Ref<GamepadListSelector>> gamepadLists;  // the open menus; only the last one navigates

    // Picking up a gun
    const WeaponSO* insideWeapon = nullptr;     // the gun of the chest that the player stands at
    bool pressedInteract = false;               // the press that asked for it is still held
    bool canPickupWeapon = false;               // for the chest to act on, and clear
    std::vector<Ref<SceneObject>> pickupIcons;  // a prompt for each layout of the controls
    Ref<SceneObject> pickupIcon;                // that of the layout in use

    // Tallies of the run
    float weaponDropPity = 0.03f;  // the chance that a kill drops a weapon box
    int critHit = 0;               // critical hits in a row
    int droneCount = 0;
    int vultureCorpseEaten = 0;

    // The boss's blood that the Doctor asks for
    const Template* bloodSampleOBJ = nullptr;  // made, not pooled, so it lies there until it is taken
    bool alreadyDroppedBloodSample = false;    // one a visit to the scene

    static void Describe(Schema<GameManager>& schema);

    /// A screen has stopped the game, so presses are meant for it and not for the player or the gun.
    static bool IsHeldByMenu();
    /// The time scale that the first open screen of those keeps; none while all are closed.
    static std::optional<float> HeldTimeScale();
    /// Stops time for that many real seconds. One that is asked for during another is dropped.
    void Freeze(float seconds);
    void ShakeCamera(float intensity, float frequency, float duration);
    void ResetCameraOrto();
    /// Null stops the music. The piece that is already on carries on at its own pitch.
    void PlayMusic(const Music* clip, float pitch = 1);
    void ShowCustomText(std::string_view text, Vec2 position);

    /// Lays the sample where its boss fell once no dialogue is running, if the story wants it now.
    Sequence TryDropBlood(const UnlockableSO* sample, Vec2 position);
    /// After the Doctor has asked for it, before it is his or made into the vaccine, and once a visit.
    bool CanDropSample(const UnlockableSO& sample) const;

    void PickUpWeapon();
    void ChangeDifficulty();
    static void IncreasePlayerPref(std::string_view key, int value);

    /// Back to the hub.
    void Restart();
    /// Back to the scene that a launch opens.
    void RestartGame();

    // Combat

    /// Among all active enemies, charmed and dying ones too; null without any.
    static Enemy* FindNearestEnemy(Vec2 origin);
    static void RotateToTarget(SceneObject& object, const SceneObject* target);
    static float ScalingDamage(float base, float stat, float scaling) { return base * (1 + stat * scaling); }
    static void DealDamageToRandomEnemy(float damage);
    static void DealDamageToAllEnemies(float damage, const Template* effect = nullptr);
    /// Gives the bullet the properties of the round that the gun is firing.
    static void ApplyBulletProperties(Bullet& bullet);
    /// A pooled object that faces the target; null without a target.
    static SceneObject* SpawnWithRotation(const Template& source, Vec2 position, const Enemy* target);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ResetTime();
    Sequence HitStop(float seconds);
    void ResumeAfterHitStop();
    Sequence Shake(float amplitude, float frequency, float seconds);
    void ReadInteract();
    void ChoosePickupIcon();

    Subscription quitting;
};
