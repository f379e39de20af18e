/*
 * Folds exposure, colour filter, hue and saturation into one ColorMatrix. Each step is linear in
 * the colour, so what it does to the three primaries settles what it does to any colour.
 */
#include "engine/render/ColorGrading.h"

#include "engine/content/Schema.h"

namespace {

constexpr float displayGamma = 2.2f;
constexpr float fullSaturation = 100;

/// Turns the colour about the axis of the greys.
Color ShiftHue(Color color, float degrees) {
    const Vec2 turn = Vec2::FromAngle(degrees);
    const float mean = (color.r + color.g + color.b) / 3;
    const Color grey{mean, mean, mean};
    const Color across{color.b - color.g, color.r - color.b, color.g - color.r};
    // The mean stays and the rest is turned. Red at 120 degrees has a mean of 1/3, and its green
    // becomes 1/3 + 1/6 + 1/2 = 1 while red and blue fall to 0.
    return grey + (color - grey) * turn.x + across * (turn.y * std::numbers::inv_sqrt3_v<float>);
}

Color Saturate(Color color, float factor) {
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const Color grey{brightness, brightness, brightness};
    return grey + (color - grey) * factor;
}

}  // namespace

void ColorGrading::Describe(Schema<ColorGrading>& schema) {
    schema.Field("exposure", &ColorGrading::exposure);
    schema.Field("hueShift", &ColorGrading::hueShift);
    schema.Field("saturation", &ColorGrading::saturation);
    schema.Field("colorFilter", &ColorGrading::colorFilter);
    schema.Check([](const ColorGrading& grading, Problems& problems) {
        problems.Unless(std::abs(grading.saturation) <= fullSaturation, "saturation runs from -100 to 100");
    });
}

ColorMatrix ColorGrading::Matrix() const {
    // Stops count light, but colours are stored gamma encoded, so one stop multiplies them by
    // about 1.37, not 2.
    const float gain = std::exp2(exposure / displayGamma);
    ColorMatrix matrix;
    for (Color& primary : matrix.primaries) {
        primary = Saturate(ShiftHue(primary * colorFilter * gain, hueShift), 1 + saturation / fullSaturation);
    }
    return matrix;
}
