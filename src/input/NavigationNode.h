#pragma once

#include "engine/scene/EventList.h"

/// One stop of a menu that is linked up by hand and steered by the raw axes.
class NavigationNode final : public Component {
public:
    Ref<NavigationNode> up, down, left, right;
    EventList onSelect, onDeselect, onConfirm;
    bool isStartNode = false;
    float moveCooldown = 0.2f;  // seconds that the next node waits before it passes the focus on

    bool isActive = false;

    static void Describe(Schema<NavigationNode>& schema);

    void ActivateNode();
    void DeactivateNode() { isActive = false; }
    void Deselect() { onDeselect.Invoke(); }
    /// On the side that the direction mostly points to; null when it is too faint.
    NavigationNode* GetNeighbour(Vec2 direction) const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void MoveTo(NavigationNode& neighbour);

    double lockedUntil = -1;
};
