#pragma once

#include "engine/scene/Component.h"

/// Marks an object that a retry clears away.
class OnRestartDestroy final : public Component {
public:
    bool usePool = false;  // it came from the object pool

    static void Describe(Schema<OnRestartDestroy>& schema);

    void Return();
};
