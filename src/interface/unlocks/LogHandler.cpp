/*
 * Puts a log's text, or its locked text, in the reader and moves the outline to this cell.
 * ShowUnlocked and ShowLocked both begin with HighlightMe and then fill whichever labels are set,
 * so a cell without a reader still gets its outline.
 */
#include "interface/unlocks/LogHandler.h"

#include "core/unlocks/UnlockableSO.h"
#include "engine/content/Schema.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "interface/unlocks/AchievemntShower.h"

namespace {

constexpr std::string_view lockedTitle = "???";

}  // namespace

void LogHandler::Describe(Schema<LogHandler>& schema) {
    schema.Field("text", &LogHandler::text);
    schema.Field("title", &LogHandler::title);
    schema.Field("logText", &LogHandler::logText);
    schema.Field("logTextLocked", &LogHandler::logTextLocked);
    schema.Field("outline", &LogHandler::outline).Required();
    schema.Method("ShowUnlocked", &LogHandler::ShowUnlocked);
    schema.Method("ShowLocked", &LogHandler::ShowLocked);
    schema.Method("HighlightMe", &LogHandler::HighlightMe);
}

void LogHandler::ShowUnlocked() {
    HighlightMe();
    if (text) text->text = logText;
    // The heading comes from the AchievemntShower on the same object; without one it keeps what it
    // last showed.
    const AchievemntShower* cell = Object().Get<AchievemntShower>();
    if (title && cell) title->text = cell->reference->achievementName;
}

void LogHandler::ShowLocked() {
    HighlightMe();
    if (text) text->text = logTextLocked;
    if (title) title->text = lockedTitle;
}

void LogHandler::HighlightMe() {
    // Inactive cells are included, so none keeps an old outline while out of sight. This cell is
    // cleared as well, which is why its own outline goes on afterwards.
    for (LogHandler& cell : FindAll<LogHandler>(Inactive::Include)) cell.outline->SetActive(false);
    outline->SetActive(true);
}
