#pragma once

#include "engine/scene/Component.h"

class Label;
struct Material;

/// How much the clouds do, from none at all to the full drift, as the player chose.
class CloudQualityManager final : public Component {
public:
    const Material* cloudMaterial = nullptr;
    int qualityLevel = 0;  // 0 to 3
    Ref<SceneObject> fog;  // the clouds themselves, hidden when they are off; the global fog's when none
    Ref<Label> text;

    static void Describe(Schema<CloudQualityManager>& schema);

    void ChangeQuality(int delta);

private:
    void OnCreate() override;

    void Apply() const;
    SceneObject* Fog() const;
};
