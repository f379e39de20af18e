/*
 * Makes each score into a looping Ogg file through a chain of programs. abc2midi writes the MIDI
 * file, whose length in seconds decides where the loop closes. fluidsynth renders that to bare
 * floats, `Recording` folds the ringing end over the start and levels the result, and oggenc
 * encodes it. The steps hand over files in the job's scratch folder, and only the last one writes
 * the output.
 */
#include "bake/Tunes.h"

#include <fmt/core.h>

#include "bake/Midi.h"
#include "bake/Oven.h"
#include "bake/Program.h"
#include "bake/Recording.h"
#include "engine/audio/Sound.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr const char* soundfontNotice = "/usr/share/doc/musescore-general-soundfont-small/copyright";
constexpr float standardLoudness = -25;  // decibels, over the whole piece
constexpr int stereo = 2;

/// Gives the piece's length in seconds. abc2midi only warns of short bars and of voices of unequal length.
double WriteMidi(const fs::path& score, const fs::path& midi) {
    const std::string printed = RunProgram({"abc2midi", fs::absolute(score), "-o", midi});
    // A warning need not make the program fail, so `RunProgram` may return normally and the text
    // has to be searched.
    if (printed.find("Warning") != std::string::npos || printed.find("Error") != std::string::npos) {
        throw BakeError(fmt::format("{}: {}", score.string(), printed));
    }
    const std::optional<std::string> bytes = ReadFile(midi);
    // An unreadable file and a piece without length both end up as 0 and are refused, since a loop
    // of no length cannot be folded.
    const double seconds = bytes ? MidiSeconds(*bytes) : 0;
    if (seconds == 0) throw BakeError(fmt::format("{} has no notes", score.string()));
    return seconds;
}

Recording Perform(const fs::path& midi, const fs::path& scratch) {
    constexpr const char* settings[] = {
        "synth.dynamic-sample-loading=1",  // unpacks only the instruments in use
        "synth.lock-memory=0",
        "synth.reverb.room-size=0.75",  // a stone nave
        "synth.reverb.damp=0.35",
        "audio.file.type=raw",
        "audio.file.format=float",
    };
    const fs::path output = scratch / "performance.f32";
    // The `i` in `-niq` turns off the interactive shell, which would otherwise wait for commands.
    std::vector<std::string> arguments{"fluidsynth", "-niq", "-r", std::to_string(sampleRate), "-F", output};
    for (const char* setting : settings) arguments.insert(arguments.end(), {"-o", setting});
    arguments.insert(arguments.end(), {soundfont, midi});
    RunProgram(arguments);
    // Raw output has no header, so the number of channels has to be given here.
    return Recording::Load(output, stereo);
}

void BakeTune(const Music& music, const Job::Paths& paths) {
    const fs::path midi = paths.scratch / "score.mid";
    const double seconds = WriteMidi(music.score, midi);
    Recording loop = Perform(midi, paths.scratch);
    if (loop.Peak() == 0) throw BakeError("it is silent");
    // Folding comes before measuring because the overlaid tail adds to the energy.
    loop.FoldIntoLoop(seconds);
    // The window is as long as the loop, so this is the average over the whole piece. With a level
    // of 0, a loop measured at -31 is raised by 6 decibels, unless its peak forbids it.
    loop.Amplify(standardLoudness + music.level - loop.Loudness(seconds));

    const fs::path wave = paths.scratch / "loop.wav";
    if (!loop.ToWaveform().Save(wave)) throw BakeError("cannot be written");
    // The serial number would otherwise be random.
    RunProgram({"oggenc", "--quiet", "--quality", "5", "--serial", "1", "--output", paths.output, wave});
}

void CopyNotice(const Job::Paths& paths) {
    // Without this option the copy would fail if the output were already there.
    fs::copy_file(soundfontNotice, paths.output, fs::copy_options::overwrite_existing);
}

}  // namespace

void BakeTunes(const Content& content, Oven& oven) {
    std::vector<Job> jobs{{"notices/soundfont.txt", Fingerprint().AddFile(soundfontNotice), CopyNotice}};
    for (const Music* music : content.All<Music>()) {
        jobs.push_back({music->BakedFile(),
                        Fingerprint().AddFile(music->score).Add(std::to_string(music->level)),
                        [music](const Job::Paths& paths) { BakeTune(*music, paths); },
                        Where(content.PlaceOf(Music::section, music->name))});
    }
    oven.Bake(jobs);
}
