#include "interface/diagnostics/ConsoleToLogGui.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Utf8.h"

namespace DebugStuff {

namespace {

constexpr int longestLog = 5000;  // characters
constexpr int keptLog = 4000;     // characters

}  // namespace

void ConsoleToLogGui::Describe(Schema<ConsoleToLogGui>& schema) {
    schema.Field("view", &ConsoleToLogGui::view).Required();
}

void ConsoleToLogGui::OnEnable() {
    ::Log::Messages().Subscribe<&ConsoleToLogGui::Receive>(*this, messages);
}

void ConsoleToLogGui::OnDisable() {
    messages.Cancel();
}

void ConsoleToLogGui::Receive(::Log::Level level, std::string_view message) {
    Log(message, {}, level);
}

/// The log is cut between characters, so that a long one never ends in half a letter.
void ConsoleToLogGui::Log(std::string_view logString, std::string_view stackTrace, ::Log::Level) {
    output = logString;
    stack = stackTrace;
    myLog.insert(0, " ");
    myLog.insert(0, logString);
    if (Utf8::Length(myLog) > longestLog) myLog.resize(Utf8::Prefix(myLog, keptLog).size());
}

void ConsoleToLogGui::OnLateFrame() {
    view->text = myLog;
}

}  // namespace DebugStuff
