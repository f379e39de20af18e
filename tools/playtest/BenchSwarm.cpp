/*
 * Times the simulation of a bullet swarm without drawing it. A small content of its own, laid over
 * the game's, supplies the scene; after the warm-up, processor time, allocations and hits are all
 * taken over the same 600 frames.
 */
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "playtest/AllocationCount.h"
#include "playtest/Bench.h"
#include "playtest/Commands.h"
#include "playtest/ErrorCount.h"
#include "playtest/Report.h"
#include "playtest/Swarm.h"

namespace {

void RunFrames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60, Engine::Draw::No);
}

// Reading also resets each target, so the next call counts only newer hits.
int TakeHits() {
    int hits = 0;
    for (SwarmTarget& target : FindAll<SwarmTarget>()) hits += std::exchange(target.hits, 0);
    return hits;
}

}  // namespace

int BenchSwarmCommand(const Content& content, const SwarmOptions& options) {
    // The component types come first, as the arena content loaded next uses them.
    RegisterComponents<Swarm, SwarmTarget>();
    const Content arena({.folder = DataFolder() / "playtest", .base = &content});
    if (!arena.PrintErrors()) return Report().Number("errors", arena.Errors().size()).Finish(false);

    ErrorCount errors;
    Engine engine(arena, {});
    engine.Open("swarm");
    FindFirst<Swarm>()->SetBulletCount(options.bullets);
    RunFrames(engine, warmUpFrames);
    // Drops the hits of the warm-up.
    TakeHits();

    const auto allocationsBefore = AllocationCount();
    const double start = ThreadMilliseconds();
    RunFrames(engine, timedFrames);
    const double milliseconds = ThreadMilliseconds() - start;
    // A double, so that 900 allocations in 600 frames come out as 1.5 and not 1.
    const double allocations = AllocationCount() - allocationsBefore;

    return Report()
        .Number("ms_per_frame", milliseconds / timedFrames)
        .Number("hits", TakeHits())
        .Number("allocations_per_frame", allocations / timedFrames)
        .Finish(errors.count == 0);
}
