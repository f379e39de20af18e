#pragma once

#include "engine/devices/Devices.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// The topmost object of the screen's canvases that catches pointers at a world position, or null.
SceneObject* CatcherAt(Vec2 position);

/// Turns what the mouse and each finger do into events for listeners.
class PointerRouter {
public:
    PointerRouter();

    void Update();

private:
    /// One pointer, and the objects that it is busy with.
    struct Pointer {
        PointerEvent event;
        LifeRef<SceneObject> hovered;
        LifeRef<SceneObject> pressed;
        LifeRef<SceneObject> dragged;
        Vec2 dragFrom;  // where the press began, and then where the last drag ended
        bool isDragging = false;

        void MoveTo(Vec2 screenPosition);
        void Hover(SceneObject* listener);
        void Press();
        void Drag();
        void Release();
        void Cancel();
    };

    void UpdateMouse();
    void UpdateFinger(const TouchPoint& touch);

    Pointer mouse;
    std::vector<Pointer> fingers;
};
