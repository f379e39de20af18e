/*
 * Turns the state of the mouse and the fingers into events for listeners. Each pointer is moved
 * first, which finds the topmost catcher under it and the nearest listener above that, sends exit
 * and enter, and continues a drag; only then is a press or release handled. That order matters,
 * because a press goes to whatever the move found. Each pointer remembers what it hovers over, has
 * pressed and may drag from one update to the next.
 */
#include "engine/ui/PointerRouter.h"

#include <ranges>

#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace {

bool Catches(const SceneObject& object) {
    // A running scroll view catches pointers even where it has no graphic.
    return Running(object.Get<ScrollView>()) ||
           std::ranges::any_of(object.Components(), [](const auto& component) {
               const auto* graphic = Running(AsGraphic(*component));
               return graphic && graphic->catchesPointers;
           });
}

/// The reverse of the order of drawing.
SceneObject* CatcherWithin(SceneObject& object, Vec2 position) {
    const FadeGroup* group = Running(object.Get<FadeGroup>());
    // A group that lets pointers through does so for everything below it, whatever the graphics
    // there say.
    if (group && !group->catchesPointers) return nullptr;
    const Box* box = object.Get<Box>();
    const bool isInside = box && box->Contains(position);
    // Only a box that crops rules out its children here. Otherwise they may lie outside their
    // parent and still catch.
    if (box && box->crops && !isInside) return nullptr;

    for (SceneObject* child : object.Children() | std::views::reverse) {
        // `CatcherAt` visits nested canvases by themselves, with their own depth.
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        if (SceneObject* catcher = CatcherWithin(*child, position)) return catcher;
    }
    return isInside && Catches(object) ? &object : nullptr;
}

auto Depth(const Canvas& canvas) {
    // Compared from left to right: layer 1 with order 0 is above layer 0 with order 9. The
    // instance number settles ties.
    return std::tuple(canvas.sortingLayer, canvas.sortingOrder, canvas.Object().InstanceNumber());
}

template <class Listener>
Listener* AsListener(Component& component) {
    return component.IsRunning() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
SceneObject* NearestListener(SceneObject* object) {
    const auto listens = [](const auto& component) { return AsListener<Listener>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), listens)) object = object->Parent();
    // Null if nothing up to the root listens, or if there was no object to begin with. `Send`
    // ignores null, so callers need not check.
    return object;
}

template <class Listener>
void Send(const SceneObject* object, void (Listener::*method)(const PointerEvent&),
          const PointerEvent& event) {
    // By index, because a listener may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Listener* listener = AsListener<Listener>(*object->Components()[i])) (listener->*method)(event);
    }
}

}  // namespace

SceneObject* CatcherAt(Vec2 position) {
    const Canvas* top = nullptr;
    SceneObject* topCatcher = nullptr;
    for (const Canvas& canvas : FindAll<Canvas>()) {
        if (!canvas.IsRunning() || canvas.surface != Surface::Screen) continue;
        // A canvas becomes the top one only when something in it catches, so a higher canvas that
        // is empty at this position lets the pointer through to those below.
        if (top && Depth(canvas) < Depth(*top)) continue;
        if (SceneObject* catcher = CatcherWithin(canvas.Object(), position)) {
            top = &canvas;
            topCatcher = catcher;
        }
    }
    return topCatcher;
}

PointerRouter::PointerRouter() {
    constexpr size_t usualFingers = 10;
    fingers.reserve(usualFingers);
}

void PointerRouter::Update() {
    UpdateMouse();
    for (const TouchPoint& touch : Devices::Touches()) UpdateFinger(touch);
}

void PointerRouter::UpdateMouse() {
    mouse.MoveTo(Devices::MousePosition());
    const ButtonState button = Devices::Button(MouseButton::Left);
    // A press and a release within one update are handled in this order and can still make a
    // click.
    if (button.pressed) mouse.Press();
    if (button.released) mouse.Release();

    if (Devices::Wheel() == Vec2{}) return;
    // A copy, so that the wheel's motion does not linger in the mouse's own event. The wheel needs
    // no press: it goes to whatever can be dragged under the pointer.
    PointerEvent turn = mouse.event;
    turn.motion = Devices::Wheel();
    Send(NearestListener<DragListener>(CatcherAt(turn.position)), &DragListener::OnWheel, turn);
}

void PointerRouter::UpdateFinger(const TouchPoint& touch) {
    const auto idOf = [](const Pointer& pointer) { return pointer.event.pointer; };
    auto finger = std::ranges::find(fingers, touch.finger, idOf);
    // Inserting may move the other fingers in memory, so the iterator is taken from the result.
    if (finger == fingers.end()) finger = fingers.insert(finger, {.event = {.pointer = touch.finger}});

    finger->MoveTo(touch.position);
    if (touch.phase == TouchPoint::Phase::Began) finger->Press();
    if (touch.phase == TouchPoint::Phase::Ended) finger->Release();
    if (touch.phase == TouchPoint::Phase::Cancelled) finger->Cancel();
    if (touch.IsDown()) return;
    // A lifted finger hovers over nothing. Its exit follows the up event and has to be sent before
    // its record is erased.
    finger->Hover(nullptr);
    fingers.erase(finger);
}

void PointerRouter::Pointer::MoveTo(Vec2 screenPosition) {
    const bool isOnScreen = screenPosition != offScreen;
    // Off the screen, the event keeps its last position. The exit then reports where the pointer
    // was last seen, and a drag under way stands still.
    if (isOnScreen) {
        event.screenPosition = screenPosition;
        event.position = Canvas::FromScreen(screenPosition);
    }
    Hover(isOnScreen ? NearestListener<PointerListener>(CatcherAt(event.position)) : nullptr);
    Drag();
}

void PointerRouter::Pointer::Hover(SceneObject* listener) {
    // Moving about within one listener's reach sends nothing.
    if (hovered.Get() == listener) return;
    Send(std::exchange(hovered, listener).Get(), &PointerListener::OnPointerExit, event);
    Send(hovered.Get(), &PointerListener::OnPointerEnter, event);
}

void PointerRouter::Pointer::Press() {
    pressed = hovered;
    // Looked up apart from `pressed`: on a button in a list, the button gets the press while the
    // list may get the drag.
    dragged = NearestListener<DragListener>(CatcherAt(event.position));
    dragFrom = event.position;
    isDragging = false;
    Send(pressed.Get(), &PointerListener::OnPointerDown, event);
}

void PointerRouter::Pointer::Drag() {
    constexpr float slack = 12;  // canvas units that a press may wander and still be a click
    // A move of 12 units sends nothing. At 13 the drag starts with a motion of all 13, because
    // `dragFrom` is still where the press began; from then on the slightest move counts.
    if (!dragged || Distance(dragFrom, event.position) <= (isDragging ? 0 : slack)) return;
    isDragging = true;
    PointerEvent drag = event;
    drag.motion = event.position - std::exchange(dragFrom, event.position);
    Send(dragged.Get(), &DragListener::OnDrag, drag);
}

void PointerRouter::Pointer::Release() {
    // Scrolling a list by one of its buttons therefore does not click the button, while an object
    // that is itself both pressed and dragged still gets its click.
    const bool draggedAnother = isDragging && dragged.Get() != pressed.Get();
    if (pressed.Get() == hovered.Get() && !draggedAnother) {
        Send(pressed.Get(), &PointerListener::OnPointerClick, event);
    }
    // Sends up after the click, and also when there was no click.
    Cancel();
}

void PointerRouter::Pointer::Cancel() {
    dragged = {};
    // Emptied before the event goes out, so the press is already over when the listener hears of
    // it.
    Send(std::exchange(pressed, {}).Get(), &PointerListener::OnPointerUp, event);
}
