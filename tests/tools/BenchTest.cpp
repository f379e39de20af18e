/*
 * Runs the bench commands as functions and checks their exit codes and the figures in the text
 * they print.
 */
#include "playtest/Commands.h"
#include "support/Desktop.h"

namespace {

using testing::HasSubstr;

/// What a command printed, and its exit code.
struct Outcome {
    std::string report;
    int exitCode;
};

Outcome Capture(const std::function<int()>& command) {
    testing::internal::CaptureStdout();
    // The command must finish before its output is collected, and the braces below evaluate the
    // output first.
    const int exitCode = command();
    return {testing::internal::GetCapturedStdout(), exitCode};
}

TEST(Bench, EachInProcessBenchRunsCleanlyAndReportsItsFigures) {
    const LogWatch log;
    // The closing brace in the first figure pins the value to 0, as 0.5 would not match; the other
    // two check just that the figure is there.
    const std::pair<std::function<int()>, std::string_view> benches[] = {
        {[] { return BenchSwarmCommand(GameContent(), {.bullets = 50}); }, R"("allocations_per_frame": 0})"},
        {[] { return BenchReloadCommand(GameContent(), {.reloads = 2}); }, R"("reload_ms_first": )"},
        {[] { return BenchBattleCommand(GameContent(), {}); }, R"("draw_calls": )"},
    };
    for (const auto& [bench, figure] : benches) {
        const Outcome outcome = Capture(bench);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.report;
        EXPECT_THAT(outcome.report, HasSubstr(figure));
    }
}

TEST(Bench, TimesTheRealProgramToItsFirstFrame) {
    const Desktop desktop;
    const Outcome outcome = Capture([] { return BenchLaunchCommand({.launches = 1}); });
    EXPECT_EQ(outcome.exitCode, 0) << outcome.report;
    EXPECT_THAT(outcome.report, HasSubstr(R"("first_frame_ms": )"));
}

}  // namespace
