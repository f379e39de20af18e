#include "core/TickSystem.h"

#include "engine/base/Time.h"

// The events outlive their scene, and would keep the room of the busiest moment of every scene before.
void TickSystem::OnCreate() {
    for (Channel& channel : channels) channel.event.ShrinkToFit();
}

void TickSystem::OnFrame() {
    for (Channel& channel : channels) {
        channel.elapsed += Time::Delta();
        if (channel.elapsed <= channel.period) continue;
        // The remainder is dropped on purpose: every speed and timer of the game is tuned to that pace.
        channel.elapsed = 0;
        channel.event.Raise();
    }
}
