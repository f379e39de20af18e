#pragma once

#include "playtest/bot/Footwork.h"
#include "playtest/bot/Hands.h"

class GamepadListSelector;
struct DialogueData;

/// Plays the game as a fair player would. It may look at anything, but acts only through device events, and
/// never draws on the run's random numbers.
///
/// To teach it a screen, add a method that answers for that screen and list it in `Act`.
class Bot {
public:
    Bot(Device device, uint64_t seed) : hands(device), footwork(seed) {}

    bool wantsRetry = false;         // at an end screen that offers one
    std::vector<std::string> pacts;  // each stranger it answered, and whether it said yes

    /// Once before each frame.
    void Act();

private:
    // Each is false, and does nothing, unless the game is on its screen.
    bool LeaveOptions();
    bool PassTitle();
    bool Unpause();
    bool LeaveEndScreen();
    bool Shop();
    bool MutateAndTravel();
    bool AnswerStranger();
    bool ConfirmMenu();
    bool Listen();
    bool LeavePile();
    bool ChooseLoadout();
    bool LeaveHub();
    bool MeetStranger();
    bool AnswerGate();
    bool Fight();

    void UseChargedShot();
    void UseWeaponAbility();

    /// As the key for that action would in the menus on screen.
    void Press(GameAction action);
    /// Touches the choice, and once it is chosen confirms it.
    void Touch(bool isChosen, const Component* choice);
    /// Moves the menu's focus to that element, and then presses it, or touches it on a phone.
    void Choose(const GamepadListSelector& menu, const SceneObject& element);

    Hands hands;
    Footwork footwork;
    int framesOnEndScreen = 0;
    int framesAiming = 0;
    bool hasAskedInHub = false;  // talks to the first person on its way, once a visit
    const DialogueData* lastOffer = nullptr;
};
