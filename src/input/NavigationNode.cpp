/*
 * Moves a menu's selection from node to node by the raw axes and confirms it with a gamepad
 * button. Each node polls for itself but acts only while active, and a move deactivates it and
 * activates the neighbour. No central object knows the selection, so two start nodes would both
 * answer.
 */
#include "input/NavigationNode.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/devices/Devices.h"

namespace {

constexpr float leastTilt = 0.5f;

}  // namespace

void NavigationNode::Describe(Schema<NavigationNode>& schema) {
    schema.Field("up", &NavigationNode::up);
    schema.Field("down", &NavigationNode::down);
    schema.Field("left", &NavigationNode::left);
    schema.Field("right", &NavigationNode::right);
    schema.Field("onSelect", &NavigationNode::onSelect);
    schema.Field("onDeselect", &NavigationNode::onDeselect);
    schema.Field("onConfirm", &NavigationNode::onConfirm);
    schema.Field("isStartNode", &NavigationNode::isStartNode);
    schema.Field("moveCooldown", &NavigationNode::moveCooldown);
    schema.Method("ActivateNode", &NavigationNode::ActivateNode);
    schema.Method("DeactivateNode", &NavigationNode::DeactivateNode);
    schema.Method("Deselect", &NavigationNode::Deselect);
}

void NavigationNode::ActivateNode() {
    isActive = true;
    onSelect.Invoke();
}

NavigationNode* NavigationNode::GetNeighbour(Vec2 direction) const {
    // The stronger axis decides; an exact diagonal counts as vertical.
    const bool isHorizontal = std::abs(direction.x) > std::abs(direction.y);
    const float tilt = isHorizontal ? direction.x : direction.y;
    // Null stands both for a weak tilt and for a side with no neighbour, and either way the
    // selection stays.
    if (std::abs(tilt) <= leastTilt) return nullptr;
    if (isHorizontal) return (tilt > 0 ? right : left).Get();
    return (tilt > 0 ? up : down).Get();
}

void NavigationNode::OnFirstFrame() {
    if (isStartNode) ActivateNode();
}

void NavigationNode::OnFrame() {
    if (!isActive || Time::Now() <= lockedUntil) return;
    const Vec2 direction{Devices::Axis(RawAxis::Horizontal), Devices::Axis(RawAxis::Vertical)};
    if (NavigationNode* neighbour = GetNeighbour(direction)) MoveTo(*neighbour);
    if (Devices::JoystickButton(0).pressed) onConfirm.Invoke();
}

void NavigationNode::MoveTo(NavigationNode& neighbour) {
    Deselect();
    DeactivateNode();
    neighbour.ActivateNode();
    // The lock goes on the neighbour, which reads the axes next; without it a held stick would run
    // on through the nodes.
    neighbour.lockedUntil = Time::Now() + moveCooldown;
}
