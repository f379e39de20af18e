/*
 * Registers the interface's component and record types with the engine, by passing each as a
 * template argument to RegisterComponents or RegisterRecords. The calls are grouped by area, and
 * one call may take a single type or several. There is no condition and no state here, so a call
 * to the function runs the whole list from top to bottom.
 */
#include "interface/InterfaceComponents.h"

#include "engine/scene/Register.h"
#include "interface/Achievements.h"
#include "interface/Dialogues/DialogueData.h"
#include "interface/Dialogues/DialogueSystem.h"
#include "interface/Dialogues/DialogueTrigger.h"
#include "interface/Dialogues/DialoguesCallback.h"
#include "interface/Dialogues/TriggerDialogueOnRange.h"
#include "interface/diagnostics/BuildInfoDisplay.h"
#include "interface/diagnostics/ConsoleToLogGui.h"
#include "interface/diagnostics/FPSCounterText.h"
#include "interface/diagnostics/PerformanceTuner.h"
#include "interface/encounters/NPCEncounter.h"
#include "interface/endings/DeathScreen.h"
#include "interface/endings/VicotryScreenHandler.h"
#include "interface/hud/BossHPBar.h"
#include "interface/hud/Combo.h"
#include "interface/hud/CooldownImage.h"
#include "interface/hud/CooldownShow.h"
#include "interface/hud/CustomTextPickup.h"
#include "interface/hud/DamageIndicator.h"
#include "interface/hud/DifficultyButton.h"
#include "interface/hud/FillBars.h"
#include "interface/hud/HeadsUpDisplay.h"
#include "interface/hud/KeepComponentEnabled.h"
#include "interface/hud/PhoenixRespawnBar.h"
#include "interface/hud/RaycastOnlyOnVisible.h"
#include "interface/hud/SegmentBars.h"
#include "interface/hud/ViralCounter.h"
#include "interface/hud/WavesUI.h"
#include "interface/hud/WeaponSkillVisualizer.h"
#include "interface/pause/PauseHandler.h"
#include "interface/progression/PileHandler.h"
#include "interface/progression/PileUpgradeSelector.h"
#include "interface/progression/PlayerPrefsSO.h"
#include "interface/settings/CloudQualityManager.h"
#include "interface/settings/DisplaySettingsManager.h"
#include "interface/settings/KeepPaletteCheckbox.h"
#include "interface/settings/OptionsHandler.h"
#include "interface/settings/StartingGameSettings.h"
#include "interface/title/AnimationSkipper.h"
#include "interface/title/CreditScroller.h"
#include "interface/title/MainTitleHandler.h"
#include "interface/title/SlideShow_Intro.h"
#include "interface/tutorial/Tip.h"
#include "interface/tutorial/TutorialHandler.h"
#include "interface/unlocks/AchievemntShower.h"
#include "interface/unlocks/CabinetOpener.h"
#include "interface/unlocks/LogHandler.h"
#include "interface/unlocks/LogHelper.h"
#include "interface/unlocks/PlayerPrefDropped.h"
#include "interface/unlocks/PlayerPrefsActivator.h"
#include "interface/unlocks/ShowGameStats.h"
#include "interface/unlocks/UnlockObjectsList.h"

// A new type needs two changes: its header among the includes, so that the name is known here, and
// an entry in the list below.
void RegisterInterfaceComponents() {
    RegisterComponents<Achievements>();
    RegisterComponents<DeathScreen>();
    RegisterComponents<VicotryScreenHandler>();
    RegisterComponents<NPCEncounter>();

    // Settings
    RegisterComponents<CloudQualityManager>();
    RegisterComponents<DisplaySettingsManager>();
    RegisterComponents<KeepPaletteCheckbox>();
    RegisterComponents<OptionsHandler>();
    RegisterComponents<StartingGameSettings>();

    // The title, its intro and the credits
    RegisterComponents<MainTitleHandler, SlideShow_Intro, AnimationSkipper, CreditScroller>();

    // Diagnostics
    RegisterComponents<PerformanceTuner, BuildInfoDisplay, FPSCounterText, DebugStuff::ConsoleToLogGui>();
    // This type, TutorialHandler and Tip are not diagnostics, though they follow that group; their
    // headers belong to the pause menu and the tutorial.
    RegisterComponents<PauseHandler>();
    RegisterComponents<TutorialHandler>();
    RegisterComponents<Tip>();

    // Dialogues
    RegisterRecords<DialogueData>();
    // DialogueData, just before this, goes through RegisterRecords because it is plain data that a
    // DialogueTrigger points to, while the types from here to the end of the group are components.
    RegisterComponents<DialogueSystem>();
    RegisterComponents<DialogueTrigger>();
    RegisterComponents<DialoguesCallback>();
    // Works together with DialogueTrigger: the zone decides when to ask for a dialogue, and the
    // trigger decides which one is said.
    RegisterComponents<TriggerDialogueOnRange>();
    // Listed with the dialogues although its header sits with the unlocks.
    RegisterComponents<PlayerPrefsActivator>();

    // The heads-up display
    RegisterComponents<AmmoBar>();
    // A separate type from AmmoBar, despite the similar name. Both are registered, and removing
    // either line would drop that type from this list.
    RegisterComponents<AmmoBar_New>();
    RegisterComponents<BossHPBar>();
    RegisterComponents<Combo>();
    RegisterComponents<CooldownImage>();
    RegisterComponents<CooldownShow>();
    RegisterComponents<CustomTextPickup>();
    RegisterComponents<DamageIndicator>();
    RegisterComponents<DifficultyButton>();
    RegisterComponents<HeadsUpDisplay>();
    // No include is named after this type, nor after HealthBarManager, XPBar and the two ammo
    // bars. They come in through a header with another name, so an include that seems to match no
    // entry may still be needed.
    RegisterComponents<HealthBar_new>();
    RegisterComponents<HealthBarManager>();
    RegisterComponents<KeepComponentEnabled>();
    RegisterComponents<PhoenixRespawnBar>();
    RegisterComponents<RaycastOnlyOnVisible>();
    RegisterComponents<ViralCounter>();
    RegisterComponents<WavesUI>();
    RegisterComponents<WeaponSkillVisualizer>();
    RegisterComponents<XPBar>();

    // The clots shops
    RegisterComponents<UnlockObjectsList>();

    // THE PILE
    RegisterRecords<PlayerPrefsSO>();
    // Two types in one call, as in the title group. PlayerPrefsSO, registered before them, is a
    // record like DialogueData, so it must stay with RegisterRecords.
    RegisterComponents<PileHandler, PileUpgradeSelector>();

    // Logs, samples and the cabinet
    RegisterComponents<PlayerPrefDropped>();
    // The types of this group come from the unlocks headers, as does UnlockObjectsList, which has
    // a group of its own above.
    RegisterComponents<CabinetOpener>();
    RegisterComponents<LogHelper>();
    RegisterComponents<LogHandler>();
    RegisterComponents<AchievemntShower>();
    RegisterComponents<ShowGameStats>();
}
