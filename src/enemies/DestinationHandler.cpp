/*
 * Polls about three times a second and destroys its own object once `enemy` no longer refers to
 * anything.
 */
#include "enemies/DestinationHandler.h"

#include "engine/scene/Scene.h"

void DestinationHandler::OnEnable() {
    constexpr float interval = 0.3f;
    CallEvery(interval, interval, &DestinationHandler::Checker);
}

void DestinationHandler::Checker() {
    if (!enemy) Destroy(Object());
}
