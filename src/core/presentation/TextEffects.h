#pragma once

#include "engine/scene/Component.h"

/// Shows `rawText` in its object's label, and moves what stands in `[shake]...[/shake]` or
/// `[wave]...[/wave]`.
class TextEffects final : public Component {
public:
    enum class Effect { Shake, Wave };

    struct EffectRange {
        int startIndex = 0;  // characters of the shown text
        int endIndex = 0;    // one past the last
        Effect type = Effect::Shake;

        bool operator==(const EffectRange&) const = default;
    };

    std::string rawText;
    float shakeIntensity = 2;  // canvas units
    float shakeSpeed = 10;
    float waveAmplitude = 2;
    float waveFrequency = 6;    // radians a second
    float waveSpacing = 0.25f;  // radians a character
    std::vector<EffectRange> effectRanges;

    static void Describe(Schema<TextEffects>& schema);

    /// It shows at the next `RefreshText`.
    void SetRawText(const std::string& text) { rawText = text; }
    void RefreshText();

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Vec2 OffsetOf(int character, Effect effect) const;

    bool initialized = false;
};
