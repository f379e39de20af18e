#pragma once

#include "engine/scene/EventList.h"

class Animator;
class SpriteRenderer;
struct Sprite;

/// The fox's die. A good roll hurts enemies and a bad one the player, the more the higher its face.
class FoxDiceRoll final : public Component {
public:
    static inline Ref<FoxDiceRoll> instance;

    std::vector<const Sprite*> goodDices;
    std::vector<const Sprite*> badDices;
    Ref<SpriteRenderer> diceRenderer;
    Ref<Animator> anim;
    EventList onGoodRoll;
    EventList onBadRoll;
    bool forceGood = false;  // wins over `forceBad`
    bool forceBad = false;

    int rolledDice = 0;  // the face, from 0
    bool rolledGood = false;

    static void Describe(Schema<FoxDiceRoll>& schema);

    /// Throws it. Its clip then says when it lands.
    void CallRoll();
    void GoodRollCallback() const;
    void BadRollCallback() const;

private:
    void OnCreate() override;

    // The clip calls these in turn.
    void TryRoll();
    void OnGoodRoll();
    void OnBadRoll();
    void Hide();

    int Hits() const { return std::max(1, rolledDice); }
    /// What each hit is worth, when the second face is worth 1 in all.
    float ShareOfEachHit(float gainPerFace) const;

    bool isInAir = false;
};
