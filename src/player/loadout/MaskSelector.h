#pragma once

#include "engine/scene/Component.h"

class FadeGroup;
class Image;
class Label;
class MaskUI;
class ScrollView;
struct Sound;
struct Sprite;

/// The loadout screen, on which the player chooses a mask and then a gun before leaving the coffin.
class MaskSelector final : public Component {
public:
    using Tiles = std::vector<Ref<MaskUI>>;

    static inline Ref<MaskSelector> instance;

    Ref<SceneObject> screen;        // all that shows
    Ref<SceneObject> folder;        // the mask list
    Ref<SceneObject> folderWeapon;  // the gun list
    Ref<SceneObject> folderText;    // the description panel
    Ref<ScrollView> scrollMask;     // the tiles are whatever these two hold
    Ref<ScrollView> scrollWeapon;
    Ref<Label> tname;
    Ref<Label> description;
    Ref<Label> statBlock;  // these two columns take the description's place for an unlocked gun
    Ref<Label> statNotes;
    Ref<Image> portrait;
    Ref<FadeGroup> titleCard;  // the portrait gives way to it
    Ref<Label> clots;
    const Sprite* lockedMask = nullptr;
    const Sprite* lockedWeapon = nullptr;
    Ref<SceneObject> unlockButton;
    Ref<Label> unlockButtonText;
    Ref<SceneObject> unlockWeaponPopup;
    Ref<Label> unlockQuestion;
    Ref<SceneObject> unlockNotify;
    Ref<Label> unlockNotifyText;
    const Sound* selectSound = nullptr;
    const Sound* purchaseSound = nullptr;
    const Sound* denySound = nullptr;

    Tiles allMasks;
    Tiles allWeapons;
    int currentMaskI = 0;  // where stepping goes on from
    int currentWeaponI = 0;
    Ref<MaskUI> lastHighlighted;  // the gun that a purchase is for
    bool openedPopup = false;     // the pop-up or the guard after it holds all other input

    static void Describe(Schema<MaskSelector>& schema);

    // Choosing. A locked tile is described, and leaves what is equipped as it is.

    void Select(MaskUI& tile);
    void SelectWeapon(MaskUI& tile);
    void AddSelection(int step);
    void AddSelectionWeapon(int step);

    /// From the masks to the guns, and from the guns out of the coffin.
    void Continue();
    /// Back to the masks, with the hub's opening started anew.
    void Reopen();
    /// Hides the screen and lets the opening go on.
    void Close();

    // Buying a gun

    void OpenUnlockPopup(int open);
    void UnlockCurrentWeapon();
    void WaitInput();

    void SaveEquippedLoadout() const;
    /// A name that no tile carries leaves that half of the loadout as it is.
    void LoadEquippedLoadout() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void ShowMasks();
    void ShowWeapons();
    void ForceSelect(MaskUI& tile);
    void Highlight(const Tiles& tiles, MaskUI& tile, ScrollView& view);
    Sequence Scroll(Ref<ScrollView> view, float target);

    void DescribeMask(const MaskUI& tile) const;
    void DescribeWeapon(const MaskUI& tile) const;

    void EndGuard() { openedPopup = false; }
    void ShowNotify(std::string_view text);
    void HideNotify() { unlockNotify->SetActive(false); }

    SequenceHandle nextList;
    SequenceHandle scrollRoutine;
    SequenceHandle guard;
    SequenceHandle notification;
};
