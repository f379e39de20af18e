/*
 * Acts on whatever is inside the zone: a bullet is told which zone it is in, the player gets a
 * push for the next movement step, and a dynamic body gets a force.
 */
#include "player/abilities/CurrentZone.h"

#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "player/Player.h"
#include "weapons/projectiles/Bullet.h"

void CurrentZone::Describe(Schema<CurrentZone>& schema) {
    schema.Field("forceStrength", &CurrentZone::forceStrength);
    schema.Field("playerStrength", &CurrentZone::playerStrength);
    schema.Field("continuousForce", &CurrentZone::continuousForce);
}

void CurrentZone::OnTriggerStay(Collider& other) {
    if (continuousForce) Carry(other);
}

void CurrentZone::OnTriggerEnd(Collider& other) {
    auto* bullet = other.Get<Bullet>();
    // Where zones overlap, the bullet may already belong to another one, and leaving this zone
    // must not clear that.
    if (bullet && bullet->insideCurrent.Get() == this) bullet->insideCurrent = nullptr;
}

void CurrentZone::Carry(Collider& other) {
    const Vec2 push = Direction() * playerStrength;
    if (auto* bullet = other.Get<Bullet>()) {
        bullet->insideCurrent = this;
    } else if (auto* player = other.Get<Player>()) {
        // Only steering uses the pushes up. Saved through a hold, they would fling the player at its end.
        if (player->IsInControl() && !player->dashing) player->externalForce += push;
    } else if (auto* body = other.Get<Body>(); body && body->kind == Body::Kind::Dynamic) {
        body->AddForce(push * Time::Delta());
    }
}
