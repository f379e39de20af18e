#pragma once

#include "engine/scene/Component.h"

struct UnlockableSO;

/// The unlocks that tell the story.
class Achievements final : public Component {
public:
    static inline Ref<Achievements> instance;

    const UnlockableSO* wakeUp = nullptr;

    static void Describe(Schema<Achievements>& schema);

private:
    void OnCreate() override { instance = this; }
};
