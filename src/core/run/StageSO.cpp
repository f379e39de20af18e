/*
 * Ties the stage's data to the schema and checks its maps before they are used.
 */
#include "core/run/StageSO.h"

#include <fmt/core.h>

#include "core/run/SpawnPointBehaviour.h"
#include "engine/content/Schema.h"
#include "engine/physics/TileCollider.h"
#include "engine/scene/Template.h"
#include "player/PlayerSpawner.h"

namespace {

template <class Part>
void Require(const Template& map, Problems& problems) {
    // Looks through the template's own objects, so no map has to be instantiated for the check.
    if (map.Root().GetInChildren<Part>()) return;
    problems.Add(fmt::format("has the map '{}', which needs a {}", map.name, typeName<Part>));
}

void CheckPlayable(const StageSO& stage, Problems& problems) {
    // Every map is checked, as WaveHandler::ChooseStage may pick any of them. Enemy batches need
    // the spawn points and HoldPlayer needs the player's.
    for (const Template* map : stage.stages) {
        Require<SpawnPointBehaviour>(*map, problems);
        Require<PlayerSpawner>(*map, problems);
        Require<TileCollider>(*map, problems);
    }
}

}  // namespace

void StageSO::Describe(Schema<StageSO>& schema) {
    schema.Field("stageName", &StageSO::stageName);
    schema.Field("underName", &StageSO::underName);
    schema.Field("stages", &StageSO::stages).Required();
    schema.Field("possibleMinibosses", &StageSO::possibleMinibosses);
    schema.Field("possibleBosses", &StageSO::possibleBosses);
    schema.Field("maxMinibosses", &StageSO::maxMinibosses);
    // Required because WaveHandler::Advance picks the following stage from it.
    schema.Field("nextWave", &StageSO::nextWave).Required();
    schema.Field("nextStage", &StageSO::nextStage);
    schema.Check(CheckPlayable);
}
