#pragma once

#include "engine/scene/Component.h"

class Body;

/// Pins its object's body to another, about a point on which both may turn. The matching point of the
/// other body is wherever the pin lies at the first step after `connectedBody` is set.
class HingeJoint final : public Component {
public:
    Ref<Body> connectedBody;  // without one, nothing is held
    Vec2 anchor;              // in this object's space

    static void Describe(Schema<HingeJoint>& schema);

private:
    friend class Hinges;

    void OnDisable() override;

    Ref<Body> anchoredBody;
    Vec2 connectedAnchor;  // in the space of `anchoredBody`
};
