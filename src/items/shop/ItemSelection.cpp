/*
 * Runs a visit to the shop: opens it, fills its slots, moves the highlight and closes it. Open
 * stops game time and calls Roll, which draws offers for the slots, puts them on sale and
 * highlights the first; CloseShop starts time again. While a clip plays, playingRollAnimation
 * keeps TakesInput false until StopItemShop or OpenBulletShop clears it. The item shop and the
 * bullet shop share the same slots, and currentShop decides which draw fills them.
 */
#include "items/shop/ItemSelection.h"

#include "core/GameManager.h"
#include "core/run/WaveHandler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "items/displays/StatsShow.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ShopButtons.h"
#include "items/shop/ShopCarousel.h"
#include "items/upgrades/BulletRound.h"
#include "items/upgrades/ReplaceMenu.h"
#include "player/Player.h"

namespace {

constexpr float inputCooldown = 0.1f;  // real seconds between steps of the highlight
constexpr float shopMusicPitch = 0.4f;

constexpr std::string_view openClip = "itemShop_open";
constexpr std::string_view stayClip = "itemShop_stay";
constexpr std::string_view rerollClip = "itemShop_reroll";
constexpr std::string_view closeClip = "itemShop_close";
constexpr std::string_view closedClip = "itemShop_closeStay";

// An empty list passes both tests. The two lists must not mix, since each shop draws from its own.
void CheckShop(const ItemSelection& shop, Problems& problems) {
    problems.Unless(std::ranges::all_of(shop.rarePull, &ItemSO::isBullet), "rarePull is for bullet upgrades");
    problems.Unless(std::ranges::none_of(shop.epicPull, &ItemSO::isBullet), "epicPull is for items");
    for (const std::string_view clip : {openClip, stayClip, rerollClip, closeClip, closedClip})
        problems.Unless(shop.anim && shop.anim->FindClip(clip), fmt::format("anim needs the clip {}", clip));
}

}  // namespace

void ItemSelection::Describe(Schema<ItemSelection>& schema) {
    schema.Field("rarePull", &ItemSelection::rarePull).Required();
    schema.Field("epicPull", &ItemSelection::epicPull).Required();
    schema.Field("extraItems", &ItemSelection::extraItems);
    schema.Field("menuFolder", &ItemSelection::menuFolder).Required();
    schema.Field("bulletApplyingFolder", &ItemSelection::bulletApplyingFolder).Required();
    schema.Field("itemSelectables", &ItemSelection::itemSelectables).Required();
    schema.Field("carousel", &ItemSelection::carousel).Required();
    schema.Field("itemShopParts", &ItemSelection::itemShopParts);
    schema.Field("bulletShopParts", &ItemSelection::bulletShopParts);
    schema.Field("itemName", &ItemSelection::itemName).Required();
    schema.Field("itemDescription", &ItemSelection::itemDescription).Required();
    schema.Field("commonStar", &ItemSelection::commonStar).Required();
    schema.Field("rareStar", &ItemSelection::rareStar).Required();
    schema.Field("epicStar", &ItemSelection::epicStar).Required();
    schema.Field("gemIcon", &ItemSelection::gemIcon).Required();
    schema.Field("bulletIcon", &ItemSelection::bulletIcon).Required();
    schema.Field("anim", &ItemSelection::anim).Required();
    schema.Field("statSheet", &ItemSelection::statSheet).Required();
    schema.Method("ShowStats", &ItemSelection::ShowStats);
    schema.Method("AddItem", &ItemSelection::AddItem);
    schema.Method("StopItemShop", &ItemSelection::StopItemShop);
    schema.Method("CallClose", &ItemSelection::CallClose);
    schema.Check(CheckShop);
}

// Despite their names, epicPull feeds the item draw and rarePull the bullet draw. Each shopNumb
// must equal the slot's index, because HighlightNewItem counts from it.
void ItemSelection::OnCreate() {
    instance = this;
    allItemsPull = epicPull;
    allBulletsPull = rarePull;
    for (int i = 0; i < std::ssize(itemSelectables); ++i) itemSelectables[i]->shopNumb = i;
    // ButtonShopHandler follows currentSelected without a check, so it must be set before any
    // visit. This needs at least one slot.
    currentSelected = itemSelectables.front();
}

void ItemSelection::OnFrame() {
    // Unscaled, because Open sets the time scale to 0 and a scaled timer would never run out.
    inputTimer -= Time::UnscaledDelta();
    if (inputTimer <= 0 && TakesInput()) ReadInput();
}

bool ItemSelection::TakesInput() const {
    return shopOpened && !playingRollAnimation && !IsCovered();
}

void ItemSelection::ShowStats() {
    if (TakesInput()) statSheet->ShowBox(true);
}

void ItemSelection::ReadInput() {
    const InputManager& input = *InputManager::Instance;
    const bool right = input.CheckMenuKeyDown(GameAction::MoveRight);
    // Right wins when both keys are down. The cooldown follows a step only, yet holds back every
    // key read here until it runs out.
    if (right || input.CheckMenuKeyDown(GameAction::MoveLeft)) {
        HighlightNewItem(right ? 1 : -1);
        inputTimer = inputCooldown;
    }
    if (input.CheckKeyDown(GameAction::Jump)) AddItem();
    // Click and Roll test TakesInput again. If both keys come down in one frame, Click starts the
    // closing clip and the reroll is refused without a charge.
    if (input.CheckKeyDown(GameAction::Reload)) ShopContinueHandler::instance->Click();
    if (input.CheckKeyDown(GameAction::Interact)) RerollHandler::instance->Roll();
}

void ItemSelection::OpenShop() {
    GameManager::instance->musicPlayer->pitch = shopMusicPitch;
    Open(CurrentShopType::PowerUp);
    PlayAndWait(openClip);
}

void ItemSelection::OpenBulletShop() {
    Open(CurrentShopType::Bullet);
    // No clip plays here whose event could clear the flag, which is true at the start and still
    // true after a closing clip.
    playingRollAnimation = false;
}

void ItemSelection::Open(CurrentShopType type) {
    shopOpened = true;
    // Roll below picks its draw by this, so it must be set first.
    currentShop = type;
    Time::SetScale(0);
    menuFolder->SetActive(true);
    for (const Ref<SceneObject>& part : itemShopParts) part->SetActive(type == CurrentShopType::PowerUp);
    for (const Ref<SceneObject>& part : bulletShopParts) part->SetActive(type == CurrentShopType::Bullet);
    // The reroll price starts afresh with each opening, also when CloseShop reopens the bullet
    // shop.
    RerollHandler::instance->rerollCount = 0;
    Roll();
}

void ItemSelection::OpenBulletRound(bool show, bool closeShop) {
    bulletApplyingFolder->SetActive(show);
    if (show) BulletRound::instance->SpinIn();
    if (closeShop) CloseShop(false);
}

bool ItemSelection::IsCovered() const {
    return statSheet->box->IsActive() || bulletApplyingFolder->IsActive() ||
           (ReplaceMenu::instance && ReplaceMenu::instance->opened);
}

void ItemSelection::Roll() {
    if (currentShop == CurrentShopType::Bullet) {
        DrawBullets();
    } else {
        DrawItems();
    }
    for (const Ref<ItemSelectable>& slot : itemSelectables) slot->PutOnSale();
    // With the turn back at 0, the TurnTo(0) inside Highlight finds no way to go, so a new draw
    // shows its first slot at once instead of sliding to it.
    carousel->ResetPos();
    Highlight(*itemSelectables.front());
}

void ItemSelection::RollWithAnimation() {
    Roll();
    PlayAndWait(rerollClip);
}

void ItemSelection::HighlightNewItem(int j) {
    const int count = static_cast<int>(itemSelectables.size());
    // Adding count keeps the index from going negative: with five slots, a step of -1 from slot 0
    // gives (-1 + 5) % 5 = 4, and +1 from slot 4 gives 0.
    itemSelectables[((currentSelected->shopNumb + j) % count + count) % count]->HighlightMe();
}

void ItemSelection::Highlight(ItemSelectable& slot) {
    currentSelected = &slot;
    carousel->TurnTo(slot.shopNumb);
    const ItemSO* item = slot.reference;
    itemName->text = item ? item->ShownName() + slot.NameSuffix() : "";
    itemDescription->text = item ? DescriptionOf(*item) + slot.DescriptionSuffix() : "";
}

const Sprite* ItemSelection::StarOf(ItemSO::Rarity rarity) const {
    // The order must match the values of the Rarity enumerators, which serve as the index.
    return std::array{commonStar, rareStar, epicStar}[static_cast<size_t>(rarity)];
}

/// The clip's last event lets input through again, or closes the shop.
void ItemSelection::PlayAndWait(std::string_view clip) {
    playingRollAnimation = true;
    anim->Play(clip);
}

void ItemSelection::StopItemShop() {
    playingRollAnimation = false;
    anim->Play(stayClip);
}

void ItemSelection::StartClosing() {
    PlayAndWait(closeClip);
}

void ItemSelection::CloseShop(bool resetLevelUp) {
    Player& player = *Player::instance;
    shopOpened = false;
    if (!WaveHandler::instance->isInPile) GameManager::instance->musicPlayer->pitch = 1;
    if (resetLevelUp) --player.leveledUpCount;
    Time::SetScale(1);
    menuFolder->SetActive(false);
    anim->Play(closedClip);
    // This must come last, since reopening sets shopOpened, the time scale and the folder that the
    // lines above have just reset. With two found bullets, recycling one closes the shop and opens
    // it again for the other; at zero it stays closed.
    if (currentShop == CurrentShopType::Bullet && player.pickedUpBullets > 0) OpenBulletShop();
}
