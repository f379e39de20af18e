/*
 * Draws a boss's health as a front fill set straight from its hit points and a back fill that
 * lingers before sliding down to it. A boss comes in through AssociateBar on the first bar, which
 * keeps it or hands it to the second. From then on OnFrame redraws both fills until the enemy
 * reference goes empty and the folder is hidden.
 */
#include "interface/hud/BossHPBar.h"

#include "enemies/Enemy.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/hud/Share.h"

namespace {

constexpr float caughtUp = 0.01f;  // of the bar's length

}  // namespace

void BossHPBar::Describe(Schema<BossHPBar>& schema) {
    schema.Field("isFirst", &BossHPBar::isFirst);
    schema.Field("isSecond", &BossHPBar::isSecond);
    schema.Field("folder", &BossHPBar::folder).Required();
    schema.Field("bossName", &BossHPBar::bossName).Required();
    schema.Field("hpForeground", &BossHPBar::hpForeground).Required();
    schema.Field("hpBackground", &BossHPBar::hpBackground).Required();
    schema.Field("backgroundDelay", &BossHPBar::backgroundDelay);
    schema.Field("backgroundSpeed", &BossHPBar::backgroundSpeed);
}

void BossHPBar::OnCreate() {
    if (isFirst) instance = this;
    if (isSecond) secondInstance = this;
}

void BossHPBar::AssociateBar(Enemy& enem) {
    if (!enemy) {
        Take(enem);
    } else if (enemy.Get() != &enem && secondInstance && !secondInstance->enemy) {
        secondInstance->Take(enem);
    }
}

void BossHPBar::Take(Enemy& boss) {
    enemy = &boss;
    bossName->text = boss.reference->enemyName;
    ShowHealth();
}

void BossHPBar::OnFrame() {
    folder->SetActive(static_cast<bool>(enemy));
    if (!enemy) return;
    ShowHealth();
    Trail();
}

void BossHPBar::ShowHealth() {
    hpForeground->fill = Share(enemy->hp, enemy->hpMax);
}

void BossHPBar::Trail() {
    const float front = hpForeground->fill;
    float& back = hpBackground->fill;
    // With a delay of 0.5 and a speed of 2, a hit from 1.0 to 0.6 holds the back fill for half a
    // second, then closes the gap in about 0.2. Healing past it lifts it at once, and catching up
    // rearms the delay.
    if (back - front <= caughtUp) {
        delayTimer = backgroundDelay;
        back = std::max(back, front);
    } else if (delayTimer > 0) {
        delayTimer -= Time::Delta();
    } else {
        back = MoveTowards(back, front, backgroundSpeed * Time::Delta());
    }
}
