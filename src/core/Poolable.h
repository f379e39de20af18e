#pragma once

#include "engine/scene/Component.h"

/// A component on a pooled object's root that sets itself up for each life.
class Poolable : public Component {
public:
    /// On every hand-out, the first included, once the object is placed and active.
    virtual void OnObjectSpawn() = 0;
};
