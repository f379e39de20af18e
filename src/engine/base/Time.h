#pragma once

#include <cstdint>

/// The game's clock, in seconds. It only knows the frame times it is given, so runs can be replayed.
namespace Time {

/// This frame's length, times the time scale that held when the frame began.
float Delta();
float UnscaledDelta();
/// Scaled time since launch.
double Now();
/// Real time since launch.
double UnscaledNow();
int64_t FrameCount();

/// 1 is normal speed and 0 is paused. A change acts from the next frame on.
float Scale();
void SetScale(float scale);

/// The scaled time that one physics step covers.
float FixedStep();
void SetFixedStep(float seconds);

/// For the engine: back to the moment of launch.
void Reset();
/// For the engine: begins a frame. A long stall counts as a short one.
void Advance(float realSeconds);

}  // namespace Time
