#pragma once

#include "engine/scene/Component.h"

class Template;

/// The strangers who may turn up in a run and offer a pact. Each comes at most once in a run.
class NPCEncounter final : public Component {
public:
    static inline Ref<NPCEncounter> instance;

    std::vector<const Template*> originalNPCs;
    std::vector<const Template*> newList;  // those who may still come in this run
    float appeareanceChance = 0.1f;        // at each level's second wave
    Ref<SceneObject> currentNPC;           // the one placed last

    static void Describe(Schema<NPCEncounter>& schema);

    void ResetList();
    /// Rolls for a stranger, and places a copy here. Null when none comes.
    SceneObject* TrySpawn();
    void DestroyCurrentNPC();

    // The pacts, which dialogues strike by their names
    void Bloodtaker();
    void Weaver();
    void Infestor();
    void Gambler();
    void ArmedMaw();

private:
    void OnCreate() override;
};
