#pragma once

#include "engine/scene/Component.h"

class Enemy;
class HitReceiver;
class Template;

/// The sign over a hunted enemy. The mark lasts exactly as long as the sign shows.
class HuntsAimMarker final : public Component {
public:
    void Mark(HitReceiver& target);

private:
    void OnDisable() override;

    Ref<HitReceiver> targetHit;
};

/// Every so often, marks a few enemies of the wave, which then take more damage.
class HuntsmanAimController final : public Component {
public:
    float cycleSeconds = 6;
    float markDuration = 3;
    const Template* huntsAimTemplate = nullptr;
    std::string anchorChildName;  // the part of an enemy that carries the sign, if it has one of that name
    Vec2 localOffset;

    static void Describe(Schema<HuntsmanAimController>& schema);

private:
    void OnFirstFrame() override { Start(Hunt()); }
    void OnDisable() override;

    Sequence Hunt();
    void MarkSome(int count);
    void Mark(Enemy& enemy);
    void EndMarks();

    std::vector<LifeRef<SceneObject>> markers;
};
