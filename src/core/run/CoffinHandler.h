#pragma once

#include "engine/scene/Component.h"

class Animator;
class CameraBounds;
class CameraConfiner;

/// Opens the hub: keeps the player in the coffin until the choice to wake is made, then lets it rise.
class CoffinHandler final : public Component {
public:
    static inline Ref<CoffinHandler> instance;

    Ref<Animator> anim;            // enabling it plays the opening
    Ref<SceneObject> shootingBar;  // shown as the lid comes off
    Ref<CameraConfiner> confiner;
    Ref<CameraBounds> runConfiner;
    Ref<CameraBounds> newConfiner;    // of the hub
    Ref<SceneObject> maskUIToEnable;  // the loadout screen

    bool waitingInput = true;
    bool DEBUG_ForceReset = false;  // asks for the player to be put back in

    static void Describe(Schema<CoffinHandler>& schema);

    /// Plays the opening, with the title card.
    void WaitSpawnDelayer();
    void EnableShootingBar();

private:
    enum class TitleCard { Skip, Show };

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartOpening(TitleCard titleCard);
    Sequence Opening(TitleCard titleCard);
    void HoldPlayer() const;
    void ReleasePlayer() const;

    SequenceHandle last;
};
