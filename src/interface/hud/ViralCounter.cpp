#include "interface/hud/ViralCounter.h"

#include "engine/content/Schema.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputManager.h"
#include "input/TouchDetector.h"
#include "interface/SaveKeys.h"
#include "interface/hud/Share.h"
#include "weapons/gun/Weapon.h"

void ViralCounter::Describe(Schema<ViralCounter>& schema) {
    schema.Field("bar", &ViralCounter::bar).Required();
    schema.Field("counter", &ViralCounter::counter).Required();
    schema.Field("folder", &ViralCounter::folder).Required();
    schema.Field("viralShotButtonPC", &ViralCounter::viralShotButtonPC).Required();
    schema.Check([](const ViralCounter& meter, Problems& problems) {
        problems.Unless(!meter.viralShotButtonPC || meter.viralShotButtonPC->Get<TouchDetector>(),
                        "viralShotButtonPC needs a TouchDetector");
    });
}

void ViralCounter::OnFrame() {
    constexpr float emptyAlpha = 0.5f;
    Weapon* gun = Weapon::instance.Get();
    if (!gun) return;
    const bool isOwned = Preferences::GetInt(SaveKeys::viralShot) > 0;
    folder->SetActive(isOwned);
    if (!isOwned) {
        gun->myViralShots = 0;
        return;
    }
    bar->fill = Share(gun->viralShotRechargeTime, gun->viralShootMaxTime);
    counter->Print("{}", gun->myViralShots);
    viralShotButtonPC->color.a = gun->myViralShots > 0 ? 1 : emptyAlpha;
    ForwardAction();
}

// It asks whether the action is still held, since a change of device or binding has no release.
void ViralCounter::ForwardAction() {
    const InputManager& input = *InputManager::Instance;
    TouchDetector& button = *viralShotButtonPC->Get<TouchDetector>();
    if (input.CheckKeyDown(GameAction::ViralShot)) {
        pressedDown = true;
        button.thisCallBack.Invoke();
    }
    if (!pressedDown || input.CheckKeyHold(GameAction::ViralShot)) return;
    pressedDown = false;
    button.endCallback.Invoke();
    button.exitCallback.Invoke();
}
