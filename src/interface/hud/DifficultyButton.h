/*
 * Holds a label and an animator that OnFrame keeps in step with the current difficulty, one clip
 * for each look.
 */
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Label;
struct Clip;

/// Shows the difficulty that `GameManager::ChangeDifficulty` switches.
class DifficultyButton final : public Component {
public:
    Ref<Animator> animator;
    const Clip* easy = nullptr;
    const Clip* hard = nullptr;
    Ref<Label> text;

    static void Describe(Schema<DifficultyButton>& schema);

private:
    void OnFrame() override;
};
