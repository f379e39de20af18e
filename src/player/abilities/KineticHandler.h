#pragma once

#include "engine/scene/Component.h"

class DamageDealer;
class Image;

/// The ostrich's meter: moving builds charges, which make it faster until a dash spends them.
class KineticHandler final : public Component {
public:
    static inline Ref<KineticHandler> instance;

    Ref<SceneObject> folder;
    std::vector<Ref<Image>> kineticBarPieces;  // one for each charge that it can hold
    Ref<DamageDealer> ostrichDash;
    float kineticChargesTimePerBar = 6;  // seconds of moving, weighted by agility
    float onStopDecayTimer = 1;          // seconds of standing still before it drains

    int currentCharges = 0;

    static void Describe(Schema<KineticHandler>& schema);

    void LoseAllCharges();

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    bool IsFull() const { return currentCharges >= std::ssize(kineticBarPieces); }
    void Gain();
    void Decay();
    /// Also moves the stats that the charges raise.
    void SetCharges(int charges);
    void ShowBars() const;

    float barTimer = 0;  // seconds towards the next charge
    float stopTimer = 0;
};
