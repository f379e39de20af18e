#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Sequence.h"

class Template;
class WaveHandler;
struct LevelSO;

/// A handful of a wave's enemies, who are announced and then appear together around one spawn point.
class EnemyBatch {
public:
    /// Rolls where it lands, its kind and its size.
    explicit EnemyBatch(WaveHandler& director);

    /// Ends when the next batch is due. The batch must outlive the sequence.
    Sequence Run();

private:
    /// A level's list for one kind of batch, and the bounds of that kind's size.
    struct Kind;

    void ChooseAnchor();
    void RollSize();
    Sequence MarkPositions();
    bool TryAddPosition();
    Sequence PlaceEnemies();
    const Template* ChooseTemplate();
    const Template* ChooseForWave();
    const Template* ChooseForShip() const;
    bool IsBossDue() const;
    static bool IsFirstEnemyDue();
    void Place(const Template& source, Vec2 position);
    float Pause() const;

    WaveHandler& director;
    const LevelSO& level;
    Vec2 anchor;
    std::vector<Vec2> positions;
    const Kind* kind = nullptr;  // null for a mixed batch
    int toSpawnEnemies = 0;
    int enemiesMax = 0;
};
