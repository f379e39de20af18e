#include "bake/Sounds.h"

#include <fmt/core.h>

#include <iterator>
#include <sstream>

#include "bake/Oven.h"
#include "bake/Program.h"
#include "bake/Recording.h"
#include "engine/audio/Sound.h"
#include "engine/content/Content.h"

namespace fs = std::filesystem;

namespace {

constexpr float standardLoudness = -14;  // decibels
constexpr double loudnessSeconds = 0.1;  // about as long as the ear gathers a sound for
constexpr float finishPeak = 0.25f;      // so that echoes have room to add up

/// Runs effects on `input`, which is in sox's words.
Recording RunSox(const std::vector<std::string>& input, const std::string& effects, const fs::path& scratch) {
    const std::string rate = std::to_string(sampleRate);
    const fs::path output = scratch / "output.f32";
    // -R makes the noise the same every time.
    std::vector<std::string> arguments{"sox", "-R", "--no-dither", "-r", rate, "-c", "1"};
    arguments.insert(arguments.end(), input.begin(), input.end());
    arguments.insert(arguments.end(), {"-r", rate, "-c", "1", output});
    std::istringstream words(effects);
    std::copy(std::istream_iterator<std::string>(words), {}, std::back_inserter(arguments));

    const std::string warnings = RunProgram(arguments);
    if (!warnings.empty()) throw BakeError(fmt::format("in '{}': {}", effects, warnings));
    return Recording::Load(output, 1);
}

Recording Synthesise(const std::string& layer, const fs::path& scratch) {
    constexpr float mostLopsided = 0.8f;
    Recording recording = RunSox({"--null"}, layer, scratch);
    // Asked to sweep anything but a sine down with '/', sox silently gives a flat line.
    if (recording.Lopsidedness() > mostLopsided) {
        throw BakeError(fmt::format("'{}' does not vibrate; write a falling sweep as 400-100", layer));
    }
    return recording;
}

Recording Finish(Recording mix, const std::string& effects, const fs::path& scratch) {
    const fs::path file = scratch / "mix.f32";
    mix.Scale(finishPeak / mix.Peak());
    mix.Save(file);
    // Opening with an effect that does nothing keeps sox from taking the first word for a file.
    return RunSox({file}, "gain 0 " + effects, scratch);
}

void BakeSound(const Sound& sound, const Job::Paths& paths) {
    Recording mix;
    for (const std::string& layer : sound.layers) mix.Mix(Synthesise(layer, paths.scratch));
    if (mix.Peak() == 0) throw BakeError("it is silent");
    if (!sound.finish.empty()) mix = Finish(std::move(mix), sound.finish, paths.scratch);
    mix.TrimEnd();
    mix.Amplify(standardLoudness + sound.level - mix.Loudness(loudnessSeconds));
    if (!mix.ToWaveform().Save(paths.output)) throw BakeError("cannot be written");
}

}  // namespace

void BakeSounds(const Content& content, Oven& oven) {
    std::vector<Job> jobs;
    for (const Sound* sound : content.All<Sound>()) {
        Fingerprint inputs;
        for (const std::string& layer : sound->layers) inputs.Add(layer);
        inputs.Add(sound->finish).Add(std::to_string(sound->level));
        jobs.push_back({sound->BakedFile(), inputs,
                        [sound](const Job::Paths& paths) { BakeSound(*sound, paths); },
                        Where(content.PlaceOf(Sound::section, sound->name))});
    }
    oven.Bake(jobs);
}
