#pragma once

#include "engine/scene/Component.h"

/// A rectangle of the world for a `CameraConfiner` to keep the view in.
class CameraBounds final : public Component {
public:
    Rect area;  // from the object's position

    static void Describe(Schema<CameraBounds>& schema);

    Rect InWorld() const { return {Position() + area.min, Position() + area.max}; }
};

/// While enabled, keeps the view of its object's `CameraRig` within some bounds.
class CameraConfiner final : public Component {
public:
    Ref<CameraBounds> bounds;

    static void Describe(Schema<CameraConfiner>& schema);

    /// The nearest centre for a view of that size. A view too large for the bounds is centred on them.
    Vec2 Confine(Vec2 centre, Vec2 viewSize) const;
};

/// Shakes the picture of its object's `CameraRig`, in scaled time, without moving the object.
class CameraShake final : public Component {
public:
    float amplitude = 0;  // 1 is a gun's shot: a pixel or two of the art
    float frequency = 0;  // 1 is a quick tremor

    static void Describe(Schema<CameraShake>& schema);

    /// Moves on through the noise, and gives the offset there in world units.
    Vec2 Advance(float seconds);

private:
    float phase = 0;
};

/// Moves its object's `Camera` after a target, once everything else has moved.
class CameraRig final : public Component {
public:
    Ref<SceneObject> target;     // without one the camera stays where it is put
    Vec2 offset;                 // from the target to the centre of the view
    Vec2 damping{0.15f, 0.25f};  // scaled seconds in which about two thirds of the way is made up

    static void Describe(Schema<CameraRig>& schema);

    /// The next step goes the whole way at once, as the first does and the one after a change of bounds.
    void Cut() { cutting = true; }

    /// For the engine.
    void Step();

private:
    void OnEnable() override { Cut(); }
    void OnDisable() override { Object().drawOffset = {}; }

    Vec2 Goal() const;

    bool cutting = true;
    Ref<CameraBounds> lastBounds;
};
