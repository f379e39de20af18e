/*
 * Runs a dropped chest that rolls its content, a gun or an item, each time it is enabled. OnFrame
 * checks the distance to the player: an item chest is collected at once, while a gun is offered
 * through GameManager's shared prompt state and swapped once canPickupWeapon is set there. A swap
 * leaves the player's former gun in the chest, which goes on offering it until the despawn timer
 * runs out. Leaving the reach or being disabled withdraws the offer.
 */
#include "items/drops/DropChestBehaviour.h"

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "core/Stats.h"
#include "core/unlocks/AchievementHandler.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "items/drops/DropItemPickup.h"
#include "items/drops/WeaponPickupNotifier.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr float weaponChance = 0.9f;
constexpr float reach = 0.65f;
constexpr Vec2 swapImpulse{0, 3};
constexpr int weaponsForSquid = 5;

// Two masks bypass the chance: axolotl gets no gun from this roll, and squid gets one without
// drawing a number. For the others a gun comes up about nine times in ten.
bool RollIsWeapon() {
    const std::string& mask = Player::instance->character->maskName;
    if (mask == MaskNames::axolotl) return false;
    return mask == MaskNames::squid || Random::Value() <= weaponChance;
}

void ShowPrompt(GameManager& game, bool shown) {
    game.canTalk = shown;
    if (game.pickupIcon) game.pickupIcon->SetActive(shown);
}

void CountWeapon() {
    // The fifth gun counted is the first to make the unlock call.
    if (++Stats::instance->pickedUpWeapons < weaponsForSquid) return;
    AchievementHandler::instance->CallAchievemetnUnlock(AchievementHandler::instance->squid);
}

}  // namespace

void DropChestBehaviour::Describe(Schema<DropChestBehaviour>& schema) {
    schema.Include<FloatingDrop>();
    schema.Field("rend", &DropChestBehaviour::rend).Required();
    schema.Field("weap", &DropChestBehaviour::weap).Required();
    schema.Field("item", &DropChestBehaviour::item).Required();
    schema.Field("container", &DropChestBehaviour::container).Required();
    schema.Field("weaponContainer", &DropChestBehaviour::weaponContainer).Required();
    schema.Field("outlineWeaponContainer", &DropChestBehaviour::outlineWeaponContainer).Required();
    schema.Field("original", &DropChestBehaviour::original).Required();
    schema.Field("weaponImage", &DropChestBehaviour::weaponImage).Required();
    schema.Field("despawnDelay", &DropChestBehaviour::despawnDelay);
}

void DropChestBehaviour::OnEnable() {
    FloatingDrop::OnEnable();
    // Objects are reused, so the state of the last chest has to be cleared before the new roll
    // shows.
    alreadyPickedup = false;
    isWeap = RollIsWeapon();
    // RollWeapon may return null; the chest then stays a gun chest with no gun, which OnFrame
    // neither offers nor collects.
    myWeapon = isWeap ? DropItemPickup::instance->RollWeapon() : nullptr;
    if (!isWeap) GameManager::instance->weaponDropPity = 0;
    Show();
}

void DropChestBehaviour::ForceWeapon() {
    // A chest that already rolled a gun keeps it, and no second roll is spent.
    if (std::exchange(isWeap, true)) return;
    myWeapon = DropItemPickup::instance->RollWeapon();
    Show();
}

void DropChestBehaviour::OnFrame() {
    FloatingDrop::OnFrame();
    if (!IsPlayerInReach()) {
        WithdrawOffer();
    } else if (!isWeap) {
        // Returns at once because the chest has gone back to the pool and must not be redrawn or
        // timed any further.
        return CollectItem();
    } else if (myWeapon) {
        OfferWeapon();
    }
    // Follows the reach check so that the frame's outline matches the insideRange just set.
    Show();
    // Runs down even while the player stands at the chest, and a swap does not extend it.
    despawnDelay -= Time::Delta();
    if (despawnDelay <= 0) ReturnToPool(Object());
}

void DropChestBehaviour::Touch(Player&) {
    if (!isWeap) CollectItem();
}

bool DropChestBehaviour::IsPlayerInReach() const {
    const Player& player = *Player::instance;
    // A player whose graphic is switched off counts as out of reach, which also withdraws a
    // standing offer.
    return player.graphic->IsActiveSelf() && Distance(player.Position(), Position()) <= reach;
}

void DropChestBehaviour::OfferWeapon() {
    GameManager& game = *GameManager::instance;
    insideRange = true;
    if (game.canPickupWeapon) SwapWeapon();
    // Set after a possible swap, so that it names the gun now in the chest and not the one just
    // taken.
    game.insideWeapon = myWeapon;
    ShowPrompt(game, true);
}

/// Only its own offer, since the prompt may be another chest's or a character's.
void DropChestBehaviour::WithdrawOffer() {
    GameManager* game = GameManager::instance.Get();
    // The flag is cleared even when GameManager is already gone, which can matter as OnDisable
    // calls this too.
    if (!std::exchange(insideRange, false) || !game) return;
    game->insideWeapon = nullptr;
    game->canPickupWeapon = false;
    game->pressedInteract = false;
    ShowPrompt(*game, false);
}

void DropChestBehaviour::SwapWeapon() {
    // Cleared first so that one request makes one swap; left set, it would swap the guns back on
    // the next frame.
    GameManager::instance->canPickupWeapon = false;
    GameManager::instance->pressedInteract = false;
    // Must precede the swap, while myWeapon is still the gun being taken.
    WeaponPickupNotifier::instance->PickUpWeapon(*myWeapon);
    std::swap(Weapon::instance->weapon, myWeapon);
    Announce("PICKED UP WEAPON", PlaySoundGlobal::instance->pickUpWeapon);
    rb->AddImpulse(swapImpulse);
    rb->AddTorqueImpulse(Random::Range(-1.0f, 1.0f));
    // Trading back and forth at the same chest counts as one gun.
    if (!std::exchange(alreadyPickedup, true)) CountWeapon();
}

void DropChestBehaviour::CollectItem() {
    // Only a count is kept; the item itself is rolled when DropItemPickup opens.
    ++DropItemPickup::instance->itemFound;
    Announce("PICKED UP ITEM", PlaySoundGlobal::instance->purchase);
    ReturnToPool(Object());
}

void DropChestBehaviour::Announce(std::string_view text, const Sound* sound) const {
    GameManager::instance->ShowCustomText(text, Position());
    PlaySfx(sound);
    SpawnEffect(Spawnables::instance->enemyDeathExplosion, Position());
}

void DropChestBehaviour::Show() const {
    rend->sprite = isWeap ? weap : item;
    const Sprite* gunFrame = insideRange ? outlineWeaponContainer : weaponContainer;
    container->sprite = isWeap ? gunFrame : original;
    weaponImage->SetEnabled(myWeapon != nullptr);
    if (myWeapon) weaponImage->sprite = myWeapon->weaponSprite;
}
