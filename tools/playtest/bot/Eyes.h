#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Something that hurts to touch, and where it seems to be going.
struct Threat {
    LifeRef<SceneObject> object;
    Rect bounds;
    Vec2 velocity;
    int glances = 0;  // how often it has been seen before
};

/// Watches for danger and gems as a person would: in glances, judging speed from one to the next, and late.
class Eyes {
public:
    void Glance();
    /// Those that have been in view for long enough to react to.
    const std::vector<Threat>& Noticed() const { return noticed; }
    const std::vector<Vec2>& Gems() const { return gems; }

private:
    void LookForThreats(float elapsed);
    void LookForGems();

    std::vector<Vec2> gems;
    std::vector<Threat> seen;
    std::vector<Threat> noticed;
    double lastGlance = 0;
};
