/*
 * Turns, mirrors and moves objects, either at the moment they are enabled or on every frame. The
 * following behaviours read their target's world position anew each frame and do nothing while it
 * is empty. The eased ones cover a share of what remains, so they slow down as they get close.
 */
#include "core/behaviours/Placement.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Schema.h"
#include "player/Player.h"
#include "player/allies/Decoy.h"

void LookAtTarget::Describe(Schema<LookAtTarget>& schema) {
    schema.Field("target", &LookAtTarget::target);
    schema.Field("isEnemy", &LookAtTarget::isEnemy);
    schema.Field("mustRotate", &LookAtTarget::mustRotate);
    schema.Field("mustFlip", &LookAtTarget::mustFlip);
    schema.Field("useRotateSpeed", &LookAtTarget::useRotateSpeed);
    schema.Field("rotateSpeed", &LookAtTarget::rotateSpeed);
    schema.Field("copyPlayerFlipped", &LookAtTarget::copyPlayerFlipped);
}

void LookAtTarget::OnEnable() {
    RefreshTarget();
    // The target is refreshed first, since both the turn and the mirroring depend on it. With
    // `mustFlip` the object is mirrored only if the target lies to its left.
    if (target && !mustFlip) Object().SetRotation(Bearing());
    if (target && mustFlip && target->Position().x < Position().x) Mirror();
    // A second mirroring cancels the first: a target on the left and a flipped player together
    // leave the scale as it was.
    if (copyPlayerFlipped && Player::instance && Player::instance->flipped) Mirror();
}

void LookAtTarget::OnFrame() {
    if (!mustRotate) return;
    RefreshTarget();
    if (!target) return;
    // With a speed of 5 and a frame of 0.02 seconds, a tenth of the remaining angle is covered;
    // without a speed the share is 1, and the turn is complete at once.
    const float share = useRotateSpeed ? Time::Delta() * rotateSpeed : 1;
    Object().SetRotation(LerpAngle(Object().Rotation(), Bearing(), share));
}

void LookAtTarget::RefreshTarget() {
    // Overwrites a target that was assigned by hand, so such a target lasts only while `isEnemy`
    // is false.
    if (isEnemy) target = Decoy::OrPlayer();
}

// Callers must have made sure that there is a target.
float LookAtTarget::Bearing() const {
    return (target->Position() - Position()).Angle();
}

void LookAtTarget::Mirror() {
    Object().SetLocalScale(Object().LocalScale() * Vec2{-1, 1});
}

void MoveToPosition::Describe(Schema<MoveToPosition>& schema) {
    schema.Field("target", &MoveToPosition::target);
    schema.Field("smooth", &MoveToPosition::smooth);
    schema.Field("speed", &MoveToPosition::speed);
}

void MoveToPosition::OnFrame() {
    if (!target) return;
    // A speed of 10 over a frame of 0.02 seconds covers a fifth of the distance that is left.
    Object().SetPosition(smooth ? Lerp(Position(), target->Position(), speed * Time::Delta())
                                : target->Position());
}

void CopyPosition::Describe(Schema<CopyPosition>& schema) {
    schema.Field("target", &CopyPosition::target);
    schema.Field("useLocal", &CopyPosition::useLocal);
}

void CopyPosition::OnFrame() {
    if (!target) return;
    // With `useLocal` the parent's placement comes on top: for a target at (3, 0) and an unturned,
    // unscaled parent at (10, 0), the object lands at (13, 0).
    useLocal ? Object().SetLocalPosition(target->Position()) : Object().SetPosition(target->Position());
}

void JumpToPlayerPosition::Describe(Schema<JumpToPlayerPosition>& schema) {
    schema.Field("jumpOnStart", &JumpToPlayerPosition::jumpOnStart);
}

void JumpToPlayerPosition::OnEnable() {
    constexpr float delay = 0.2f;
    if (jumpOnStart) CallAfter(delay, &JumpToPlayerPosition::Jump);
}

void JumpToPlayerPosition::Jump() {
    // The player is looked up when the delay ends, so the jump goes to where the player is by
    // then.
    if (Player::instance) Object().SetPosition(Player::instance->Position());
}

void RandomRotator::Describe(Schema<RandomRotator>& schema) {
    schema.Field("randomZRot", &RandomRotator::randomZRot);
}

void RandomRotator::OnEnable() {
    Object().SetRotation(Random::Range(randomZRot.x, randomZRot.y));
}

void RemoveParent::Describe(Schema<RemoveParent>& schema) {
    // Required, because `OnCreate` uses it without a test.
    schema.Field("target", &RemoveParent::target).Required();
}
