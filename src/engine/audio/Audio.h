#pragma once

#include <vector>

#include "engine/base/Signal.h"

struct Sound;

/// Ways to observe what the running engine plays.
namespace Audio {

/// Raised with its pitch for every sound that is played, whether or not anything can be heard.
Signal<const Sound&, float>& SoundPlayed();

/// The next stretch of a loopback engine's output, its two channels averaged. Such an engine's sound
/// moves on only here, so a long stretch between two frames is a stall.
std::vector<float> Record(float seconds);

}  // namespace Audio
