#pragma once

#include "engine/scene/Component.h"

class Animator;

/// A banner for a dialogue to raise: that the plague has mutated, or that a sample was handed over.
class PlagueMutationAlert final : public Component {
public:
    static inline Ref<PlagueMutationAlert> instance;
    static inline Ref<PlagueMutationAlert> sample;

    bool isSample = false;
    Ref<Animator> anim;  // enabling it plays the banner

    static void Describe(Schema<PlagueMutationAlert>& schema);

    void ShowAlert();

private:
    void OnCreate() override { (isSample ? sample : instance) = this; }

    void HideAlert();
};
