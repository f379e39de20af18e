#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"

class Image;
class Label;
class Outline;
struct Material;
struct PlayerPrefsSO;

/// One node of THE PILE: an upgrade, the nodes it hangs from, and the hold that buys it.
class PileUpgradeSelector final : public Component {
public:
    const PlayerPrefsSO* myPrefs = nullptr;
    Ref<Image> icon;
    Ref<Image> myImage;    // the frame
    Ref<Image> backImage;  // grows while the node is held
    Ref<Outline> myOutline;
    Ref<SceneObject> costFolder;
    Ref<Label> priceTag;
    bool isClickable = false;  // everything it hangs from is bought
    bool isUnlocked = false;
    const Material* lineMaterial = nullptr;
    std::vector<Ref<PileUpgradeSelector>> connectedBack;
    std::vector<Ref<Image>> lineObjects;  // one for each of `connectedBack`
    float unlockTimer = 0;
    float unlockTimerMax = 2;  // seconds of holding
    int id = 0;                // the order of stepping

    static void Describe(Schema<PileUpgradeSelector>& schema);

    void SelectMe();
    void UnlockMe();
    void InterruptUnlockMe();
    void LittleTouchFlash();
    void CreateLineRenderers();
    void UpdateLineRenderers();

    /// In the sliding panel, in canvas units.
    Vec2 Place() const;
    bool IsHeld() const { return isUnlocking; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Graphic();
    void Buy();
    void ApplyAtOnce() const;
    void ColourLines();
    Color LineColor() const;
    Sequence Flash();
    Sequence RaisePitch();

    bool canIncreasePitch = false;
    bool isUnlocking = false;
    float unlockCooldownTimer = 0;
    SequenceHandle flash;
};
