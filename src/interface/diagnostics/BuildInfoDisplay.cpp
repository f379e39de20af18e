/*
 * Fills a label once, on the first frame, with the application version followed by the text of the
 * BuildDate asset.
 */
#include "interface/diagnostics/BuildInfoDisplay.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Schema.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

void BuildInfoDisplay::Describe(Schema<BuildInfoDisplay>& schema) {
    schema.Field("text", &BuildInfoDisplay::text);
}

std::string BuildInfoDisplay::GetBuildDateFromFile() {
    const TextAsset* date = CurrentContent().Find<TextAsset>("BuildDate");
    return date ? date->text : "Unknown";
}

void BuildInfoDisplay::OnFirstFrame() {
    if (!text) {
        Log::Error("BuildInfoDisplay: l'etichetta del testo non è assegnata!");
        return;
    }
    // Reached only with a label assigned. Nothing refreshes the text afterwards, so it keeps what
    // was read here.
    text->text = fmt::format("Vantrel_v.{}_{}", Application::Version(), GetBuildDateFromFile());
}
