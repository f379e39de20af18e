#include "playtest/bot/Eyes.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "weapons/damage/DamageDealer.h"

namespace {

constexpr float attentionRange = 8;
constexpr int glancesToReact = 2;

}  // namespace

void Eyes::Glance() {
    const auto elapsed = static_cast<float>(Time::Now() - lastGlance);
    if (elapsed <= 0) return;
    lastGlance = Time::Now();

    const std::vector<Threat> before = std::exchange(seen, {});
    noticed.clear();
    for (const DamageDealer& dealer : FindAll<DamageDealer>()) {
        if (!dealer.isEnemy && !dealer.isBoth) continue;
        const Collider* collider = dealer.Get<Collider>();
        if (!collider || !collider->IsRunning()) continue;
        if (Distance(dealer.Position(), Player::instance->Position()) > attentionRange) continue;

        Threat& threat = seen.emplace_back(Threat{&dealer.Object(), collider->Bounds(), {}});
        const auto last =
            std::ranges::find(before, &dealer.Object(), [](const Threat& t) { return t.object.Get(); });
        if (last == before.end()) continue;
        threat.velocity = (threat.bounds.Centre() - last->bounds.Centre()) / elapsed;
        threat.glances = last->glances + 1;
        if (threat.glances >= glancesToReact) noticed.push_back(threat);
    }
}
