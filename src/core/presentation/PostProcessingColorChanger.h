#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class ColorGrading;
struct LevelSO;

/// Grades each level's colours, and drains the world of colour and time for the plague's ending.
class PostProcessingColorChanger final : public Component {
public:
    static inline Ref<PostProcessingColorChanger> instance;

    Ref<SceneObject> postProcessingVolume;  // the object with the `ColorGrading`

    static void Describe(Schema<PostProcessingColorChanger>& schema);

    void UpdateColorAdjustments(const LevelSO& level);
    void ChangeSceneColor(Color color);
    void ResetColor() { ChangeSceneColor(Color::white); }

    void ParalyseScreen(float duration);
    void RestoreFromParalyse(float restoreTime);

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    ColorGrading* Grading() const;
    Sequence Paralyse(float seconds);
    Sequence Shift(float saturation, float timeScale, float seconds);

    SequenceHandle paralyseSequence;
};
