/*
 * Counts one chip's cooldown down frame by frame, shrinking the sweep with it, and at zero clears
 * a flag in Stats and destroys the chip's own object. The string in callBack is the link between
 * chip and flag, looked up in the table below.
 */
#include "interface/hud/CooldownImage.h"

#include "core/Stats.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace {

struct CooldownFlag {
    std::string_view callBack;
    bool Stats::*flag;
};

// Names match exactly, case included. A name with no entry here clears nothing, though its chip
// still runs out and goes.
constexpr CooldownFlag cooldownFlags[] = {
    {"Thunders", &Stats::thunderCooldown},
    {"Deadking Crown", &Stats::deadkingCrownCooldown},
    {"STERILE BLADE", &Stats::sterileBladeCooldown},
    {"PERFECTED SERUM", &Stats::perfectedSerumCooldown},
    {"RUINOUS SINGULARITY", &Stats::ruinousSingularityCooldown},
    {"WANDERING SOULS", &Stats::wanderingSoulsCooldown},
    {"JEWERLY BOMB", &Stats::jewerlyBombCooldown},
    {"Harpoon", &Stats::harpoonsCooldown},
    {"MOMENTARY POWER BOOST IMPLANT", &Stats::powerImplantCooldown},
    {"Ethereal Displacement", &Stats::etherealDisplacementCooldown},
    {"DRONE", &Stats::droneCooldown},
    {"Execution", &Stats::executionCooldown},
    {"Critheal", &Stats::crithealCooldown},
    {"HealAxe", &Stats::healAxeCooldown},
    {"Earthsplitter", &Stats::earthSplitterCooldown},
    {"Pulmonary Blossom", &Stats::pulmonaryBlossomCooldown},
};

}  // namespace

void CooldownImage::Describe(Schema<CooldownImage>& schema) {
    schema.Field("cooldownImage", &CooldownImage::cooldownImage).Required();
    schema.Field("cooldownReduxImage", &CooldownImage::cooldownReduxImage).Required();
}

void CooldownImage::OnFrame() {
    if (cooldown > 0) {
        // Drawn before the subtraction, so a new chip starts full; 1.5 seconds left of 3 fills
        // half.
        cooldownReduxImage->fill = cooldown / maxCooldown;
        cooldown -= Time::Delta();
    } else {
        InvokeCallBack();
        Destroy(Object());
    }
}

void CooldownImage::InvokeCallBack() const {
    const auto* found = std::ranges::find(cooldownFlags, callBack, &CooldownFlag::callBack);
    if (found != std::end(cooldownFlags)) (*Stats::instance).*found->flag = false;
}
