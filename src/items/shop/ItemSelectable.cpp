/*
 * Runs one offer in the shop. PutOnSale rolls its discount, price and curse, and the late frame
 * step redraws the offer from that state, so other methods only change the state and never the
 * picture. The reference has to be set before PutOnSale, which otherwise stops after clearing the
 * sold mark and restarting the delay.
 */
#include "items/shop/ItemSelectable.h"

#include "core/GameManager.h"
#include "core/PlaySoundGlobal.h"
#include "core/Spawn.h"
#include "core/Stats.h"
#include "core/run/DifficultyHandler.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/SaveKeys.h"
#include "items/shop/ItemSelection.h"
#include "player/MaskNames.h"
#include "player/Player.h"
#include "player/PlayerSO.h"

namespace {

constexpr float delayOnShowing = 0.5f;  // real seconds
constexpr float delayOnDrawing = 0.35f;
// Added to the run's infection, so an offer can be cursed even at zero: an infection of 0.2 gives
// a chance of 0.23.
constexpr float leastCurseChance = 0.03f;

constexpr int upgradePrice = 1;  // found bullets
constexpr float inflationPerWave = 1.15f;
constexpr float discountFactor = 0.7f;
constexpr float squidFactor = 1.34f;
constexpr float hardFactor = 1.3f;

float DiscountChance() {
    return Preferences::GetInt(SaveKeys::discountBoost) >= 1 ? 0.1f : 0.05f;
}

std::optional<Curse> RollCurse() {
    if (Random::Value() > Stats::instance->infection + leastCurseChance) return std::nullopt;
    return Curse::RollInfectionBonusAndMalus();
}

}  // namespace

Color PriceColor(bool isAffordable) {
    return isAffordable ? Color::white : Color::red;
}

void ItemSelectable::Describe(Schema<ItemSelectable>& schema) {
    schema.Field("Image", &ItemSelectable::Image).Required();
    schema.Field("rarityImage", &ItemSelectable::rarityImage).Required();
    schema.Field("gemTag", &ItemSelectable::gemTag).Required();
    schema.Field("priceTag", &ItemSelectable::priceTag).Required();
    schema.Field("tierText", &ItemSelectable::tierText).Required();
    schema.Field("soldCross", &ItemSelectable::soldCross).Required();
    schema.Field("discountTag", &ItemSelectable::discountTag).Required();
    schema.Field("animatorStarter", &ItemSelectable::animatorStarter).Required();
    schema.Method("HighlightMe", &ItemSelectable::HighlightMe);
}

void ItemSelectable::OnEnable() {
    delay = delayOnShowing;
}

void ItemSelectable::OnLateFrame() {
    // Unscaled time lets the delays run out even when the game's clock is slowed or stopped.
    delay -= Time::UnscaledDelta();
    untouchDelay -= Time::UnscaledDelta();
    if (!reference) return;
    ShowOffer();
    ShowPrice();
}

void ItemSelectable::PutOnSale() {
    sold = false;
    untouchDelay = delayOnDrawing;
    animatorStarter->SetActive(false);
    if (!reference) return;
    // Bullets are never discounted. This must be settled before the price, because GemPrice reads
    // it.
    discounted = !reference->isBullet && Random::Value() <= DiscountChance();
    price = reference->isBullet ? upgradePrice : GemPrice();
    // A locked offer keeps the curse it was shown with, though its discount and price are worked
    // out again.
    if (!locked) curse = RollCurse();
}

// Each step after the first cuts to whole gems, so their order matters. For a price of 10 at a
// currentDifficulty of 2, 13.2 rounds to 13, a discount makes it 9, the squid mask 12 and the hard
// factor 15.
int ItemSelectable::GemPrice() const {
    const auto waves = static_cast<float>(DifficultyHandler::instance->currentDifficulty);
    float gems = std::nearbyint(std::pow(inflationPerWave, waves) * static_cast<float>(reference->price));
    if (discounted) gems = std::trunc(gems * discountFactor);
    if (Player::instance->character->maskName == MaskNames::squid) gems = std::trunc(gems * squidFactor);
    if (GameManager::instance->difficulty > 1) gems = std::trunc(gems * hardFactor);
    return RoundToInt(gems);
}

void ItemSelectable::HighlightMe() {
    ItemSelection& shop = *ItemSelection::instance;
    if (!shop.TakesInput() || delay > 0) return;
    PlaySfx(PlaySoundGlobal::instance->select);
    shop.Highlight(*this);
}

// Returns a reference, so that Sell can take the price straight out of it.
int& ItemSelectable::Purse() const {
    return reference && reference->isBullet ? Player::instance->pickedUpBullets : Stats::instance->gems;
}

// Does not check the purse, so the caller has to know that the price can be paid. Clearing the
// lock lets the next PutOnSale roll a new curse.
void ItemSelectable::Sell() {
    Purse() -= price;
    sold = true;
    locked = false;
}

std::string ItemSelectable::NameSuffix() const {
    return curse ? " (INFECTED)" : "";
}

std::string ItemSelectable::DescriptionSuffix() const {
    return curse ? "\n\n<color=red>" + curse->GetInfectionRollTextCompact() + "</color>" : "";
}

void ItemSelectable::ShowOffer() const {
    Image->sprite = reference->itemImage;
    Image->color = curse ? Color::red : Color::white;
    rarityImage->sprite = ItemSelection::instance->StarOf(reference->rarity);
    tierText->text = reference->isBullet ? std::string_view(reference->tier) : "";
    soldCross->SetActive(sold);
}

void ItemSelectable::ShowPrice() const {
    const ItemSelection& shop = *ItemSelection::instance;
    gemTag->sprite = reference->isBullet ? shop.bulletIcon : shop.gemIcon;
    gemTag->Object().SetActive(!sold);
    discountTag->SetActive(discounted && !sold);
    // A sold offer counts as affordable, so that its SOLD stays white even if the purchase emptied
    // the purse.
    priceTag->color = PriceColor(sold || IsAffordable());
    if (sold) {
        priceTag->text = "SOLD";
    } else {
        priceTag->Print("{}{}", price, discounted ? "!" : "");
    }
}
