#pragma once

#include "engine/scene/Component.h"

class DialogueTrigger;
class Enemy;
class SpriteRenderer;
struct Material;

/// A zone around a character: the player who walks in may talk, or is spoken to.
class TriggerDialogueOnRange final : public Component {
public:
    enum class Requires {
        None,              // the zone never arms
        None_StartAlways,  // armed while the player is inside
        OnStart,           // spoken once, when the scene starts
        OnHalfHP,          // armed once, when the watched enemy is down to half its health
    };

    Ref<DialogueTrigger> dialogue;
    float onStartWait = 0;  // scaled seconds before an `OnStart` dialogue
    Requires requirement = Requires::None;
    bool mustWaitInput = true;       // the player must ask
    bool onDialogueTrigger = false;  // armed
    const Material* spriteDefault = nullptr;
    const Material* spriteOutline = nullptr;
    Ref<SpriteRenderer> graphic;  // outlined while armed
    Ref<Enemy> onHalfHPEnemy;
    bool checked_ = false;  // the `OnHalfHP` dialogue has come

    static void Describe(Schema<TriggerDialogueOnRange>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;
    void OnDisable() override;
    void Disarm();
    void KeepOfferToTalk() const;

    bool MayArm() const;
    bool IsPlayerHiddenFromIt() const;
    bool IsEnemyAtHalf() const;
    void Highlight(bool armed) const;
    void Speak();
};
