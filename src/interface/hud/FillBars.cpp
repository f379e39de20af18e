/*
 * Fills three bars from the player's current numbers every frame, through Share. While there is no
 * player they keep what they last showed.
 */
#include "interface/hud/FillBars.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/hud/Share.h"
#include "player/Player.h"

namespace {

constexpr float sectionHeight = 0.73f;  // of its picture

}  // namespace

void AmmoBar_New::Describe(Schema<AmmoBar_New>& schema) {
    schema.Field("fillImage", &AmmoBar_New::fillImage).Required();
    schema.Field("sectionImage", &AmmoBar_New::sectionImage).Required();
    schema.Field("x_offset", &AmmoBar_New::x_offset);
}

void AmmoBar_New::OnFrame() {
    const Player* player = Player::instance.Get();
    if (!player) return;
    const auto rounds = static_cast<float>(player->energyMax);
    fillImage->fill = Share(player->energy, rounds);
    // 11 rounds give a scale of 0.1. The floor of 1 keeps a magazine of a single round from
    // dividing by zero.
    sectionImage->scale = 1 / std::max(1.0f, rounds - 1);
    // At an offset of 0.68, 10 rounds tile the picture 6.8 times across.
    sectionImage->parameters.SetTiling("_MainTex", {x_offset * rounds, sectionHeight});
}

void HealthBar_new::Describe(Schema<HealthBar_new>& schema) {
    schema.Field("bar", &HealthBar_new::bar).Required();
    schema.Field("hps", &HealthBar_new::hps).Required();
}

void HealthBar_new::OnFrame() {
    const Player* player = Player::instance.Get();
    if (!player) return;
    bar->fill = Share(player->hp, player->hpMax);
    // Health below zero prints as 00, and 7.4 of 100 prints as 07/100.
    hps->Print("{:02}/{:02}", std::max(0, RoundToInt(player->hp)), RoundToInt(player->hpMax));
}

void XPBar::Describe(Schema<XPBar>& schema) {
    schema.Field("xpBar", &XPBar::xpBar).Required();
    schema.Field("level", &XPBar::level).Required();
}

void XPBar::OnFrame() {
    const Player* player = Player::instance.Get();
    if (!player) return;
    xpBar->fill = Share(player->exp, player->expToLevelUp);
    // Shows levels gained, so a player at level 1 reads LV. 0.
    level->Print("LV. {}", player->level - 1);
}
