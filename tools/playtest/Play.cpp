#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "player/PlayerSO.h"
#include "playtest/Commands.h"
#include "playtest/ErrorCount.h"
#include "playtest/Playthrough.h"
#include "playtest/Report.h"
#include "weapons/gun/WeaponSO.h"

namespace {

/// Empty asks for nothing.
template <class Kind>
void RequireKnown(const Content& content, std::string Kind::*field, const std::string& name) {
    std::string known;
    for (const Record* record : content.All<Record>()) {
        const auto* candidate = dynamic_cast<const Kind*>(record);
        if (name.empty() || (candidate && candidate->*field == name)) return;
        if (candidate) known += " '" + candidate->*field + "'";
    }
    Log::Error("Nothing is called '{}'. The choices are:{}.", name, known);
}

void CheckOptions(const Content& content, const PlayOptions& options) {
    RequireKnown(content, &PlayerSO::maskName, options.mask);
    RequireKnown(content, &WeaponSO::weaponName, options.gun);
}

}  // namespace

int RunCommand(const Content& content, const RunOptions& options) {
    ErrorCount errors;
    CheckOptions(content, options);
    if (errors.count > 0) return Report().Number("errors", errors.count).Finish(false);

    Playthrough game(content, options);
    const RunResult result = game.Play(options);
    return Report()
        .Text("outcome", result.outcome)
        .Number("level", result.level)
        .Number("wave", result.wave)
        .Number("kills", result.kills)
        .Number("guns", result.guns)
        .Number("seconds", game.Seconds())
        .List("pacts", game.bot.pacts)
        .Number("errors", errors.count)
        .Text("hash", fmt::format("{:016x}", result.hash))
        .Finish(errors.count == 0 && result.outcome != "stalled");
}

int MonkeyCommand(const Content& content, const MonkeyOptions& options) {
    ErrorCount errors;
    CheckOptions(content, options);
    if (errors.count > 0) return Report().Number("errors", errors.count).Finish(false);

    const std::vector<std::string> stalls = MonkeyAround(content, options, options.minutes);
    for (const std::string& start : stalls) Log::Warning("The game stalled after a start from '{}'.", start);
    return Report()
        .Number("errors", errors.count)
        .Flag("stalled", !stalls.empty())
        .Finish(errors.count == 0 && stalls.empty());
}
