#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Label;

namespace DebugStuff {

/// Shows the log on the screen, newest first, for looking into a device that has no terminal.
class ConsoleToLogGui final : public Component {
public:
    static inline std::string myLog;  // shared by every console, for the whole launch
    std::string output;               // the last message
    std::string stack;                // and where it came from
    Ref<Label> view;

    static void Describe(Schema<ConsoleToLogGui>& schema);

    void Log(std::string_view logString, std::string_view stackTrace, ::Log::Level type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Receive(::Log::Level level, std::string_view message);

    Subscription messages;
};

}  // namespace DebugStuff
