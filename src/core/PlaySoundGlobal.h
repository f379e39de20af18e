#pragma once

#include <map>

#include "engine/scene/Component.h"

class AudioSource;
struct Sound;

/// Plays every sound effect of the game, and holds those that many rules share. A null sound is ignored.
class PlaySoundGlobal final : public Component {
public:
    static inline Ref<PlaySoundGlobal> instance;

    Ref<AudioSource> audioSource;

    const Sound* healSound = nullptr;
    std::vector<const Sound*> randomFootsteps;
    const Sound* clotPickup = nullptr;
    const Sound* jumpSFX = nullptr;
    const Sound* hurtSFX = nullptr;
    const Sound* lethalHurtSFX = nullptr;
    const Sound* playerSpawnSFX = nullptr;
    const Sound* healSFX = nullptr;
    const Sound* easyParticleSFX = nullptr;
    const Sound* playerDespawn = nullptr;
    const Sound* enemySpawn = nullptr;
    const Sound* playerDash = nullptr;
    const Sound* octopusSmokeScreen = nullptr;
    const Sound* playerLand = nullptr;
    const Sound* reload = nullptr;
    const Sound* pickUpWeapon = nullptr;
    const Sound* deny = nullptr;
    const Sound* purchase = nullptr;
    const Sound* select = nullptr;
    const Sound* bulletMutation = nullptr;
    const Sound* sharkEat = nullptr;
    const Sound* sharkSpit = nullptr;
    const Sound* melee = nullptr;
    const Sound* dragonbreath = nullptr;
    const Sound* owlGlare = nullptr;
    const Sound* parry = nullptr;
    const Sound* boneEat = nullptr;

    static void Describe(Schema<PlaySoundGlobal>& schema);

    /// Dropped when the same sound has only just played, so that a volley is no louder than one shot.
    void PlaySound(const Sound* clip);
    void PlayRandomFootsteps();
    /// Each play of a sound that follows closely on its last is pitched a step higher.
    void PlayPitchIncreasingSound(const Sound* clip);
    void resetPitch(const Sound* clip);

private:
    static constexpr double never = -std::numeric_limits<double>::infinity();

    struct LastPlays {
        double plain = never;   // real time
        double rising = never;  // game time
    };

    void OnCreate() override { instance = this; }
    void OnFrame() override;

    LastPlays& LastPlaysOf(const Sound& clip);
    void PlayAt(float pitch, const Sound& clip);

    std::vector<LastPlays> lastPlays;  // by the sound's index
};
