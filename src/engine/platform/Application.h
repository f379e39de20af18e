#pragma once

#include <string_view>

#include "engine/base/Signal.h"
#include "engine/platform/Machine.h"

/// The running program and the machine under it.
namespace Application {

std::string_view Version();

const Machine& ThisMachine();
bool IsMobile();

/// Frames a second, on any display; 60 at first.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Ends the program after this frame.
void Quit();
bool IsQuitting();
/// Raised once as the engine shuts down, while the scene still stands and before the last save.
Signal<>& Quitting();

}  // namespace Application
