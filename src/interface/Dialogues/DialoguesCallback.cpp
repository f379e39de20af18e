/*
 * Records first conversations as flags of 1 in Preferences, through static functions that need no
 * instance.
 */
#include "interface/Dialogues/DialoguesCallback.h"

#include "engine/preferences/Preferences.h"
#include "engine/scene/Scene.h"
#include "interface/SaveKeys.h"

void DialoguesCallback::OnCreate() {
    // A second copy destroys its own object and returns before the assignment, so the first one
    // stays the instance.
    if (instance && instance.Get() != this) return Destroy(Object());
    instance = this;
}

void DialoguesCallback::FirstSpeakWithGravekeeper() {
    Preferences::SetInt(SaveKeys::graveDiggerFirstDialogue, 1);
    Preferences::Save();
}

void DialoguesCallback::FirstDeatSpeakWithGravekeeper() {
    Preferences::SetInt(SaveKeys::graveDiggerFirstDeathDialogue, 1);
    Preferences::Save();
}

void DialoguesCallback::FirstSpeakWithKing() {
    Preferences::SetInt(SaveKeys::kingFirstDialogue, 1);
}
