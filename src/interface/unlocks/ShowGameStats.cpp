/*
 * Writes a list of saved counters into one or two labels, each time the object is enabled. A
 * counter that changes while the tally is on screen shows its new value only at the next enabling.
 */
#include "interface/unlocks/ShowGameStats.h"

#include <fmt/format.h>

#include "engine/content/Schema.h"
#include "engine/content/TypeInfo.h"
#include "engine/preferences/Preferences.h"
#include "engine/ui/Label.h"

void ShowGameStats::Describe(Schema<ShowGameStats>& schema) {
    schema.Field("playerPrefs", &ShowGameStats::playerPrefs).Required();
    schema.Field("prefReferenceName", &ShowGameStats::prefReferenceName).Required();
    schema.Field("text", &ShowGameStats::text).Required();
    schema.Field("values", &ShowGameStats::values);
    // The two lists are matched by index, so a missing entry would put every later name beside the
    // wrong counter.
    schema.Check([](const ShowGameStats& stats, Problems& problems) {
        problems.Unless(stats.playerPrefs.size() == stats.prefReferenceName.size(),
                        "every counter needs one name, and every name one counter");
    });
}

void ShowGameStats::OnEnable() {
    text->text.clear();
    if (values) values->text.clear();
    for (size_t i = 0; i < playerPrefs.size() && i < prefReferenceName.size(); ++i) {
        const int value = Preferences::GetInt(playerPrefs[i]);
        // With two labels, both get one line break per counter, which keeps each value level with
        // its name. With one, a row reads like "Kills:  12".
        if (values) {
            text->text += fmt::format("{}:\n", prefReferenceName[i]);
            values->text += fmt::format("{}\n", value);
        } else {
            text->text += fmt::format("{}:  {}\n", prefReferenceName[i], value);
        }
    }
}
