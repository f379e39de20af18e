#pragma once

#include "engine/scene/Component.h"

class Template;

/// Bursts when the other side touches it, or when its time is up.
class PlaguedMine final : public Component {
public:
    const Template* spawnOnContact = nullptr;
    float damage = 0;  // of the player's mines; an enemy's leaves it to `spawnOnContact`
    bool isEnemy = false;
    float despawnTimer = 12;

    static void Describe(Schema<PlaguedMine>& schema);

    void Die();

private:
    void OnCreate() override { CallAfter(despawnTimer, &PlaguedMine::Die); }
    void OnTriggerBegin(Collider& other) override;
};

/// PLAGUED MINES: every so often, lays a mine near the player for each copy.
class PlaguedMineSpawner final : public Component {
public:
    const Template* mines = nullptr;

    static void Describe(Schema<PlaguedMineSpawner>& schema);

private:
    void OnFirstFrame() override;

    void LayMines();
};
