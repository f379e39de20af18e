/*
 * Writes a scaled copy of the unscaled time into each listed material on every frame, matching
 * materials and speeds by index.
 */
#include "core/presentation/GlobalShaderTime.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/Material.h"

void GlobalShaderTime::Describe(Schema<GlobalShaderTime>& schema) {
    schema.Field("allShaderToOverride", &GlobalShaderTime::allShaderToOverride);
    schema.Field("allShaderToOverrideMulti", &GlobalShaderTime::allShaderToOverrideMulti);
    schema.Check([](const GlobalShaderTime& clock, Problems& problems) {
        // The loop runs over the materials and reads the speed at the same index, so a shorter
        // list of speeds would be read past its end.
        problems.Unless(clock.allShaderToOverride.size() == clock.allShaderToOverrideMulti.size(),
                        "needs one speed for each material");
    });
}

void GlobalShaderTime::OnFrame() {
    for (size_t i = 0; i < allShaderToOverride.size(); ++i) {
        // The speed scales the total time, not the frame's: raising it from 1 to 2 at ten seconds
        // makes the clock jump from 10 to 20.
        const auto time = static_cast<float>(allShaderToOverrideMulti[i] * Time::UnscaledNow());
        SharedParameters(*allShaderToOverride[i]).Set("_UnscaledTime", time);
    }
}
