#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "items/shop/Curse.h"

class Image;
class Label;
struct ItemSO;

/// One slot of the shop: an offer, with its price and perhaps a curse.
class ItemSelectable final : public Component {
public:
    Ref<::Image> Image;
    Ref<::Image> rarityImage;
    Ref<::Image> gemTag;  // the currency
    Ref<Label> priceTag;
    Ref<Label> tierText;
    Ref<SceneObject> soldCross;
    Ref<SceneObject> discountTag;
    Ref<SceneObject> animatorStarter;  // activating it plays the sale

    int shopNumb = 0;  // its place in the row
    const ItemSO* reference = nullptr;
    int price = 0;  // gems, or found bullets for an upgrade
    bool discounted = false;
    bool sold = false;
    bool locked = false;  // the offer and its curse outlast a draw
    std::optional<Curse> curse;

    static void Describe(Schema<ItemSelectable>& schema);

    /// After each draw: rolls the discount and the curse, and sets the price.
    void PutOnSale();
    void HighlightMe();

    /// It has an offer, which has been on show for long enough not to be bought by accident.
    bool IsReadyToSell() const { return reference && delay <= 0 && untouchDelay <= 0; }
    bool IsAffordable() const { return Purse() >= price; }
    /// Takes the payment.
    void Sell();

    // What the curse adds to the item's texts; empty without one.

    std::string NameSuffix() const;
    std::string DescriptionSuffix() const;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    int& Purse() const;
    int GemPrice() const;
    void ShowOffer() const;
    void ShowPrice() const;

    float delay = 0;         // real seconds until it can be highlighted
    float untouchDelay = 0;  // and until it can be bought
};

/// The colour of a price.
Color PriceColor(bool isAffordable);
