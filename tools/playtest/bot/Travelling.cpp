/*
 * Steers the bot through the mutation menu and the map by ranking what is on offer. Each press is
 * worked out afresh: the best choice is found, compared with the highlighted one, and either taken
 * with Jump or approached by one more move. Nothing is remembered between calls.
 */
#include "playtest/bot/Travelling.h"

#include "core/route/MapHandler.h"
#include "items/ItemSO.h"
#include "items/upgrades/MutationHandler.h"
#include "items/upgrades/MutationSelector.h"

namespace {

float CardAppeal(const MutationSelector* card) {
    const ItemSO* upgrade = card->mutation;
    return upgrade ? upgrade->damageBoost + upgrade->firerateBoost + upgrade->repeatShotBoost : 0;
}

// A closed node gets -1, below the 0 of an open fight, so it wins only when nothing is open.
int NodeAppeal(const Ref<MapSelector>& node) {
    if (!node->CanBeSelected()) return -1;
    switch (node->mapType) {
        case MapSelector::MapType::enemies: return 0;
        case MapSelector::MapType::gem:
        case MapSelector::MapType::treasure: return 2;
        default: return 1;
    }
}

}  // namespace

const MutationSelector* BestCard(const MutationHandler& menu) {
    return std::ranges::max(menu.Cards(), {}, CardAppeal);
}

const MapSelector* BestRoute(const MapHandler& map) {
    return std::ranges::max(map.allSelectors, {}, NodeAppeal).Get();
}

GameAction NextPressAtMutations(const MutationHandler& menu) {
    const bool isThere = menu.currentOverMutation.Get() == BestCard(menu);
    return isThere ? GameAction::Jump : GameAction::MoveRight;
}

GameAction NextPressOnMap(const MapHandler& map) {
    const bool isThere = map.current.Get() == BestRoute(map);
    return isThere ? GameAction::Jump : GameAction::MoveLeft;
}
