#include "playtest/bot/Bot.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/Stats.h"
#include "core/route/MapHandler.h"
#include "core/run/GoToWaves.h"
#include "core/run/WaveHandler.h"
#include "enemies/FinalBossFightTriggers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/GamepadListSelector.h"
#include "input/TouchDetector.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/TriggerDialogueOnRange.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/endings/DeathScreen.h"
#include "interface/pause/PauseHandler.h"
#include "interface/progression/PileHandler.h"
#include "interface/title/CreditScroller.h"
#include "interface/title/MainTitleHandler.h"
#include "interface/unlocks/CabinetOpener.h"
#include "items/displays/StatsShow.h"
#include "items/shop/ItemSelection.h"
#include "items/upgrades/MutationHandler.h"
#include "player/Player.h"
#include "player/loadout/MaskSelector.h"
#include "playtest/bot/Goals.h"
#include "playtest/bot/Loot.h"
#include "playtest/bot/Pacts.h"
#include "playtest/bot/Shopping.h"
#include "playtest/bot/Tactics.h"
#include "playtest/bot/Travelling.h"
#include "weapons/gun/Weapon.h"
#include "weapons/gun/WeaponSO.h"

namespace {

constexpr int framesToReadEndScreen = 120;

bool CanSteer() {
    const Player& player = *Player::instance;
    return !player.stopAllMovement && !player.isDead && !player.dashing;
}

std::vector<float> CostsOfLeavingHub(std::span<const Vec2> footholds) {
    return CostsOfReaching(footholds, FindFirst<GoToWaves>()->Get<Collider>()->Bounds().Centre());
}

GameAction ActionTowards(Vec2 way) {
    if (std::abs(way.x) > std::abs(way.y)) return way.x < 0 ? GameAction::MoveLeft : GameAction::MoveRight;
    return way.y < 0 ? GameAction::MoveDown : GameAction::MoveUp;
}

bool IsNearSomeoneToTalkTo() {
    if (!GameManager::instance->canTalk || GameManager::instance->dialogueStarted) return false;
    for (const TriggerDialogueOnRange& zone : FindAll<TriggerDialogueOnRange>()) {
        if (zone.onDialogueTrigger) return true;
    }
    return false;
}

/// Only a form that reaches the target is worth changing to: a blade drawn against something far off would
/// never be sheathed again, as nothing would be in its range.
bool DoesOtherFormReach(const Weapon& gun) {
    if (!gun.nearestEnemy) return false;
    const float otherRange = gun.Range() + Stats::instance->rangeMultiplier *
                                               (gun.weapon->abilitySwitchTo->radius - gun.weapon->radius);
    return Distance(gun.Position(), gun.nearestEnemy->Position()) < otherRange;
}

bool IsAbilityWorthUsing(const Weapon& gun) {
    using enum WeaponSO::ActiveAbility;
    constexpr float healthyShare = 0.75f;
    const bool isHealthy = Player::instance->hp >= healthyShare * Player::instance->hpMax;
    switch (gun.weapon->ability) {
        case None: return false;
        case BloodRefill: return !isHealthy;
        case LifeLeech_ForDamage:  // which, on a short bar, could drain it all
            return isHealthy && Player::instance->hp > Weapon::lifeLeechHealth && gun.IsTargetInRange();
        case Switch: return DoesOtherFormReach(gun);
        default: return gun.IsTargetInRange();
    }
}

}  // namespace

void Bot::Act() {
    // What lies on top comes first.
    for (const auto screen :
         {&Bot::LeaveOptions, &Bot::Unpause, &Bot::PassTitle, &Bot::LeaveEndScreen, &Bot::Shop,
          &Bot::MutateAndTravel, &Bot::AnswerStranger, &Bot::LeavePile, &Bot::ConfirmMenu, &Bot::Listen,
          &Bot::ChooseLoadout, &Bot::LeaveHub, &Bot::MeetStranger, &Bot::AnswerGate, &Bot::Fight}) {
        if ((this->*screen)()) break;
    }
    hands.SendEvents();
}

/// It never stops to rest: whatever the pause menu has open, it backs out of, and then it plays on.
bool Bot::Unpause() {
    const PauseHandler* pause = PauseHandler::instance.Get();
    if (!pause || !pause->paused) return false;
    const bool isAsking = pause->restartPopup->IsActiveSelf() || pause->pilePopUp->IsActiveSelf() ||
                          pause->mainMenuPopup->IsActiveSelf() || pause->statSheet->box->IsActiveSelf();
    hands.Tap(isAsking ? GameAction::Reload : GameAction::Pause);
    return true;
}

/// The bot changes no settings: whatever opened the options, it leaves them, after any rebinding that waits.
bool Bot::LeaveOptions() {
    for (const SceneObject* root : SceneRoots()) {
        if (root->name != "options_menu" || !root->IsActive()) continue;
        hands.Tap(GameAction::Reload);
        return true;
    }
    return false;
}

/// It skips the slides of the intro, leaves the credits if something opened them, and starts.
bool Bot::PassTitle() {
    const MainTitleHandler* title = FindFirst<MainTitleHandler>();
    if (!title) return false;
    const CreditScroller* credits = FindFirst<CreditScroller>();
    if (credits && credits->creditFolder->IsActive()) {
        hands.Tap(GameAction::Reload);
    } else if (!title->canTouch) {
        hands.Tap(GameAction::Jump);  // skips a slide of the intro
    } else if (title->buttonToHide->IsActive()) {
        const GamepadListSelector& menu = *title->buttonToHide->Get<GamepadListSelector>();
        for (const Ref<TouchDetector>& element : menu.allTouchableObjects_Enabled) {
            if (element->Object().name == "start_button") Choose(menu, element->Object());
        }
    }
    return true;
}

bool Bot::LeaveEndScreen() {
    const DeathScreen& screen = *DeathScreen::instance;
    framesOnEndScreen = screen.folder->IsActive() ? framesOnEndScreen + 1 : 0;
    if (framesOnEndScreen == 0) return false;
    if (framesOnEndScreen < framesToReadEndScreen || screen.canIncrease) return true;
    const bool retries = wantsRetry && screen.retry->Object().IsActive();
    Choose(*screen.focusList, (retries ? screen.retry : screen.returnToPile)->Object());
    return true;
}

bool Bot::Shop() {
    const ItemSelection& shop = *ItemSelection::instance;
    if (shop.TakesInput()) hands.Tap(NextPressInShop(shop));
    if (shop.IsCovered()) hands.Tap(GameAction::Reload);
    return shop.shopOpened;
}

bool Bot::MutateAndTravel() {
    const MutationHandler& menu = *MutationHandler::instance;
    if (menu.choosing) hands.Tap(NextPressAtMutations(menu));
    if (MapHandler::instance->TakesInput()) hands.Tap(NextPressOnMap(*MapHandler::instance));
    return menu.folder->IsActive();
}

/// Any menu that it has no opinion on: it takes what has the focus.
bool Bot::ConfirmMenu() {
    if (GameManager::instance->gamepadLists.empty()) return false;
    hands.Tap(GameAction::Jump);
    return true;
}

/// It reads each line as it comes, and goes on. Answers are a menu, so it takes the first.
bool Bot::Listen() {
    if (!DialogueSystem::IsPlaying()) return false;
    hands.TapConfirm();
    return true;
}

/// It buys nothing in THE PILE, reads nothing in the cabinet, and walks on.
bool Bot::LeavePile() {
    const PileHandler* pile = PileHandler::instance.Get();
    const CabinetOpener* cabinet = CabinetOpener::instance.Get();
    const bool isPileOpen = pile && pile->IsOpen();
    const bool isCabinetOpen = cabinet && cabinet->folder->IsActive();
    if (!isPileOpen && !isCabinetOpen) return false;
    hands.Tap(GameAction::Reload);
    return true;
}

/// It keeps what the screen opens with, and buys nothing.
bool Bot::ChooseLoadout() {
    const MaskSelector* loadout = MaskSelector::instance.Get();
    if (!loadout || !loadout->screen->IsActive()) return false;
    hands.Tap(loadout->openedPopup ? GameAction::Reload : GameAction::Jump);
    return true;
}

bool Bot::LeaveHub() {
    if (!WaveHandler::instance->isInPile) {
        hasAskedInHub = false;
        return false;
    }
    if (!hasAskedInHub && IsNearSomeoneToTalkTo()) {
        hasAskedInHub = true;
        hands.Tap(GameAction::Interact);
    }
    if (CanSteer()) footwork.Pursue(CostsOfLeavingHub, *WaveHandler::instance->thePile, hands);
    return true;
}

/// A stranger's offer it answers by its own sense of the deal.
bool Bot::AnswerStranger() {
    const DialogueSystem& system = *DialogueSystem::instance;
    if (!system.isWaitingAnswer || !NPCEncounter::instance->currentNPC) return false;
    const auto* answers = system.answerFolder->Get<GamepadListSelector>();
    const bool strikes = IsPactWorthStriking(*system.currentDialogueData);
    if (std::exchange(lastOffer, system.currentDialogueData) != system.currentDialogueData)
        pacts.push_back(
            fmt::format("{} {}", NPCEncounter::instance->currentNPC->name, strikes ? "yes" : "no"));
    const Ref<Label>& answer = strikes ? system.answerA : system.answerB;
    // The caption sits on the face of its button.
    Choose(*answers, *answer->Object().Parent()->Parent());
    return true;
}

/// A stranger holds up the wave until someone speaks to it.
bool Bot::MeetStranger() {
    const Ref<SceneObject>& stranger = NPCEncounter::instance->currentNPC;
    const WaveHandler& director = *WaveHandler::instance;
    if (!stranger || !stranger->IsActive() || !director.thisStage || !CanSteer()) return false;
    if (GameManager::instance->canTalk) hands.Tap(GameAction::Interact);
    footwork.Pursue(CostsOfMeetingStranger, *director.thisStage, hands);
    return true;
}

/// The gate at the King's seat holds back every batch until someone answers it, and the bot answers it as it
/// answers everyone: with the first answer, which is the road to the final boss.
bool Bot::AnswerGate() {
    const FinalBossFightTriggers* gate = FinalBossFightTriggers::instance.Get();
    const WaveHandler& director = *WaveHandler::instance;
    if (!gate || !gate->Object().IsActive() || !director.stopFromSpawningBoss || !director.thisStage ||
        !CanSteer())
        return false;
    if (GameManager::instance->canTalk && !GameManager::instance->dialogueStarted)
        hands.Tap(GameAction::Interact);
    footwork.Pursue(CostsOfMeetingGate, *director.thisStage, hands);
    return true;
}

/// The gun aims, fires and reloads by itself.
bool Bot::Fight() {
    const WaveHandler& director = *WaveHandler::instance;
    if (!director.thisStage || !CanSteer() || director.thePile) return false;
    if (IsAtWantedGun()) hands.Tap(GameAction::Interact);
    footwork.Pursue(CostsInFight, *director.thisStage, hands);
    UseChargedShot();
    UseWeaponAbility();
    if (ShouldUseAbility()) hands.Tap(GameAction::Ability);
    return true;
}

/// It aims for a moment, and letting go fires.
void Bot::UseChargedShot() {
    constexpr int framesToAim = 12;
    const Weapon& gun = *Weapon::instance;
    framesAiming = gun.myViralShots > 0 && gun.IsTargetInRange() ? framesAiming + 1 : 0;
    if (framesAiming > framesToAim) framesAiming = 0;
    if (framesAiming > 0) hands.Hold(GameAction::ViralShot);
}

void Bot::UseWeaponAbility() {
    const Weapon& gun = *Weapon::instance;
    if (!gun.IsOnCooldownAbility() && IsAbilityWorthUsing(gun)) hands.Tap(GameAction::WeaponAbility);
}

void Bot::Choose(const GamepadListSelector& menu, const SceneObject& element) {
    const TouchDetector* focused = menu.Focused();
    if (!focused) return;
    const bool isThere = element.IsWithin(focused->Object());
    hands.Tap(isThere ? GameAction::Jump : ActionTowards(element.Position() - focused->Position()));
}
