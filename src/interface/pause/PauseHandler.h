#pragma once

#include "engine/scene/Component.h"

class PauseSelector;
class StatsShow;

/// The pause menu: stops the run, shows what the player carries, and offers the ways out of it.
class PauseHandler final : public Component {
public:
    static inline Ref<PauseHandler> instance;

    Ref<PauseSelector> mask;
    Ref<PauseSelector> weapon;
    Ref<SceneObject> folder;                   // its item grid is built anew whenever it opens
    Ref<StatsShow> statSheet;                  // opened from the menu, and closed with it
    std::vector<Ref<SceneObject>> hideInPile;  // shown only in a run
    Ref<SceneObject> restartPopup;
    Ref<SceneObject> pilePopUp;
    Ref<SceneObject> mainMenuPopup;

    bool paused = false;

    static void Describe(Schema<PauseHandler>& schema);

    static bool IsOpen() { return instance && instance->paused; }

    /// The `Pause` action: opens or closes the menu, but never over the item shop, nor after a retry from it.
    void StartCallPause();
    void CallPause();
    void ClosePause();
    /// Closes it for a retry, which reloads the scene and sets the time scale itself.
    void StartCallPauseResetWave();
    void callFade();

    // The confirmations: above 0 shows one, and anything else hides it.

    void OpenRestartPopup(int shown);
    void OpenPilePopup(int shown);
    void OpenMainMenu(int shown);
    void RestartApplication();

private:
    void OnCreate() override;
    void OnFrame() override;

    bool TakesPauseButton() const;
    void ResumeTime();
    void HideDetails();

    bool settedOriginalTimeScale = false;
    bool resetting = false;
};
