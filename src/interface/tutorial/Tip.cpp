/*
 * Shows a randomly drawn line of advice by running one of two clips on an animator, inside a
 * folder that OnCreate hides. The animator is enabled only around a clip: ShowTip and HideTip
 * switch it on and set its speed to 1, and StopSpeed switches it off where the clip stands.
 */
#include "interface/tutorial/Tip.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* showClip = "showTip";
constexpr const char* hideClip = "hideTip";

}  // namespace

void Tip::Describe(Schema<Tip>& schema) {
    schema.Field("anim", &Tip::anim).Required();
    schema.Field("tips", &Tip::tips);
    schema.Field("myTip", &Tip::myTip).Required();
    schema.Field("folder", &Tip::folder).Required();
    schema.Method("StopSpeed", &Tip::StopSpeed);
    // ShowTip dereferences what FindClip returns, and GenerateTip draws from tips without testing
    // for an empty list, so both rely on this check.
    schema.Check([](const Tip& tip, Problems& problems) {
        problems.Unless(!tip.tips.empty(), "needs a tip to draw from");
        problems.Unless(tip.anim->FindClip(showClip) && tip.anim->FindClip(hideClip),
                        "needs the clips showTip and hideTip on its animator");
    });
}

void Tip::OnCreate() {
    instance = this;
    HideFolder();
}

void Tip::HideFolder() {
    anim->SetEnabled(false);
    folder->SetActive(false);
}

void Tip::ShowTip() {
    anim->SetEnabled(true);
    folder->SetActive(true);
    anim->speed = 1;
    GenerateTip();
    // A new tip slides in, also over one that is still up.
    anim->Restart(*anim->FindClip(showClip));
}

void Tip::HideTip() {
    if (!folder->IsActiveSelf()) return;  // every reveal asks, and most have no tip to take away
    anim->SetEnabled(true);
    anim->speed = 1;
    anim->Play(hideClip);
}

void Tip::GenerateTip() {
    myTip->text = Random::Pick(tips);
}

void Tip::StopSpeed() {
    anim->SetEnabled(false);
}
