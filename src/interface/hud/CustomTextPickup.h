#pragma once

#include "engine/scene/Component.h"

class Label;

/// A pooled line of text that floats up and fades; see `GameManager::ShowCustomText`.
class CustomTextPickup final : public Component {
public:
    Ref<Label> text;
    std::string customText;

    static void Describe(Schema<CustomTextPickup>& schema);

    /// For the end of its clip.
    void Return();

private:
    void OnLateFrame() override;
};
