/*
 * Switches the objects of each group on or off by comparing the group's platform with the one
 * being applied. The first frame applies the default, and later frames apply a forced platform
 * once, when it differs from the last one applied.
 */
#include "core/behaviours/PlatformActivator.h"

#include "engine/content/Schema.h"

void PlatformActivator::PlatformObjects::Describe(Schema<PlatformObjects>& schema) {
    schema.Field("platform", &PlatformObjects::platform);
    schema.Field("objects", &PlatformObjects::objects);
}

void PlatformActivator::Describe(Schema<PlatformActivator>& schema) {
    schema.Field("platformGroups", &PlatformActivator::platformGroups);
    schema.Field("forcePlatform", &PlatformActivator::forcePlatform);
    schema.Field("forcedPlatform", &PlatformActivator::forcedPlatform);
}

void PlatformActivator::OnFrame() {
    // Clearing `forcePlatform` later does not undo the switch; the last platform applied stays in
    // force.
    if (forcePlatform && forcedPlatform != inForce) Apply(forcedPlatform);
}

void PlatformActivator::Apply(TargetPlatform platform) {
    inForce = platform;
    for (const PlatformObjects& group : platformGroups) {
        for (const Ref<SceneObject>& object : group.objects) {
            // An object listed in several groups ends up as the last of them says.
            if (object) object->SetActive(group.platform == platform);
        }
    }
}
