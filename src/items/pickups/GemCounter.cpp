/*
 * Copies the gem totals from the run's stats into their labels every frame, so whatever changes
 * the totals has nothing to notify.
 */
#include "items/pickups/GemCounter.h"

#include "core/Stats.h"
#include "core/run/WaveHandler.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

void GemCounter::Describe(Schema<GemCounter>& schema) {
    schema.Field("counter", &GemCounter::counter).Required();
    schema.Field("antiGems", &GemCounter::antiGems);
    schema.Field("folder", &GemCounter::folder);
    schema.Field("hideWhenInPile", &GemCounter::hideWhenInPile);
}

void GemCounter::OnFrame() {
    // Without hideWhenInPile the folder stays shown, and WaveHandler is not consulted.
    if (folder) folder->SetActive(!(hideWhenInPile && WaveHandler::instance->isInPile));
    counter->text = std::to_string(Stats::instance->gems);
    if (antiGems) antiGems->text = std::to_string(Stats::instance->antiGems);
}
