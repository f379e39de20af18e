/*
 * Eases an object towards its target, holds the view inside bounds and shakes the picture. Each
 * Step finds a goal, confined if there is a CameraConfiner, moves some or all of the way there,
 * then stores the shake as a draw offset. The offset is kept apart from the position, so it does
 * not build up from step to step.
 */
#include "engine/render/CameraRig.h"

#include "engine/base/Noise.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/Camera.h"

namespace {

float ConfineAxis(float centre, float halfView, float min, float max) {
    const float lowest = min + halfView;
    const float highest = max - halfView;
    // std::clamp needs its limits in order, and a view wider than the area would swap them. In an
    // area from 0 to 10, a halfView of 3 keeps the centre within 3 to 7, and one of 6 gives 5.
    return lowest < highest ? std::clamp(centre, lowest, highest) : (min + max) / 2;
}

/// The same at any frame rate.
float Approach(float from, float to, float damping) {
    // The gap shrinks exponentially, so short steps multiply up to one long one. With damping
    // 0.15, a step of 0.05 seconds covers about 28% of the gap, and three of them about 63%.
    return damping > 0 ? Lerp(from, to, 1 - std::exp(-Time::Delta() / damping)) : to;
}

}  // namespace

void CameraBounds::Describe(Schema<CameraBounds>& schema) {
    schema.Field("area", &CameraBounds::area);
    schema.Check([](const CameraBounds& bounds, Problems& problems) {
        const Vec2 size = bounds.area.Size();
        problems.Unless(size.x > 0 && size.y > 0, "area needs a width and a height above 0");
    });
}

void CameraConfiner::Describe(Schema<CameraConfiner>& schema) {
    schema.Field("bounds", &CameraConfiner::bounds);
}

Vec2 CameraConfiner::Confine(Vec2 centre, Vec2 viewSize) const {
    if (!IsRunning() || !bounds) return centre;
    const Rect area = bounds->InWorld();
    return {ConfineAxis(centre.x, viewSize.x / 2, area.min.x, area.max.x),
            ConfineAxis(centre.y, viewSize.y / 2, area.min.y, area.max.y)};
}

void CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Field("amplitude", &CameraShake::amplitude);
    schema.Field("frequency", &CameraShake::frequency);
}

Vec2 CameraShake::Advance(float seconds) {
    constexpr float reach = 0.16f;        // world units across the noise's whole range, at amplitude 1
    constexpr float cellsPerSecond = 14;  // of the noise, at frequency 1
    constexpr float longestStep = 0.7f;   // a whole cell a frame could land on the same value every time
    constexpr float period = 256;         // keeps the phase precise
    if (!IsRunning() || amplitude == 0) return {};
    // At frequency 1 the cap takes hold from 0.05 seconds on, so longer frames slow the shake
    // down. Zero seconds hold the phase, and with it the offset.
    phase = Wrap(phase + std::min(seconds * frequency * cellsPerSecond, longestStep), period);
    const Vec2 noise{PerlinNoise(phase, 0.37f), PerlinNoise(phase + 0.5f, 7.61f)};
    return (noise - Vec2{0.5f, 0.5f}) * (reach * amplitude);
}

void CameraRig::Describe(Schema<CameraRig>& schema) {
    schema.Field("target", &CameraRig::target);
    schema.Field("offset", &CameraRig::offset);
    schema.Field("damping", &CameraRig::damping);
    schema.Check([](const CameraRig& rig, Problems& problems) {
        problems.Unless(rig.Get<Camera>() != nullptr, "it needs a Camera on the same object");
    });
}

void CameraRig::Step() {
    const CameraConfiner* confiner = Get<CameraConfiner>();
    // Stores the new bounds while comparing the old, so one change cuts once. It has to come
    // before `cutting` is read below for the jump to fall in this step.
    if (confiner && std::exchange(lastBounds, confiner->bounds) != confiner->bounds) Cut();

    const Vec2 goal = Goal();
    const Vec2 lag = std::exchange(cutting, false) ? Vec2{} : damping;
    Object().SetPosition({Approach(Position().x, goal.x, lag.x), Approach(Position().y, goal.y, lag.y)});

    CameraShake* shake = Get<CameraShake>();
    Object().drawOffset = shake ? shake->Advance(Time::Delta()) : Vec2{};
}

// Confining the goal instead of the camera lets it ease to a stop at an edge.
Vec2 CameraRig::Goal() const {
    // Without a target the goal is the camera's own position, still confined, so only the bounds
    // can move it.
    const Vec2 wanted = target ? target->DrawnPose().position + offset : Position();
    const CameraConfiner* confiner = Get<CameraConfiner>();
    const Camera* camera = Get<Camera>();
    return confiner && camera ? confiner->Confine(wanted, camera->View().Size()) : wanted;
}
