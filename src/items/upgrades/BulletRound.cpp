/*
 * Puts the shop's current offer into one chosen round of the magazine, at the price of a found
 * bullet. currentSlot says which round; MoveRound changes it, and Spin then redraws the texts and
 * the capacity bar from that round and the offer. Keys are read only while the menu is open, but
 * the button that opens it is updated in each late frame. Refresh leaves the round's used capacity
 * on shownTile, whose own late frame lights the marks from it.
 */
#include "items/upgrades/BulletRound.h"

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/BulletShow.h"
#include "items/upgrades/RoundPreview.h"
#include "player/Player.h"
#include "weapons/gun/BulletManager.h"
#include "weapons/gun/Weapon.h"

namespace {

// Null is passed on as it is. ActsInRound accepts that, but Refresh and ApplyCurrentBulletProperty
// need a real offer.
const ItemSO* Offer() {
    return ItemSelection::instance->currentSelected->reference;
}

bool IsOpen() {
    return ItemSelection::instance->bulletApplyingFolder->IsActive();
}

/// No other property does anything from inside a round, so the shop does not take a bullet for one.
bool ActsInRound(const ItemSO* offer) {
    return offer && offer->property == Bullet::Properties::AmmoRestore;
}

}  // namespace

void BulletRound::Describe(Schema<BulletRound>& schema) {
    schema.Field("openButton", &BulletRound::openButton).Required();
    schema.Field("bullets", &BulletRound::bullets).Required();
    schema.Field("shownTile", &BulletRound::shownTile).Required();
    schema.Field("selectionShow", &BulletRound::selectionShow).Required();
    schema.Field("bulletName", &BulletRound::bulletName).Required();
    schema.Field("bulletDescription", &BulletRound::bulletDescription).Required();
    schema.Field("capacityText", &BulletRound::capacityText).Required();
    schema.Field("bulletsAmmoes", &BulletRound::bulletsAmmoes).Required();
    schema.Field("currentApplyingBullet", &BulletRound::currentApplyingBullet).Required();
    schema.Field("fillerCapacity", &BulletRound::fillerCapacity).Required();
    schema.Field("anim", &BulletRound::anim).Required();
    schema.Field("moveUp", &BulletRound::moveUp).Required();
    schema.Field("moveDown", &BulletRound::moveDown).Required();
    schema.Field("firstSpin", &BulletRound::firstSpin).Required();
    schema.Method("Open", &BulletRound::Open);
    schema.Method("Close", &BulletRound::Close);
    schema.Method("MoveRound", &BulletRound::MoveRound);
    schema.Method("ApplyCurrentBulletProperty", &BulletRound::ApplyCurrentBulletProperty);
    schema.Method("EndAnim", &BulletRound::EndAnim);
    schema.Check([](const BulletRound& menu, Problems& problems) {
        for (const Clip* clip : {menu.moveUp, menu.moveDown, menu.firstSpin}) {
            if (menu.anim) menu.anim->CheckClip(clip, problems);
        }
    });
}

void BulletRound::Open() {
    if (ItemSelection::instance->TakesInput()) ItemSelection::instance->OpenBulletRound(true, false);
}

void BulletRound::Close() {
    ItemSelection::instance->OpenBulletRound(false, false);
}

// currentSlot is not reset, so the menu comes back on the round it last showed. Spin also fills in
// the texts.
void BulletRound::SpinIn() {
    shownTile->HighlightMe();
    Spin(*firstSpin);
}

void BulletRound::MoveRound(int add) {
    const int count = static_cast<int>(BulletManager::instance->allBullets.size());
    // Adding count keeps the sum from going negative for a step of -1: with six rounds, slot 0
    // gives (0 - 1 + 6) % 6 = 5, and a step of 1 from slot 5 gives 0. The magazine must hold at
    // least one round.
    currentSlot = (currentSlot + add + count) % count;
    PlaySfx(PlaySoundGlobal::instance->select);
    Spin(add <= 0 ? *moveUp : *moveDown);
}

void BulletRound::Spin(const Clip& clip) {
    // EndAnim leaves the animator disabled, so it is switched on again before the restart.
    anim->SetEnabled(true);
    anim->Restart(clip);
    Refresh();
}

void BulletRound::EndAnim() {
    anim->SetEnabled(false);
}

Bullets& BulletRound::Round() const {
    return BulletManager::instance->allBullets[currentSlot];
}

void BulletRound::ApplyCurrentBulletProperty() {
    // A reference, so the decrement below is taken from the player's own count.
    int& foundBullets = Player::instance->pickedUpBullets;
    if (foundBullets < 1) return PlaySfx(PlaySoundGlobal::instance->deny);
    --foundBullets;
    Bullets& round = Round();
    // The property, its slot cost and the item are recorded together, so that the round's lists
    // and its used capacity stay in step.
    round.appliedProperties.push_back(Offer()->property);
    round.currentCapacity += Offer()->bulletSlotCost;
    round.appliedBullets.push_back(Offer());
    PlaySfx(PlaySoundGlobal::instance->purchase);
    // Closes only after the round has taken all it needs from the offer. The second argument sets
    // this apart from Close, which passes false.
    ItemSelection::instance->OpenBulletRound(false, true);
}

void BulletRound::OnFrame() {
    if (!IsOpen()) return;
    if (InputManager::Instance->CheckMenuKeyDown(GameAction::MoveUp)) MoveRound(-1);
    if (InputManager::Instance->CheckMenuKeyDown(GameAction::MoveDown)) MoveRound(1);
}

void BulletRound::OnLateFrame() {
    // Runs with the menu closed as well, because the button belongs to the shop and must follow
    // its selection.
    openButton->SetActive(ActsInRound(Offer()));
}

void BulletRound::Refresh() const {
    const Bullets& round = Round();
    currentApplyingBullet->sprite = Offer()->itemImage;
    // The cast avoids integer division, and the lower bound of 1 avoids dividing by zero. A round
    // at 3 of 4 fills 0.75 and stays white; at 4 of 4 the bar is already red.
    fillerCapacity->fill = static_cast<float>(round.currentCapacity) / std::max(round.maxCapacity, 1);
    fillerCapacity->color = fillerCapacity->fill < 1 ? Color::white : Color::red;
    capacityText->Print("{}/{}", round.currentCapacity, round.maxCapacity);
    bulletsAmmoes->Print("{}/{}", currentSlot + 1, BulletManager::instance->allBullets.size());
    bulletName->Print("ROUND {}", currentSlot + 1);
    bulletDescription->text = RoundPreview(round, *Weapon::instance->weapon, *Offer());
    shownTile->currentAppliedSlots = round.currentCapacity;
}
