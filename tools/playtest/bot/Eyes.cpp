/*
 * Each glance rebuilds the gems and threats near the player from scratch. A threat is matched by
 * its object with the glance before, which gives its velocity and its count of glances in a row; a
 * high enough count puts it in `noticed`.
 */
#include "playtest/bot/Eyes.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "items/pickups/GemHandler.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"

namespace {

constexpr float attentionRange = 8;
constexpr int glancesToReact = 2;

bool IsNear(const Component& thing) {
    return Distance(thing.Position(), Player::instance->Position()) <= attentionRange;
}

}  // namespace

void Eyes::Glance() {
    const auto elapsed = static_cast<float>(Time::Now() - lastGlance);
    // Two glances at the same moment would divide by zero when working out velocity, so the
    // earlier lists stand.
    if (elapsed <= 0) return;
    lastGlance = Time::Now();
    LookForThreats(elapsed);
    LookForGems();
}

void Eyes::LookForGems() {
    gems.clear();
    for (const GemHandler& gem : FindAll<GemHandler>()) {
        if (IsNear(gem)) gems.push_back(gem.Position());
    }
}

void Eyes::LookForThreats(float elapsed) {
    const std::vector<Threat> before = std::exchange(seen, {});
    noticed.clear();
    for (const DamageDealer& dealer : FindAll<DamageDealer>()) {
        if (!dealer.isEnemy && !dealer.isBoth) continue;
        const Collider* collider = dealer.Get<Collider>();
        if (!collider || !collider->IsRunning() || !IsNear(dealer)) continue;

        Threat& threat = seen.emplace_back(Threat{&dealer.Object(), collider->Bounds(), {}});
        const auto last =
            std::ranges::find(before, &dealer.Object(), [](const Threat& t) { return t.object.Get(); });
        // A first sight keeps 0 glances, so with 2 needed a threat is noticed at its third glance
        // in a row.
        if (last == before.end()) continue;
        threat.velocity = (threat.bounds.Centre() - last->bounds.Centre()) / elapsed;
        threat.glances = last->glances + 1;
        if (threat.glances >= glancesToReact) noticed.push_back(threat);
    }
}
