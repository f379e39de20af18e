/*
 * Gives the sprite of an enemy's damage dealer the outline material, whether the dealer sits on an
 * enemy or on a bullet.
 */
#include "enemies/EnemyVisualizer.h"

#include "enemies/Enemy.h"
#include "engine/content/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/damage/DamageDealer.h"
#include "weapons/projectiles/Bullet.h"

void EnemyVisualizer::Describe(Schema<EnemyVisualizer>& schema) {
    schema.Field("enableVisualizer", &EnemyVisualizer::enableVisualizer);
    schema.Field("outlineRed", &EnemyVisualizer::outlineRed).Required();
}

void EnemyVisualizer::ApplyVisualizer(const DamageDealer& dealer) const {
    if (!enableVisualizer || !dealer.isEnemy) return;
    Ref<SpriteRenderer> graphic;
    if (const Enemy* enemy = dealer.Get<Enemy>()) graphic = enemy->graphic;
    // Looked up second, so a dealer with both components has its bullet's graphic outlined.
    if (const Bullet* bullet = dealer.Get<Bullet>()) graphic = bullet->graphic;
    if (graphic) graphic->material = outlineRed;
}
