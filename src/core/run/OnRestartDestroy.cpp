/*
 * Clears its object away by the route that usePool names: back to the pool, or destroyed for good.
 */
#include "core/run/OnRestartDestroy.h"

#include "core/Spawn.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"

void OnRestartDestroy::Describe(Schema<OnRestartDestroy>& schema) {
    schema.Field("usePool", &OnRestartDestroy::usePool);
}

void OnRestartDestroy::Return() {
    if (usePool) {
        ReturnToPool(Object());
    } else {
        Destroy(Object());
    }
}
