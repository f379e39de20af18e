#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"

class Box;
class FadeGroup;
class Image;
class Label;
class ParticleSystem;
class PileUpgradeSelector;
class SpriteRenderer;
class TouchDetector;
struct Material;
struct PlayerPrefsSO;
struct Sprite;

/// The heap of corpses in the hub, and THE PILE, the menu where corpses buy permanent upgrades.
class PileHandler final : public Component {
public:
    static inline Ref<PileHandler> instance;

    Ref<SceneObject> folder;  // the menu
    const Material* lineMat = nullptr;
    Ref<Image> line;  // every link line is a copy of this
    std::vector<const PlayerPrefsSO*> allUnlockables;
    Ref<PileUpgradeSelector> currentOver;
    Ref<FadeGroup> backgroundGroup;
    int corpses = 0;      // to spend
    int trueCorpses = 0;  // ever earned
    Ref<Label> myCorpses;
    Ref<Label> descriptionText;
    Ref<Label> nameText;
    Ref<Label> tierText;
    Ref<SceneObject> descriptionFolder;
    Ref<Box> movableFolder;  // holds the nodes, and slides to centre the selected one
    Ref<SpriteRenderer> pileShow;
    const Sprite* noPile = nullptr;
    const Sprite* littlePile = nullptr;
    const Sprite* mediumPile = nullptr;
    const Sprite* bigPile = nullptr;
    const Sprite* full = nullptr;
    Ref<SceneObject> unlockbutton;
    Ref<TouchDetector> unlockbuttonTouch;
    Ref<SceneObject> showAnimUnlock;  // shown over a node as it is bought
    std::vector<Ref<PileUpgradeSelector>> allSelectors;
    int currentLog = 0;  // the id of the selected node
    Ref<ParticleSystem> unlockEffect;
    float inputCooldown = 0.2f;  // seconds between steps
    float inputTimer = 0;

    static void Describe(Schema<PileHandler>& schema);

    static const Sprite* PileFor(const PileHandler& pile, int lifetimeCorpses);

    void OpenFolder();
    void CloseFolder();
    bool IsOpen() const;

    /// One frame of holding the unlock button.
    void UnlockCurrent();
    void InterruptCurrent();
    /// Selects the node that many places away in the order of their ids.
    void SelectPile(int step);
    void SelectNew(PileUpgradeSelector& node);
    void UpdateCorpses();

    /// Where a node's hold effect is shown.
    void PlaceUnlockEffect(const PileUpgradeSelector& node) const;
    void HideUnlockEffect() const;
    /// Slides the panel by the node's place in its row, which brings it to the middle.
    void SlideTo(const PileUpgradeSelector& node);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void WriteDefaults() const;
    void ShowSelected() const;
    void UpdatePile();
    void ReadSteps();
    Sequence Fade(float towards);
    Sequence Slide(Vec2 target);

    SequenceHandle fade;
    SequenceHandle slide;
    bool isClosing = false;
    bool waitsForRelease = false;  // the confirm that opened the menu is still held
};
