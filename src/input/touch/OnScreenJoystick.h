#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// A stick that appears where a finger lands in its area, and follows the finger when it is pulled past its
/// reach. The player steers by its horizontal direction.
class OnScreenJoystick final : public Component, public PointerListener, public DragListener {
public:
    static inline Ref<OnScreenJoystick> instance;

    Ref<SceneObject> stick;  // the ring, shown while a finger holds it
    Ref<SceneObject> knob;   // inside the ring, under the finger
    float reach = 96;        // canvas units from the middle of the ring to the edge
    float deadZone = 0.2f;   // of the reach

    static void Describe(Schema<OnScreenJoystick>& schema);

    /// From -1 to 1, and exactly 0 while nothing holds it or inside the dead zone.
    float Horizontal() const { return direction.x; }
    Vec2 Direction() const { return direction; }

private:
    void OnCreate() override { instance = this; }
    void OnDisable() override { LetGo(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Follow(Vec2 position);
    void LetGo();

    std::optional<int64_t> finger;  // the pointer that holds it
    Vec2 centre;                    // of the ring, in canvas units
    Vec2 direction;
};
