/*
 * Runs the controls around the offers: the reroll, the way out, the wording of the buy button and
 * the padlocks. They keep hardly any state of their own, and rewrite their labels each late frame
 * from the gems, the found bullets and the highlighted slot. Rerolling and leaving act only while
 * ItemSelection takes input, then hand over to it for the new draw or the closing clip. The reroll
 * price also rests on rerollCount, which ItemSelection sets back to 0 at each opening.
 */
#include "items/shop/ShopButtons.h"

#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "engine/audio/Sound.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "interface/SaveKeys.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "player/Player.h"

namespace {

constexpr int rerollGemsPerWave = 3;
constexpr int recycleGemsBeyondLevel = 8;

// Click and the label share this test, so that the wording and the payment agree.
bool CanRecycle() {
    return ItemSelection::instance->currentShop == ItemSelection::CurrentShopType::Bullet &&
           Player::instance->pickedUpBullets > 0;
}

int RecycleGems() {
    return Player::instance->level + recycleGemsBeyondLevel;
}

bool OwnsLocks() {
    return Preferences::GetInt(SaveKeys::lockedReroll) > 0;
}

}  // namespace

void RerollHandler::Describe(Schema<RerollHandler>& schema) {
    schema.Field("text", &RerollHandler::text).Required();
    schema.Field("startingRoll", &RerollHandler::startingRoll);
    schema.Field("increasePercentage", &RerollHandler::increasePercentage);
    schema.Method("Roll", &RerollHandler::Roll);
}

// Each reroll adds the same amount instead of compounding. With the default 7 and 1.3 at
// difficulty 2, the first costs 7 + 0 + 6 = 13 and the second 7 + 9.1 + 6 = 22.1, rounded to 22.
int RerollHandler::FinalValue() const {
    const int forWaves = rerollGemsPerWave * DifficultyHandler::instance->currentDifficulty;
    return RoundToInt(startingRoll + increasePercentage * startingRoll * rerollCount + forWaves);
}

void RerollHandler::Roll() {
    ItemSelection& shop = *ItemSelection::instance;
    if (!shop.TakesInput() || FinalValue() > Stats::instance->gems) return;
    // Charged before rerollCount goes up, since FinalValue depends on it and would otherwise take
    // more than the price just checked.
    Stats::instance->gems -= FinalValue();
    ++rerollCount;
    shop.RollWithAnimation();
}

void RerollHandler::OnLateFrame() {
    text->Print("{}", FinalValue());
    text->color = PriceColor(FinalValue() <= Stats::instance->gems);
}

void ShopContinueHandler::Describe(Schema<ShopContinueHandler>& schema) {
    schema.Field("text", &ShopContinueHandler::text).Required();
    schema.Method("Click", &ShopContinueHandler::Click);
}

void ShopContinueHandler::Click() {
    // StartClosing turns input off, so a second click during the closing clip can't recycle
    // another bullet.
    if (!ItemSelection::instance->TakesInput()) return;
    if (CanRecycle()) {
        --Player::instance->pickedUpBullets;
        Stats::instance->gems += RecycleGems();
    }
    ItemSelection::instance->StartClosing();
}

void ShopContinueHandler::OnLateFrame() {
    if (CanRecycle()) {
        text->Print("RECYCLE +{} <sprite name=gem>", RecycleGems());
    } else {
        text->text = "CONTINUE";
    }
}

void ButtonShopHandler::Describe(Schema<ButtonShopHandler>& schema) {
    schema.Field("buy", &ButtonShopHandler::buy).Required();
    schema.Field("foundBullets", &ButtonShopHandler::foundBullets).Required();
}

void ButtonShopHandler::OnLateFrame() {
    const ItemSO* offer = ItemSelection::instance->currentSelected->reference;
    buy->text = offer && offer->isBullet ? "PICK UP" : "BUY";
    foundBullets->Print("{}", Player::instance->pickedUpBullets);
}

void LockHandler::Describe(Schema<LockHandler>& schema) {
    schema.Field("LOCK", &LockHandler::LOCK).Required();
    schema.Field("unlockedSp", &LockHandler::unlockedSp).Required();
    schema.Field("lockedSp", &LockHandler::lockedSp).Required();
    schema.Field("sound", &LockHandler::sound);
    schema.Method("LockMe", &LockHandler::LockMe);
    // The methods below follow myItem without a test, so the parent slot has to exist.
    schema.Check([](const LockHandler& lock, Problems& problems) {
        problems.Unless(lock.Object().GetInParents<ItemSelectable>() != nullptr, "it must be part of a slot");
    });
}

void LockHandler::OnCreate() {
    myItem = Object().GetInParents<ItemSelectable>();
}

void LockHandler::LockMe() {
    if (!OwnsLocks() || myItem->sold) return;
    myItem->locked = !myItem->locked;
    PlaySfx(sound);
}

void LockHandler::OnFrame() {
    const ItemSelection& shop = *ItemSelection::instance;
    // Every slot's padlock reads the same key, so only the highlighted one may answer.
    const bool isHighlighted = shop.TakesInput() && shop.currentSelected == myItem;
    if (isHighlighted && InputManager::Instance->CheckKeyDown(GameAction::ViralShot)) LockMe();
}

void LockHandler::OnLateFrame() {
    LOCK->SetEnabled(OwnsLocks());
    LOCK->sprite = myItem->locked ? lockedSp : unlockedSp;
}
