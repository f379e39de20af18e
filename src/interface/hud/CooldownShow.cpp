/*
 * Builds cooldown chips by copying one hidden placeholder beside itself and filling in the copy's
 * icon, time and flag name. After that each chip runs by itself: nothing here keeps track of it or
 * sets its flag.
 */
#include "interface/hud/CooldownShow.h"

#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "interface/hud/CooldownImage.h"

namespace {

constexpr float wanderingSoulsSeconds = 1.5f;
constexpr float jewerlyBombSeconds = 3;

}  // namespace

void CooldownShow::Describe(Schema<CooldownShow>& schema) {
    schema.Field("placeHolder", &CooldownShow::placeHolder).Required();
    schema.Field("wanderingSoulsImage", &CooldownShow::wanderingSoulsImage).Required();
    schema.Field("jewerlyBombCooldown", &CooldownShow::jewerlyBombCooldown).Required();
    schema.Field("powerImplant", &CooldownShow::powerImplant).Required();
    schema.Field("sterileBlade", &CooldownShow::sterileBlade).Required();
    schema.Field("perfectedSerum", &CooldownShow::perfectedSerum).Required();
    schema.Field("critAlabard", &CooldownShow::critAlabard).Required();
    schema.Field("healAxe", &CooldownShow::healAxe).Required();
    schema.Field("harpoons", &CooldownShow::harpoons).Required();
    schema.Field("execution", &CooldownShow::execution).Required();
    schema.Field("thunders", &CooldownShow::thunders).Required();
    schema.Field("drone", &CooldownShow::drone).Required();
    schema.Field("pulmonaryBlossom", &CooldownShow::pulmonaryBlossom).Required();
    schema.Field("deadKingCrown", &CooldownShow::deadKingCrown).Required();
    schema.Field("ruinousSingularity", &CooldownShow::ruinousSingularity).Required();
    schema.Field("earthSplitter", &CooldownShow::earthSplitter).Required();
    schema.Field("etherealDisplacement", &CooldownShow::etherealDisplacement).Required();
}

void CooldownShow::OnCreate() {
    instance = this;
    // The placeholder's own cooldown is 0, so if it were left active it would destroy itself on
    // its first frame and leave nothing to copy.
    placeHolder->Object().SetActive(false);
}

// A second call with the same name adds a second chip, and whichever ends first clears the flag
// they share.
void CooldownShow::AddCustomCooldown(const Sprite* imageSprite, float timer, std::string_view callBackName) {
    SceneObject& copy = Instantiate(placeHolder->Object(), placeHolder->Object().Parent());
    CooldownImage& chip = *copy.Get<CooldownImage>();
    chip.cooldownImage->sprite = imageSprite;
    chip.callBack = callBackName;
    chip.maxCooldown = chip.cooldown = timer;
    // Activated last, because a chip that ran before its timer was set would find 0 seconds left
    // and vanish at once.
    copy.SetActive(true);
}

void CooldownShow::AddWanderingSoulsCooldown() {
    // The name must be spelled as in the table that CooldownImage searches, or the flag stays set.
    AddCustomCooldown(wanderingSoulsImage, wanderingSoulsSeconds, "WANDERING SOULS");
}

void CooldownShow::AddJewerlyCooldown() {
    AddCustomCooldown(jewerlyBombCooldown, jewerlyBombSeconds, "JEWERLY BOMB");
}
