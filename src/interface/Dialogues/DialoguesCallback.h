#pragma once

#include "engine/scene/Component.h"

/// Keeps the flags that say the gravekeeper and the King have had their first words.
class DialoguesCallback final : public Component {
public:
    static inline Ref<DialoguesCallback> instance;

    static void FirstSpeakWithGravekeeper();
    static void FirstDeatSpeakWithGravekeeper();
    /// Kept with the next save, not at once.
    static void FirstSpeakWithKing();

private:
    void OnCreate() override;
};
