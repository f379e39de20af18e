/*
 * Lists the gun's upgrades as a row of tiles and swaps the selected one for the shop's offer. Open
 * builds the tiles from the gun and selects the first, and Close destroys them, so they never
 * outlive one opening. Merging and selling live in ReplaceSelector, which changes the gun through
 * TakeOff and PutOn and then calls Reopen for a fresh row. While opened is true, currentReplacing
 * points at a tile, and the key handling and the sliding rely on that.
 */
#include "items/upgrades/ReplaceMenu.h"

#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "items/displays/ItemLayout.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/ReplaceSelector.h"
#include "player/Player.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr float slideRate = 18;  // of the way that is left, a real second

// Needs a selected offer; unlike the upgrade in a tile, it may not be null.
const ItemSO& Offer() {
    return *ItemSelection::instance->currentSelected->reference;
}

std::string TextOf(const ItemSO* upgrade) {
    if (!upgrade) return "<color=grey>AN EMPTY SLOT.</color>";
    return fmt::format("<color=red>{}</color>\n{}", upgrade->ShownName(),
                       ItemSelection::DescriptionOf(*upgrade));
}

}  // namespace

void ReplaceMenu::Describe(Schema<ReplaceMenu>& schema) {
    schema.Field("folder", &ReplaceMenu::folder).Required();
    schema.Field("_placeHolder", &ReplaceMenu::_placeHolder).Required();
    schema.Field("row", &ReplaceMenu::row).Required();
    schema.Field("allReplacingUi", &ReplaceMenu::allReplacingUi);
    schema.Field("weaponImage", &ReplaceMenu::weaponImage).Required();
    schema.Field("canMergeImage", &ReplaceMenu::canMergeImage).Required();
    schema.Field("offerImage", &ReplaceMenu::offerImage).Required();
    schema.Field("offerName", &ReplaceMenu::offerName).Required();
    schema.Field("description", &ReplaceMenu::description).Required();
    schema.Method("Open", &ReplaceMenu::Open);
    schema.Method("Close", &ReplaceMenu::Close);
    schema.Method("Replace", &ReplaceMenu::Replace);
}

void ReplaceMenu::Open(bool openingAsReplace) {
    // Leaves everything as it was when the shop is not taking input, so a Reopen at such a time
    // ends with the menu closed.
    if (!ItemSelection::instance->TakesInput()) return;
    opened = true;
    folder->SetActive(true);
    for (const Ref<SceneObject>& part : allReplacingUi) part->SetActive(openingAsReplace);
    weaponImage->sprite = Weapon::instance->weapon->weaponSprite;
    ShowOffer();
    MakeTiles();
    // MakeTiles makes at least one tile, so there is a front to select.
    Select(*slots.front());
}

void ReplaceMenu::ShowOffer() const {
    offerImage->sprite = Offer().itemImage;
    offerName->text = Offer().ShownName();
}

void ReplaceMenu::MakeTiles() {
    const Weapon& gun = *Weapon::instance;
    const int applied = static_cast<int>(gun.appliedBullets.size());
    // Enough tiles for the gun's slots and for all that is on it, and never fewer than one. With 6
    // slots and 2 upgrades, tiles 0 and 1 are filled and 2 to 5 are empty; with 8 upgrades there
    // are 8 tiles.
    for (int slot = 0; slot < std::max({gun.weapon->ammoSlot, applied, 1}); ++slot) {
        SceneObject& tile = Instantiate(_placeHolder->Object(), &row->Object());
        slots.emplace_back(tile.Get<ReplaceSelector>());
        slots.back()->Fill(slot, slot < applied ? gun.appliedBullets[slot] : nullptr);
        tile.SetActive(true);
    }
}

void ReplaceMenu::Close() {
    for (const Ref<ReplaceSelector>& tile : slots) {
        tile->Object().SetActive(false);  // out of the row at once
        Destroy(tile->Object());
    }
    // The list and the selection are dropped along with the tiles, so that neither refers to a
    // destroyed one.
    slots.clear();
    currentReplacing = nullptr;
    opened = false;
    folder->SetActive(false);
}

void ReplaceMenu::Reopen(const ItemSO* selected) {
    Close();
    Open(false);
    for (const Ref<ReplaceSelector>& tile : slots) {
        // Open has already selected the first tile, which stays selected if nothing matches. If
        // several tiles hold the upgrade, the last one wins.
        if (selected && tile->bullet == selected) Select(*tile);
    }
}

void ReplaceMenu::Select(ReplaceSelector& tile) {
    // The old arrow goes off before the new one comes on. The other way round, selecting the same
    // tile again would leave it without an arrow.
    if (currentReplacing) currentReplacing->selectedArrow->SetActive(false);
    currentReplacing = &tile;
    tile.selectedArrow->SetActive(true);
    description->text = TextOf(tile.bullet);
}

void ReplaceMenu::Replace() {
    if (!currentReplacing) return;
    int& foundBullets = Player::instance->pickedUpBullets;
    // A slot locked in the item shop keeps its item here, and an item is no upgrade for the gun.
    const bool isRefused = !currentReplacing->bullet || !Offer().isBullet || foundBullets < 1;
    if (isRefused) return PlaySfx(PlaySoundGlobal::instance->deny);
    --foundBullets;
    // The old upgrade comes off before the offer goes on, so the gun does not carry both at once.
    TakeOff(*currentReplacing->bullet);
    PutOn(Offer());
    PlaySfx(PlaySoundGlobal::instance->purchase);
    Close();
}

bool ReplaceMenu::CanMerge(const ItemSO* upgrade) {
    // Compares pointers, so both copies must be the very same item. An upgrade on the gun once
    // gives a count of 1 and cannot merge.
    return upgrade && upgrade->canUpgradeTier && upgrade->nextTier &&
           std::ranges::count(Weapon::instance->appliedBullets, upgrade) > 1;
}

void ReplaceMenu::PutOn(const ItemSO& upgrade) {
    ItemSelection::instance->ApplyBulletWithPreviousTiers(upgrade);
    ItemLayout::instance->AddBullet(upgrade);
}

void ReplaceMenu::TakeOff(const ItemSO& upgrade) {
    ItemSelection::instance->RemoveBulletAndPreviousTiers(upgrade);
    ItemLayout::instance->RemoveBullet(upgrade);
}

void ReplaceMenu::OnFrame() {
    if (!opened) return;
    const InputManager& input = *InputManager::Instance;
    if (input.CheckMenuKeyDown(GameAction::MoveLeft)) Step(-1);
    if (input.CheckMenuKeyDown(GameAction::MoveRight)) Step(1);
    // A merge rebuilds the row, so the next line must read currentReplacing again and not keep the
    // tile from here.
    if (input.CheckKeyDown(GameAction::Interact)) currentReplacing->Merge();
    if (input.CheckKeyDown(GameAction::ViralShot)) currentReplacing->Sell();
}

void ReplaceMenu::Step(int step) {
    const int count = static_cast<int>(slots.size());
    // Relies on replaceSlot being the tile's index in slots, as MakeTiles numbers them. From the
    // first of 6 tiles, a step of -1 gives (0 - 1 + 6) % 6 = 5.
    slots[(currentReplacing->replaceSlot + step + count) % count]->SelectMe();
}

void ReplaceMenu::OnLateFrame() {
    // Updated even with the menu closed, from what is on the gun at that moment.
    canMergeImage->Object().SetActive(std::ranges::any_of(Weapon::instance->appliedBullets, CanMerge));
    if (opened) SlideRow();
}

/// Towards the selected tile, but no further than the row's own ends.
void ReplaceMenu::SlideRow() const {
    const float room = row->Object().Parent()->Get<Box>()->Area().Size().x;
    // Half of what sticks out of the parent. A row of 1000 in a room of 400 may move 300 either
    // way; a row that fits gets 0 and stays centred.
    const float slack = std::max(0.0f, (row->Area().Size().x - room) / 2);
    // Moving the row by minus the tile's position centres that tile. With a slack of 300, a tile
    // at 100 gives -100, but one at 450 stops at -300.
    const float target = std::clamp(-currentReplacing->Object().LocalPosition().x, -slack, slack);
    // A frame of 0.01 s covers 0.18 of the way. The cap stops a long frame from overshooting: 0.1
    // s would give 1.8.
    const float share = std::min(1.0f, slideRate * Time::UnscaledDelta());
    row->SetOffset({Lerp(row->Offset().x, target, share), row->Offset().y});
}
