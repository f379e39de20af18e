#pragma once

#include "engine/scene/Component.h"

class Image;

/// Lets pointers pass through an image that has faded away.
class RaycastOnlyOnVisible final : public Component {
public:
    Ref<Image> check;
    float threshold = 0.2f;  // the least opacity that catches them

    static void Describe(Schema<RaycastOnlyOnVisible>& schema);

private:
    void OnFrame() override;
};
