#pragma once

#include "engine/scene/Component.h"

/// Shows one platform's objects and hides the others'. On any machine that is `Mobile`, unless another is
/// forced.
class PlatformActivator final : public Component {
public:
    enum class TargetPlatform { PC, Mobile, WebGL, Console };

    struct PlatformObjects {
        TargetPlatform platform = TargetPlatform::PC;
        std::vector<Ref<SceneObject>> objects;

        static void Describe(Schema<PlatformObjects>& schema);
    };

    std::vector<PlatformObjects> platformGroups;
    bool forcePlatform = false;
    TargetPlatform forcedPlatform = TargetPlatform::PC;

    static void Describe(Schema<PlatformActivator>& schema);

private:
    void OnFirstFrame() override { Apply(TargetPlatform::Mobile); }
    void OnFrame() override;

    void Apply(TargetPlatform platform);

    TargetPlatform inForce = TargetPlatform::Mobile;
};
