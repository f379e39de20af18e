#pragma once

#include "engine/scene/Component.h"

class BulletSpawner;

/// Fires a shot for each copy of its item: splinters when the player regenerates, leeches when they steal
/// life.
class SapSplinter final : public Component {
public:
    static inline Ref<SapSplinter> instance;  // the splinters
    static inline Ref<SapSplinter> leech;

    bool isLeech = false;
    Ref<SceneObject> visualizer;  // shown while its item is owned
    Ref<BulletSpawner> mySpawner;
    float damage = 3;
    float speed = 14;

    static void Describe(Schema<SapSplinter>& schema);

    /// Starts a burst, unless one is running.
    void CallSplinterSpawn();

private:
    void OnCreate() override { (isLeech ? leech : instance) = this; }
    void OnFrame() override { visualizer->SetActive(Copies() > 0); }

    int Copies() const;
    Sequence Burst();

    SequenceHandle burst;
};
