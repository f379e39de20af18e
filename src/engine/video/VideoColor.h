#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

/// A colour as video stores it: brightness from 16 to 235, and how much bluer and redder than grey it is.
struct VideoColor {
    uint8_t luma;
    uint8_t blue;
    uint8_t red;

    // The weights are those of Rec. 601.

    static VideoColor From(Pixel pixel) {
        return {ToByte(black + 0.2568f * pixel.r + 0.5041f * pixel.g + 0.0979f * pixel.b),
                ToByte(grey - 0.1482f * pixel.r - 0.2910f * pixel.g + 0.4392f * pixel.b),
                ToByte(grey + 0.4392f * pixel.r - 0.3678f * pixel.g - 0.0714f * pixel.b)};
    }

    Pixel ToPixel() const {
        const float light = 1.1644f * (luma - black);
        return {ToByte(light + 1.5960f * (red - grey)),
                ToByte(light - 0.3918f * (blue - grey) - 0.8130f * (red - grey)),
                ToByte(light + 2.0172f * (blue - grey)), 255};
    }

private:
    static constexpr float black = 16;
    static constexpr float grey = 128;

    static uint8_t ToByte(float value) {
        return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    }
};
