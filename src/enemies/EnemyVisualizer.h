/*
 * Declares the component that outlines hostile damage dealers, reached through a static instance
 * that OnCreate sets, so the one created last is used.
 */
#pragma once

#include "engine/scene/Component.h"

class DamageDealer;
struct Material;

/// Outlines in red whatever can hurt the player.
class EnemyVisualizer final : public Component {
public:
    static inline Ref<EnemyVisualizer> instance;

    bool enableVisualizer = true;
    const Material* outlineRed = nullptr;

    static void Describe(Schema<EnemyVisualizer>& schema);

    void ApplyVisualizer(const DamageDealer& dealer) const;

private:
    void OnCreate() override { instance = this; }
};
