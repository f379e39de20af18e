/*
 * Each frame the meter copies the gun's recharge and shot count into the bar, the label and the
 * buttons, then passes the key or pad action on to a button's callbacks. The gun holds the numbers
 * and the preferences hold the ownership, while pressedDown is the one thing remembered between
 * frames. ShowButtons has to run before ForwardAction, which picks its button by what is active.
 */
#include "interface/hud/ViralCounter.h"

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/TouchDetector.h"
#include "input/touch/Buttons.h"
#include "interface/SaveKeys.h"
#include "interface/hud/Share.h"
#include "weapons/gun/Weapon.h"

void ViralCounter::Describe(Schema<ViralCounter>& schema) {
    schema.Field("bar", &ViralCounter::bar).Required();
    schema.Field("counter", &ViralCounter::counter).Required();
    schema.Field("folder", &ViralCounter::folder).Required();
    schema.Field("viralShotButton", &ViralCounter::viralShotButton);
    schema.Field("viralShotButtonPC", &ViralCounter::viralShotButtonPC).Required();
    // A button that is not set passes, so a message here means a button that is there without its
    // detector.
    schema.Check([](const ViralCounter& meter, Problems& problems) {
        problems.Unless(!meter.viralShotButtonPC || meter.viralShotButtonPC->Get<TouchDetector>(),
                        "viralShotButtonPC needs a TouchDetector");
        problems.Unless(!meter.viralShotButton || meter.viralShotButton->Get<TouchDetector>(),
                        "viralShotButton needs a TouchDetector");
    });
}

void ViralCounter::OnFrame() {
    constexpr float emptyAlpha = 0.5f;
    Weapon* gun = Weapon::instance.Get();
    if (!gun) return;
    const bool isOwned = Preferences::GetInt(SaveKeys::viralShot) > 0;
    folder->SetActive(isOwned);
    // This comes before the early return, so that the touch button is hidden as well while the
    // upgrade is not owned.
    ShowButtons(isOwned);
    if (!isOwned) {
        gun->myViralShots = 0;
        return;
    }
    // A recharge of 2 out of 8 fills a quarter, and a maximum of 0 leaves the bar empty.
    bar->fill = Share(gun->viralShotRechargeTime, gun->viralShootMaxTime);
    counter->Print("{}", gun->myViralShots);
    const float alpha = gun->myViralShots > 0 ? 1 : emptyAlpha;
    viralShotButtonPC->color = {1, 1, 1, alpha};
    if (viralShotButton) viralShotButton->color = {1, 1, 1, alpha};
    ForwardAction();
}

// The touch button goes with the rest of the touch controls.
void ViralCounter::ShowButtons(bool isOwned) const {
    const Buttons* controls = Buttons::instance.Get();
    if (viralShotButton)
        viralShotButton->Object().SetActive(isOwned && !(controls && controls->hidingButtons));
}

// It asks whether the action is still held, since a change of device or binding has no release. One release
// fires one shot, so the action works only the first button that shows: the desktop one, then the touch one.
void ViralCounter::ForwardAction() {
    const InputManager& input = *InputManager::Instance;
    const TouchDetector* button = ForwardedButton();
    if (!button) return;
    if (input.CheckKeyDown(GameAction::ViralShot)) {
        pressedDown = true;
        button->thisCallBack.Invoke();
    }
    // Without pressedDown the release callbacks would run on each frame in which the action is up.
    if (!pressedDown || input.CheckKeyHold(GameAction::ViralShot)) return;
    pressedDown = false;
    button->endCallback.Invoke();
    button->exitCallback.Invoke();
}

const TouchDetector* ViralCounter::ForwardedButton() const {
    // The order of this list is the order of preference, and a touch button that is not set is
    // passed over.
    for (const Image* button : {viralShotButtonPC.Get(), viralShotButton.Get()}) {
        if (button && button->Object().IsActive()) return button->Get<TouchDetector>();
    }
    return nullptr;
}
