#pragma once

#include "engine/render/ColorMatrix.h"
#include "engine/scene/Component.h"

/// Changes the colours of the world for every camera with `postProcessing`. The first running one counts.
class ColorGrading final : public Component {
public:
    float exposure = 0;    // stops: each one doubles the light
    float hueShift = 0;    // degrees; 120 turns red into green
    float saturation = 0;  // from -100, grey, to 100
    Color colorFilter;     // multiplies; its opacity means nothing

    static void Describe(Schema<ColorGrading>& schema);

    ColorMatrix Matrix() const;
};
