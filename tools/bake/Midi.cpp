#include "bake/Midi.h"

#include <map>
#include <ranges>

namespace {

constexpr int metaEvent = 0xff;
constexpr int tempoChange = 0x51;
constexpr int systemEvents = 0xf0;
constexpr int programChange = 0xc0;
constexpr int channelPressure = 0xd0;
constexpr double secondsPerMicrosecond = 1e-6;

/// Seconds for a crotchet, from each tick on.
using Tempos = std::map<int, double>;

/// The bytes that are still to be read.
struct Cursor {
    std::string_view rest;

    Cursor Take(size_t count) {
        const Cursor taken{rest.substr(0, count)};
        rest.remove_prefix(taken.rest.size());
        return taken;
    }

    int Number(size_t bytes) {
        int number = 0;
        for (const char byte : Take(bytes).rest) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }

    /// Seven bits to a byte; the eighth says that more follow.
    int ShortNumber() {
        int number = 0;
        for (int byte = 0x80; byte & 0x80;) {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        }
        return number;
    }

    Cursor Chunk() {
        Take(4);  // its name
        return Take(Number(4));
    }
};

/// The track's last tick. abc2midi spells out the kind of every event, so no running status is expected.
int ReadTrack(Cursor track, Tempos& tempos) {
    int tick = 0;
    while (!track.rest.empty()) {
        tick += track.ShortNumber();
        const int status = track.Number(1);
        const int kind = status & 0xf0;
        if (kind == systemEvents) {
            const bool isTempo = status == metaEvent && track.Number(1) == tempoChange;
            Cursor data = track.Take(track.ShortNumber());
            if (isTempo) tempos[tick] = data.Number(3) * secondsPerMicrosecond;
        } else {
            track.Take(kind == programChange || kind == channelPressure ? 1 : 2);
        }
    }
    return tick;
}

double SecondsAt(int tick, const Tempos& tempos, int ticksPerCrotchet) {
    double seconds = 0;
    for (const auto& [start, secondsPerCrotchet] : std::views::reverse(tempos)) {
        if (start >= tick) continue;
        seconds += secondsPerCrotchet * (tick - start) / ticksPerCrotchet;
        tick = start;
    }
    return seconds;
}

}  // namespace

double MidiSeconds(std::string_view midi) {
    Cursor file{midi};
    Cursor header = file.Chunk();
    header.Take(4);  // the format and the number of tracks
    const int ticksPerCrotchet = header.Number(2);

    Tempos tempos;
    int end = 0;  // of the last voice; the tempo track, which comes first, may end anywhere
    while (!file.rest.empty()) end = ReadTrack(file.Chunk(), tempos);

    // abc2midi ends each track a few ticks late, by less than a demisemiquaver.
    const int grid = ticksPerCrotchet / 8;
    return SecondsAt(end - end % grid, tempos, ticksPerCrotchet);
}
