#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

/// Raises three events at fixed periods of game time, each at most once a frame.
class TickSystem final : public Component {
public:
    // The periods, in seconds.
    static constexpr float tickTimer = 0.06f;
    static constexpr float tickTimerBULLET = 0.01f;
    static constexpr float tickTimerPHYSIC = 0.05f;

    static inline Signal<> OnTickAction;
    static inline Signal<> OnTickActionBullet;
    static inline Signal<> OnTickActionPhysic;

private:
    struct Channel {
        Signal<>& event;
        float period;
        float elapsed = 0;
    };

    void OnCreate() override;
    void OnFrame() override;

    std::array<Channel, 3> channels{{
        {OnTickAction, tickTimer},
        {OnTickActionBullet, tickTimerBULLET},
        {OnTickActionPhysic, tickTimerPHYSIC},
    }};
};
