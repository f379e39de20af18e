#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Image;
struct Sprite;

/// The marker of the phoenix pact: whether its one resurrection is still to come.
class PhoenixRespawnBar final : public Component {
public:
    Ref<Image> imag;
    const Sprite* filled = nullptr;
    const Sprite* empty = nullptr;

    static void Describe(Schema<PhoenixRespawnBar>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { tick.Cancel(); }

    void Tick();

    Subscription tick;
};
