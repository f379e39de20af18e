/*
 * Carries out the two playtest commands and turns what happened into a report with a pass or fail.
 * Both check the asked mask and gun first and stop before launching a game if either is unknown.
 * One then plays a single Playthrough and reports its result, shop visits and memory samples; the
 * other hands over to MonkeyAround and reports whether any start stalled. An ErrorCount made at
 * the top of each command spans the checks and the play, and a count above zero fails the command.
 */
#include <fmt/core.h>

#include <algorithm>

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
        // The content holds records of many kinds, and the cast gives null for those that are not
        // a Kind.
        const auto* candidate = dynamic_cast<const Kind*>(record);
        if (name.empty() || (candidate && candidate->*field == name)) return;
        if (candidate) known += " '" + candidate->*field + "'";
    }
    Log::Error("Nothing is called '{}'. The choices are:{}.", name, known);
}

void CheckOptions(const Content& content, const PlayOptions& options) {
    // Both names are checked before the caller looks at the count, so two wrong ones are reported
    // together.
    RequireKnown(content, &PlayerSO::maskName, options.mask);
    RequireKnown(content, &WeaponSO::weaponName, options.gun);
}

/// Each shop visit as the gems held and the cheapest offer, and how many of them could pay for something.
void AddShopVisits(Report& report, const std::vector<Ledger::ShopVisit>& visits) {
    std::vector<double> gems;
    std::vector<double> cheapest;
    for (const Ledger::ShopVisit& visit : visits) {
        gems.push_back(visit.gems);
        cheapest.push_back(visit.cheapest);
    }
    // An exact match pays: 30 gems against a cheapest offer of 30 counts as affordable, 29 does
    // not.
    const auto canPay = [](const Ledger::ShopVisit& visit) { return visit.gems >= visit.cheapest; };
    report.Number("shops", static_cast<double>(visits.size()))
        .Number("shops_affordable", static_cast<double>(std::ranges::count_if(visits, canPay)))
        .Numbers("shop_gems", gems)
        .Numbers("shop_cheapest", cheapest);
}

/// Whatever a run leaves behind, twenty of them leave twenty times over; the first few may still be filling
/// caches and pools.
constexpr size_t retriesToSettle = 5;

/// False, with a warning, when the memory grew by more than the slack after it had settled.
bool KeptItsMemory(const std::vector<MemoryUse>& samples, double slack) {
    // A slack of zero or less switches the check off.
    if (slack <= 0) return true;
    // With exactly five samples the baseline would be the last sample itself, and the growth
    // always 0.
    if (samples.size() <= retriesToSettle) {
        Log::Warning("Only {} retries: too few to see the memory grow.", samples.size());
        return false;
    }
    // The baseline is the fifth sample. If it reads 40 MB and the twentieth 43.5, the growth is
    // 3.5 MB, which fails a slack of 2.
    const double growth = samples.back().live - samples[retriesToSettle - 1].live;
    if (growth <= slack) return true;
    Log::Warning("The live memory grew by {:.2f} MB from retry {} to retry {}.", growth, retriesToSettle,
                 samples.size());
    return false;
}

}  // namespace

int RunCommand(const Content& content, const RunOptions& options) {
    // Has to exist before CheckOptions runs, since the errors logged there are what the next test
    // counts.
    ErrorCount errors;
    CheckOptions(content, options);
    if (errors.count > 0) return Report().Number("errors", errors.count).Finish(false);

    Playthrough game(content, options);
    // The same options serve twice: the constructor takes their PlayOptions part and Play a copy
    // of their RunLength part, which it can count down freely.
    const RunResult result = game.Play(options);
    std::vector<double> live, resident;
    // Samples are taken as retried runs begin, so a playthrough without a retry gives two empty
    // lists.
    for (const MemoryUse& sample : game.memoryAtRetries) {
        live.push_back(sample.live);
        resident.push_back(sample.resident);
    }
    // Fewer than six retries fail here when a slack was asked for, even if the run itself went
    // well.
    const bool keptMemory = KeptItsMemory(game.memoryAtRetries, options.memorySlack);
    const std::vector<double> levelSeconds(result.levelSeconds.begin(), result.levelSeconds.end());
    const std::vector<double> waveSeconds(result.waveSeconds.begin(), result.waveSeconds.end());
    Report report;
    report.Text("outcome", result.outcome)
        .Number("level", result.level)
        .Number("wave", result.wave)
        .Number("kills", result.kills)
        .Number("guns", result.guns)
        .Number("seconds", game.Seconds())
        .Number("run_seconds", result.runSeconds)
        .Numbers("level_seconds", levelSeconds)
        .Numbers("wave_seconds", waveSeconds);
    AddShopVisits(report, result.shopVisits);
    // The hash goes out as sixteen hex digits, because a double cannot hold every 64-bit number
    // exactly. Dying is no failure: the verdict falls on logged errors, a stall or memory that
    // grew.
    return report.List("pacts", game.bot.pacts)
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
    // The report carries a bare flag for stalls, so the names of the starts appear in these
    // warnings.
    for (const std::string& start : stalls) Log::Warning("The game stalled after a start from '{}'.", start);
    return Report()
        .Number("errors", errors.count)
        .Flag("stalled", !stalls.empty())
        .Finish(errors.count == 0 && stalls.empty());
}
