/*
 * Takes a number from the pool, scatters it around a point and sets its sign and look by kind.
 * Show fills in the fields, OnLateFrame turns them into text, outline and heart, and Die hands the
 * object back for reuse.
 */
#include "interface/hud/DamageIndicator.h"

#include "core/Spawn.h"
#include "core/Spawnables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr float woundScatter = 1;  // units
constexpr float healScatter = 0.5f;
constexpr float healSpeed = 0.75f;
constexpr float criticalScale = 1.4f;

}  // namespace

void DamageIndicator::Describe(Schema<DamageIndicator>& schema) {
    schema.Field("isDodge", &DamageIndicator::isDodge);
    schema.Field("animSpeed", &DamageIndicator::animSpeed);
    schema.Field("text", &DamageIndicator::text).Required();
    schema.Field("outline", &DamageIndicator::outline).Required();
    schema.Field("heart", &DamageIndicator::heart).Required();
    schema.Field("hurtColor", &DamageIndicator::hurtColor);
    schema.Method("Die", &DamageIndicator::Die);
    schema.Check([](const DamageIndicator& number, Problems& problems) {
        problems.Unless(number.Get<Animator>() != nullptr, "needs an Animator");
    });
}

DamageIndicator& DamageIndicator::Show(Kind kind, int points, Vec2 origin) {
    const bool isHeal = kind == Kind::Heal;
    const Vec2 position = origin + Random::InsideUnitCircle() * (isHeal ? healScatter : woundScatter);
    SceneObject& object = SpawnPooled(*Spawnables::instance->damageIndicator, position);

    // These are set after the spawn because OnEnable clears the heart, the critical mark and the
    // scale; set earlier, they would be lost.
    DamageIndicator& number = *object.Get<DamageIndicator>();
    number.damage = isHeal ? points : -points;
    number.isCrit = kind == Kind::Critical;
    number.showHeart = isHeal;
    if (isHeal) number.animSpeed = healSpeed;
    if (number.isCrit) object.SetLocalScale({criticalScale, criticalScale});
    if (kind == Kind::Hurt) number.text->color = number.hurtColor;
    return number;
}

void DamageIndicator::Die() {
    ReturnToPool(Object());
}

void DamageIndicator::OnEnable() {
    showHeart = false;
    isCrit = false;
    Object().SetLocalScale({1, 1});
}

void DamageIndicator::OnLateFrame() {
    // A dodge has no number to print, and its animator speed, outline and heart are left alone
    // too.
    if (isDodge) return;
    Get<Animator>()->speed = animSpeed;
    // A heal of 5 prints +5 and a critical hit of 12 prints -12!, the minus coming from the number
    // itself.
    text->Print("{}{}{}", damage > 0 ? "+" : "", damage, isCrit ? "!" : "");
    outline->SetEnabled(isCrit);
    heart->Object().SetActive(showHeart);
}
