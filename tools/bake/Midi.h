#pragma once

#include <string_view>

/// How many seconds a MIDI file made by abc2midi lasts, closing rests included.
double MidiSeconds(std::string_view midi);
