/*
 * Throws a die whose outcome is timed by its clip. `CallRoll` shows the die and starts the clip,
 * which calls `TryRoll` to pick the side and face and deal the damage, then the two event methods,
 * and at last `Hide`. `isInAir` marks a throw that has not been settled yet.
 */
#include "player/abilities/FoxDiceRoll.h"

#include "core/GameManager.h"
#include "core/Stats.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "player/Player.h"

namespace {

constexpr int faces = 6;
constexpr float goodChance = 0.5f;

float LuckFactor() {
    constexpr float weight = 0.6f;
    // Luck counts for 60% of its distance from 1: a luck of 1.5 gives 1 + 0.6 * 0.5 = 1.3. The cap
    // of 2 is reached at about 2.67.
    return std::clamp(1 + weight * (Stats::instance->luckMulti - 1), 0.5f, 2.0f);
}

}  // namespace

void FoxDiceRoll::Describe(Schema<FoxDiceRoll>& schema) {
    schema.Field("goodDices", &FoxDiceRoll::goodDices);
    schema.Field("badDices", &FoxDiceRoll::badDices);
    schema.Field("diceRenderer", &FoxDiceRoll::diceRenderer).Required();
    schema.Field("anim", &FoxDiceRoll::anim).Required();
    schema.Field("onGoodRoll", &FoxDiceRoll::onGoodRoll);
    schema.Field("onBadRoll", &FoxDiceRoll::onBadRoll);
    schema.Field("forceGood", &FoxDiceRoll::forceGood);
    schema.Field("forceBad", &FoxDiceRoll::forceBad);
    schema.Method("TryRoll", &FoxDiceRoll::TryRoll);
    schema.Method("OnGoodRoll", &FoxDiceRoll::OnGoodRoll);
    schema.Method("OnBadRoll", &FoxDiceRoll::OnBadRoll);
    schema.Method("Hide", &FoxDiceRoll::Hide);
    schema.Check([](const FoxDiceRoll& die, Problems& problems) {
        problems.Unless(std::ssize(die.goodDices) == faces && std::ssize(die.badDices) == faces,
                        "goodDices and badDices need six faces each");
    });
}

void FoxDiceRoll::OnCreate() {
    instance = this;
    Hide();
}

void FoxDiceRoll::CallRoll() {
    if (isInAir) TryRoll();  // a quick second throw must not swallow the first
    Hide();
    isInAir = true;
    Object().SetActive(true);
    anim->SetEnabled(true);
}

void FoxDiceRoll::TryRoll() {
    isInAir = false;
    rolledGood = forceGood || (!forceBad && Random::Value() < goodChance);
    // The upper bound is left out, so this gives 0 to 5, an index that fits the six sprites
    // demanded by the schema's check.
    rolledDice = Random::Range(0, faces);
    diceRenderer->sprite = (rolledGood ? goodDices : badDices)[rolledDice];
    rolledGood ? GoodRollCallback() : BadRollCallback();
}

float FoxDiceRoll::ShareOfEachHit(float gainPerFace) const {
    // For face 5 of a good roll this is (1 + 0.3 * 4) / 5 = 0.44, so five hits of 1.76 make 8.8
    // before luck. Face 0 still hits once, at 0.7 of the base damage.
    return (1 + gainPerFace * static_cast<float>(rolledDice - 1)) / static_cast<float>(Hits());
}

void FoxDiceRoll::GoodRollCallback() const {
    constexpr float damage = 4;
    constexpr float gainPerFace = 0.3f;
    for (int hit = 0; hit < Hits(); ++hit)
        GameManager::DealDamageToRandomEnemy(damage * LuckFactor() * ShareOfEachHit(gainPerFace));
}

void FoxDiceRoll::BadRollCallback() const {
    constexpr float damage = 3;
    constexpr float gainPerFace = 0.2f;
    for (int hit = 0; hit < Hits(); ++hit) Player::instance->ChangeHP(-damage * ShareOfEachHit(gainPerFace));
}

// The clip calls both this and `OnBadRoll`, and `rolledGood` lets just one of them through.
void FoxDiceRoll::OnGoodRoll() {
    if (rolledGood) onGoodRoll.Invoke();
}

void FoxDiceRoll::OnBadRoll() {
    if (!rolledGood) onBadRoll.Invoke();
}

void FoxDiceRoll::Hide() {
    anim->SetEnabled(false);
    Object().SetActive(false);
}
