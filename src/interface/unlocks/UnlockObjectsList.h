#pragma once

#include "engine/scene/Component.h"

class Animator;
class DialogueTrigger;
struct DialogueData;
struct Sound;
struct UnlockableSO;

/// A seller in the hub who trades clots for the next locked entry of his list, for good.
class UnlockObjectsList final : public Component {
public:
    static inline Ref<UnlockObjectsList> instance;        // the items list
    static inline Ref<UnlockObjectsList> weaponInstance;  // the guns list

    bool isWeapon = false;
    std::vector<const UnlockableSO*> unlockables;  // in the order they are sold
    int antigemsInitialCost = 20;                  // clots for the first entry
    int antigemsAddCost = 10;                      // and this many more for each entry already unlocked
    Ref<SceneObject> particleFXUnlock;
    const DialogueData* noGems = nullptr;               // the answer to too few clots
    const DialogueData* allUnlockedDialogue = nullptr;  // and to nothing left to sell
    Ref<DialogueTrigger> dialogue;                      // the seller's, which says those answers
    const Sound* audioClip = nullptr;
    Ref<Animator> anim;

    static void Describe(Schema<UnlockObjectsList>& schema);

    void TryUnlock();
    int GetUnlockedCount() const;
    /// What the next entry costs.
    int NextPrice() const;
    /// An animation event, back to standing after a sale.
    void resetAnim();

    static bool IsUnlocked(const UnlockableSO& entry);

private:
    void OnCreate() override;

    const UnlockableSO* NextOffer() const;
    void Sell(const UnlockableSO& entry);
    void ShowSale();
};
