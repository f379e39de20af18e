#pragma once

#include "engine/scene/Component.h"

class Template;

/// Turns every corpse in the scene into a copy of a template, and is gone.
class LanternBulletSpawner final : public Component {
public:
    const Template* reference = nullptr;
    Vec2 offset{0, 0.1f};

    static void Describe(Schema<LanternBulletSpawner>& schema);

private:
    void OnFirstFrame() override;
};
