#pragma once

#include <array>

/// Tells a game that is getting somewhere from one that has stalled.
class Progress {
public:
    Progress() : last(Milestones()) {}

    /// Once a frame.
    void Watch();

    /// How often it has got further: a new place, wave or screen, a kill, or a deeper wound in a boss.
    int Steps() const { return steps; }
    int BossesBeaten() const { return bossesBeaten; }
    bool HasStalled() const;

private:
    using State = std::array<int, 7>;

    static State Milestones();
    bool WatchBoss();

    State last;
    float leastBossHealth = 0;  // 0 outside a boss fight
    int steps = 0;
    int bossesBeaten = 0;
    int idleFrames = 0;
};
