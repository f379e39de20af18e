#pragma once

#include "engine/scene/Component.h"

struct Sound;

/// Plays its sound whenever it is enabled, and any other when an animation asks.
class PlaySound final : public Component {
public:
    const Sound* sound = nullptr;
    bool dontBeInPile = false;  // animations ask in vain while the player is in the hub

    static void Describe(Schema<PlaySound>& schema);

    void CustomPlaySound(const Sound* clip);

private:
    void OnEnable() override;
};
