#pragma once

#include "engine/scene/Component.h"

class Image;
struct Sprite;

/// Whether each level brings its own colours (ticked) or the colours on screen stay for the whole run.
class KeepPaletteCheckbox final : public Component {
public:
    Ref<Image> checkBox;
    bool ticked = false;  // as authored; it turns over once when it is made
    const Sprite* untickedS = nullptr;
    const Sprite* tickedS = nullptr;

    static void Describe(Schema<KeepPaletteCheckbox>& schema);

    void CheckUncheck();

private:
    void OnCreate() override;
};
