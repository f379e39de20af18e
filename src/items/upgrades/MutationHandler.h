#pragma once

#include <array>

#include "engine/scene/Component.h"

class Animator;
class Label;
class MutationSelector;
struct Clip;
struct ItemSO;

/// The menu after a boss: three mutations to choose from, and then a portal that opens on the route map.
class MutationHandler final : public Component {
public:
    static inline Ref<MutationHandler> instance;

    std::vector<const ItemSO*> mutationPull;
    std::vector<const ItemSO*> viralPull;  // the variants of the charged shot
    bool isWeaponPull = false;             // once a run, a gun that can mutate is offered its other forms

    Ref<SceneObject> folder;
    Ref<MutationSelector> selector_1, selector_2, selector_3;
    Ref<Label> description;
    Ref<SceneObject> mutationRerollButton;
    Ref<Animator> anim;
    const Clip* openClip = nullptr;
    const Clip* idleClip = nullptr;
    const Clip* closeClip = nullptr;

    // This opening
    bool choosing = false;  // no card has been taken yet
    bool canReroll = false;
    bool playingCloseAnimation = false;
    Ref<MutationSelector> currentOverMutation;

    static void Describe(Schema<MutationHandler>& schema);

    std::array<MutationSelector*, 3> Cards() const;

    void OpenMutationMenu();
    void ForceReroll();
    void SelectMutation(MutationSelector& card);
    /// Takes the hovered card, and opens the portal.
    void SelectButton();
    void CloseMutationMenu();

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetUp();
    void AllowReroll(bool allowed);
    void RollCards();
    void RollViralCard();
    void DealGuns() const;
    void ShowCards() const;
    void ReadMoves();
    void Take(const MutationSelector& card);
    Sequence OpenMap();

    // The ends of the clips
    void StopOpened();
    void StopOpenShop();
    void EndClose();

    int currentSelector = 0;
    bool generatedViralLast = true;
    float inputTimer = 0;  // real seconds until a held move repeats
};
