#pragma once

#include "engine/scene/Component.h"

class EdgeCollider;
class LineRenderer;

/// A water line of many points that bob and sway, drawn by each of its line renderers and traced by a
/// collider.
class MultipleOceanWaves final : public Component {
public:
    std::vector<Ref<LineRenderer>> lineRenderers;
    Ref<EdgeCollider> edgeCollider;
    int pointsPerLine = 50;
    float waveLength = 5;  // units of line to one radian of phase
    float amplitude = 1;
    float speed = 1;  // radians a second
    float horizontalOscillation = 0.5f;
    float lineLength = 10;
    float updateInterval = 0.2f;  // seconds
    float significantChangeThreshold = 0.01f;
    bool disableCollider = false;

    static void Describe(Schema<MultipleOceanWaves>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Update(double time);
    void Publish();
    Vec2 Wave(int point, double time) const;

    std::vector<Vec2> points;
    std::vector<float> restX;
    std::vector<float> phaseOffsets;
    double lastUpdate = 0;
};

/// Lifts every body in its trigger, less the faster it already rises.
class Buoyancy final : public Component {
public:
    float maxBuoyancyForce = 10;

    static void Describe(Schema<Buoyancy>& schema);

private:
    void OnTriggerStay(Collider& other) override;
};
