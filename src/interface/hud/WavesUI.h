#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
struct Sprite;

/// The strip that shows how far through the level's waves the run is.
class WavesUI final : public Component {
public:
    Ref<SceneObject> folder;        // hidden in the hub
    std::vector<Ref<Image>> fills;  // one for each wave
    Color currentColor = Color::red;
    Ref<Image> bossUI;
    const Sprite* mini = nullptr;
    const Sprite* boss = nullptr;

    static void Describe(Schema<WavesUI>& schema);

private:
    void OnFrame() override;

    void ShowWaves(int currentWave, float progress) const;
};
