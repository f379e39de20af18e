// The status effects that a hit leaves on an enemy.

#include "core/Conjurer.h"
#include "core/GameLayers.h"
#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "items/pickups/GemHandler.h"
#include "player/Player.h"
#include "weapons/beams/LightningEffect.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/damage/HitReceiver.h"

namespace {

constexpr float plagueChance = 0.25f;  // for each copy of the item
constexpr float bleedingAoeRadius = 2;
// A laceration of 1.3 gives a chance of 1.3 / 6.5, or 20%.
constexpr float lacerationForCertainty = 6.5f;
constexpr int damagePerClot = 2;
constexpr int shredSlashes = 3;
constexpr float shredInterval = 0.11f;

void Twice(auto action) {
    action();
    action();
}

// Gives one energy a call. Inflict runs it through Twice, so an AmmoRestore hit gives two.
void RestoreAmmo() {
    GameManager::instance->ShowCustomText("RELOADED!", Player::instance->Position());
    PlaySfx(PlaySoundGlobal::instance->reload);
    ++Player::instance->energy;
}

void ShedClots(Vec2 position, float damage) {
    for (int left = static_cast<int>(damage) / damagePerClot; left > 0; --left) {
        GemHandler::Spawn(*Spawnables::instance->gemS, position, Random::InsideUnitCircle())
            .CanPickUpDelayStarter();
    }
}

}  // namespace

// Rolled at a life's first hit, by when its maker has said whose side it is on.
void DamageDealer::RollPlague() {
    // The flag is set before the side is checked, so a dealer that is not friendly uses up its
    // roll as well. The flag also keeps a later hit from adding a second Plague.
    if (std::exchange(hasRolledPlague, true) || !IsFriendly()) return;
    if (Random::Value() < plagueChance * Stats::instance->thePlague) dotType.push_back(DotType::Plague);
}

void DamageDealer::InflictAll(const Hit& hit) {
    RollPlague();
    // The list must not change during this loop. Plague is therefore added before it, Inflict is
    // const, and spent entries are erased after it.
    for (const DotType type : dotType) Inflict(type, hit);
    std::erase(dotType, DotType::None);
    std::erase(dotType, DotType::Shred);  // spent by its first hit
}

// Most effects appear at the receiver, but Shred's slashes start from the dealer and the bleeding
// area is centred on the point of contact. Effects that need a strength get `damage` without the
// hit's factor.
void DamageDealer::Inflict(DotType type, const Hit& hit) const {
    const Spawnables& spawnables = *Spawnables::instance;
    const Vec2 position = hit.receiver.Position();
    Enemy& enemy = *hit.enemy;
    switch (type) {
        case DotType::Plague: return enemy.StartPlague();
        case DotType::Burn: return enemy.StartBurning();
        case DotType::Bleeding:
            enemy.StartBleeding(false, damage);
            if (applyBleedingAoe) ApplyBleedingAoe(customPosition, bleedingAoeRadius);
            return;
        case DotType::Electricshock: return Twice([&] { LightningEffect::Strike(position, 1, 1); });
        case DotType::Toxic:
            return Twice([&] { SpawnEffect(spawnables.plagueBringer_explosionFx, position); });
        case DotType::Blackhole: return Twice([&] { SpawnPooled(*spawnables.blackHole, position); });
        case DotType::AmmoRestore: return Twice(RestoreAmmo);
        case DotType::SmokeScreen:
            Twice([&] { SpawnEffect(spawnables.smokeScreen, position); });
            return enemy.StartSmoked();
        case DotType::Shred: return Conjurer::SpawnSlashes(shredSlashes, Position(), shredInterval);
        case DotType::ClotsOnDamage: return ShedClots(position, damage);
        // HeartOnHit ends up here on purpose of the list's other reader: ShedHearts counts those
        // entries itself.
        default: return;
    }
}

// Colliders without an Enemy on their own object are skipped. The struck enemy is not excluded, so
// it can be started bleeding a second time.
void DamageDealer::ApplyBleedingAoe(Vec2 centre, float radius) const {
    for (const Collider* collider : Physics::OverlapCircleAll(centre, radius, Layers::enemy)) {
        if (auto* enemy = collider->Get<Enemy>()) enemy->StartBleeding(false, damage);
    }
}

// Rolled on every enemy hit, whatever `dotType` holds.
void DamageDealer::Lacerate(Enemy& enemy) const {
    if (Random::Value() < Stats::instance->laceration / lacerationForCertainty)
        enemy.StartBleeding(true, damage);
}
