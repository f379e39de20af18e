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

/// Whatever a run leaves behind, twenty of them leave twenty times over; the first few may still be filling
/// caches and pools.
constexpr size_t retriesToSettle = 5;

/// False, with a warning, when the memory grew by more than the slack after it had settled.
bool KeptItsMemory(const std::vector<MemoryUse>& samples, double slack) {
    if (slack <= 0) return true;
    if (samples.size() <= retriesToSettle) {
        Log::Warning("Only {} retries: too few to see the memory grow.", samples.size());
        return false;
    }
    const double growth = samples.back().live - samples[retriesToSettle - 1].live;
    if (growth <= slack) return true;
    Log::Warning("The live memory grew by {:.2f} MB from retry {} to retry {}.", growth, retriesToSettle,
                 samples.size());
    return false;
}

}  // namespace

int RunCommand(const Content& content, const RunOptions& options) {
    ErrorCount errors;
    CheckOptions(content, options);
    if (errors.count > 0) return Report().Number("errors", errors.count).Finish(false);

    Playthrough game(content, options);
    const RunResult result = game.Play(options);
    std::vector<double> live, resident;
    for (const MemoryUse& sample : game.memoryAtRetries) {
        live.push_back(sample.live);
        resident.push_back(sample.resident);
    }
    const bool keptMemory = KeptItsMemory(game.memoryAtRetries, options.memorySlack);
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
        .Numbers("live_mb", live)
        .Numbers("rss_mb", resident)
        .Finish(errors.count == 0 && result.outcome != "stalled" && keptMemory);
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
