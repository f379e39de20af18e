#pragma once

#include "engine/scene/Component.h"

/// A group placed by hand, whose children burst into the scene one by one.
class Wave final : public Component {
    void OnFirstFrame() override;

    Sequence Reveal();

    std::vector<Ref<SceneObject>> allWave;
};
