#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

/// Carries its object to a target along a curve that bulges to one side or the other.
class CurvedMover final : public Component {
public:
    Ref<SceneObject> target;  // a throwaway marker, which is destroyed with the mover
    float speed = 3;          // curves a second
    EventList onComplete;

    static void Describe(Schema<CurvedMover>& schema);

    void Die();

private:
    void OnFirstFrame() override;

    Sequence MoveTo();
};
