#pragma once

#include "engine/scene/Component.h"

class Enemy;
class LineRenderer;

/// A pooled tether that holds on to an enemy for a moment, and then strikes it.
class Harpoon final : public Component {
public:
    // Its maker fills these in
    LifeRef<Enemy> nearbyEnemy;
    float damage = 0;

    float waitTimer = 1;    // seconds until the strike
    Ref<Enemy> creator;     // with one, the line starts there
    Ref<SceneObject> head;  // a child, kept at the far end of the line

    static void Describe(Schema<Harpoon>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { nearbyEnemy = {}; }

    void StretchTo(const SceneObject& target);

    Ref<LineRenderer> line;  // of two points, in the tether's own space
};
