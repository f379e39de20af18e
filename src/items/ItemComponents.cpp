#include "items/ItemComponents.h"

#include "engine/scene/Register.h"
#include "items/ItemSO.h"
#include "items/pickups/GemCounter.h"
#include "items/pickups/GemHandler.h"
#include "items/pickups/SoulHandler.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/shop/ShopButtons.h"
#include "items/shop/ShopCarousel.h"

void RegisterItemComponents() {
    RegisterRecords<ItemSO>();

    RegisterComponents<ButtonShopHandler>();
    RegisterComponents<ItemSelectable>();
    RegisterComponents<ItemSelection>();
    RegisterComponents<LockHandler>();
    RegisterComponents<RerollHandler>();
    RegisterComponents<ShopCarousel>();
    RegisterComponents<ShopContinueHandler>();

    RegisterComponents<GemCounter>();
    RegisterComponents<GemHandler>();
    RegisterComponents<SoulHandler>();
}
