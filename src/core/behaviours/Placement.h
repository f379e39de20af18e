#pragma once

#include "engine/scene/Component.h"

// Small behaviours that put an object somewhere, or turn it.

/// Turns or mirrors its object to face a target.
class LookAtTarget final : public Component {
public:
    Ref<SceneObject> target;
    bool isEnemy = true;      // the target is whatever enemies go for
    bool mustRotate = false;  // goes on turning after it is enabled
    bool mustFlip = false;    // when enabled, it mirrors instead of turning
    bool useRotateSpeed = false;
    float rotateSpeed = 5;
    bool copyPlayerFlipped = false;

    static void Describe(Schema<LookAtTarget>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;

    void RefreshTarget();
    float Bearing() const;
    void Mirror();
};

/// Keeps its object at a target, or eases it there.
class MoveToPosition final : public Component {
public:
    Ref<SceneObject> target;
    bool smooth = false;
    float speed = 10;

    static void Describe(Schema<MoveToPosition>& schema);

private:
    void OnFrame() override;
};

/// Follows a target that a rule gives it.
class CopyPosition final : public Component {
public:
    Ref<SceneObject> target;
    bool useLocal = false;  // the target's place in the world becomes its object's local position

    static void Describe(Schema<CopyPosition>& schema);

private:
    void OnFrame() override;
};

/// Moves its object to the player, a moment after it is enabled.
class JumpToPlayerPosition final : public Component {
public:
    bool jumpOnStart = true;

    static void Describe(Schema<JumpToPlayerPosition>& schema);

private:
    void OnEnable() override;

    void Jump();
};

/// Turns its object at random whenever it is enabled.
class RandomRotator final : public Component {
public:
    Vec2 randomZRot;  // the lowest and the highest angle

    static void Describe(Schema<RandomRotator>& schema);

private:
    void OnEnable() override;
};

/// Frees an object from its parent, and leaves it where it is.
class RemoveParent final : public Component {
public:
    Ref<SceneObject> target;

    static void Describe(Schema<RemoveParent>& schema);

private:
    void OnCreate() override { target->SetParent(nullptr); }
};
