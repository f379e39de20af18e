#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

struct DialogueData;

/// Whether a stranger's offer is worth taking, as a cautious player would judge it from the state of the run.
/// An offer that is no pact is always accepted.
bool IsPactWorthStriking(const DialogueData& offer);

/// The way to a stranger who waits to be spoken to.
std::vector<float> CostsOfMeetingStranger(std::span<const Vec2> footholds);
/// Anywhere in the zone of the gate before the last boss.
std::vector<float> CostsOfMeetingGate(std::span<const Vec2> footholds);
