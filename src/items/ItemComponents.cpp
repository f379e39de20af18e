/*
 * Registers the data records and the components of the items code with the engine, in one call.
 * The components are grouped by the folders of their headers: drops, displays, shop, upgrades and
 * pickups.
 */
#include "items/ItemComponents.h"

#include "engine/scene/Register.h"
#include "items/ItemSO.h"
#include "items/displays/ItemLayout.h"
#include "items/displays/PauseSelector.h"
#include "items/displays/PlagueMutationAlert.h"
#include "items/displays/StatSelector.h"
#include "items/displays/StatsShow.h"
#include "items/displays/UIItemGrid.h"
#include "items/drops/DropBehaviour.h"
#include "items/drops/DropChestBehaviour.h"
#include "items/drops/DropItemPickup.h"
#include "items/drops/WeaponPickupNotifier.h"
#include "items/pickups/GemCounter.h"
#include "items/pickups/GemHandler.h"
#include "items/pickups/SoulHandler.h"
#include "items/shop/ItemSelectable.h"
#include "items/shop/ItemSelection.h"
#include "items/shop/ShopButtons.h"
#include "items/shop/ShopCarousel.h"
#include "items/upgrades/BulletRound.h"
#include "items/upgrades/BulletShow.h"
#include "items/upgrades/MutationHandler.h"
#include "items/upgrades/MutationSelector.h"
#include "items/upgrades/ReplaceMenu.h"
#include "items/upgrades/ReplaceSelector.h"

void RegisterItemComponents() {
    // Records are plain data such as an item's numbers, so they take a different call from the
    // components, which sit on scene objects.
    RegisterRecords<ItemSO>();
    RegisterRecords<StatsSO>();

    RegisterComponents<DropBehaviour>();
    RegisterComponents<DropChestBehaviour>();
    RegisterComponents<DropItemPickup>();
    RegisterComponents<WeaponPickupNotifier>();

    RegisterComponents<ItemLayout>();
    RegisterComponents<PauseSelector>();
    RegisterComponents<PlagueMutationAlert>();
    RegisterComponents<StatSelector>();
    RegisterComponents<StatsShow>();
    RegisterComponents<UIItemGrid>();

    // ButtonShopHandler, LockHandler, RerollHandler and ShopContinueHandler have no header of
    // their own name among the includes above, so look for them by class rather than by file.
    RegisterComponents<ButtonShopHandler>();
    RegisterComponents<ItemSelectable>();
    RegisterComponents<ItemSelection>();
    RegisterComponents<LockHandler>();
    RegisterComponents<RerollHandler>();
    RegisterComponents<ShopCarousel>();
    RegisterComponents<ShopContinueHandler>();

    RegisterComponents<BulletRound>();
    RegisterComponents<BulletShow>();
    RegisterComponents<MutationHandler>();
    RegisterComponents<MutationSelector>();
    RegisterComponents<ReplaceMenu>();
    RegisterComponents<ReplaceSelector>();

    // GemHandler and SoulHandler are registered here, but the Pickup base that PlayerPrefDropped
    // builds on is not in this list.
    RegisterComponents<GemCounter>();
    RegisterComponents<GemHandler>();
    RegisterComponents<SoulHandler>();
}
