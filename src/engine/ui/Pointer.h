#pragma once

#include "engine/base/Math.h"

/// What the mouse or one finger did.
struct PointerEvent {
    static constexpr int64_t mouse = -1;

    int64_t pointer = mouse;  // or else a finger
    Vec2 screenPosition;      // in the window's pixels
    Vec2 position;            // in canvas units, like the world positions of interface objects
    Vec2 motion;              // of a drag, in canvas units; of the wheel, in notches
};

/// For components that answer pointers. Events go to the topmost graphic that catches pointers and from
/// there up to the nearest object with a running listener.
///
/// A press gets enter before down; a release gets click, then up, and a finger then exit. An object that is
/// hidden hears no more of a press or a hover, so a listener lets go by itself in `OnDisable`.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Released over the object that was pressed, without having dragged another.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// Goes to the object that was pressed, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PointerListener() = default;
};

/// For components that can be dragged. It is looked for on its own, so a list scrolls by its buttons too.
class DragListener {
public:
    /// For every move of a press that began on it, once that has gone a little way.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnWheel(const PointerEvent& /*event*/) {}

protected:
    ~DragListener() = default;
};
