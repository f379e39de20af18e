#pragma once

#include "engine/scene/Component.h"

struct Sound;

/// Plays its sound whenever it is enabled, and any other when an animation asks.
class PlaySound final : public Component {
public:
    const Sound* sound = nullptr;

    static void Describe(Schema<PlaySound>& schema);

    void CustomPlaySound(const Sound* clip);

private:
    void OnEnable() override;
};
