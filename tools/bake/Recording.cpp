/*
 * Does the arithmetic on interleaved float samples, between the bare float files that other
 * programs exchange and the 16-bit waveform. Levelling takes two steps: the caller measures
 * `Loudness` and passes the missing decibels to `Amplify`, which `Peak` holds back. One divides by
 * the peak and the other takes a logarithm of the energy, so both need a recording that is not
 * silent.
 */
#include "bake/Recording.h"

#include "bake/Oven.h"
#include "engine/audio/Sound.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"

namespace {

constexpr float highestPeak = 0.85f;  // leaves room for what encoding and resampling add
constexpr float inaudible = 0.002f;   // of the peak
constexpr float bassHertz = 150;
constexpr size_t fadeSamples = sampleRate / 200;

size_t SampleCount(double seconds, int channels) {
    // Rounding happens before the multiplication, so the count is always a whole number of frames
    // and never splits a stereo pair.
    return static_cast<size_t>(std::llround(seconds * sampleRate)) * channels;
}

std::vector<float> WithoutBass(const Recording& recording) {
    // The share of the way that `low` moves towards each new sample. At a rate of 48000 it would
    // be about 0.02, so `low` follows slow swings and hardly notices fast ones.
    constexpr float pull = 2 * pi * bassHertz / sampleRate;
    std::vector<float> bass(recording.channels);
    std::vector<float> rest = recording.samples;
    for (size_t i = 0; i < rest.size(); ++i) {
        float& low = bass[i % bass.size()];
        low = Lerp(low, rest[i], pull);
        rest[i] -= low;
    }
    return rest;
}

}  // namespace

Recording Recording::Load(const std::filesystem::path& path, int channels) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw BakeError("cannot read " + path.string());
    // Division drops an incomplete float at the end: 10 bytes give 2 samples.
    Recording recording{channels, std::vector<float>(bytes->size() / sizeof(float))};
    bytes->copy(reinterpret_cast<char*>(recording.samples.data()), recording.samples.size() * sizeof(float));
    return recording;
}

void Recording::Save(const std::filesystem::path& path) const {
    const std::string_view bytes(reinterpret_cast<const char*>(samples.data()),
                                 samples.size() * sizeof(float));
    if (!WriteFile(path, bytes)) throw BakeError("cannot write " + path.string());
}

Waveform Recording::ToWaveform() const {
    Waveform wave{channels, {}};
    // Samples must lie within -1 to 1 by now, or they would not fit 16 bits. A peak of 0.85
    // becomes 27852.
    for (const float sample : samples)
        wave.samples.push_back(static_cast<int16_t>(RoundToInt(sample * INT16_MAX)));
    return wave;
}

void Recording::Mix(const Recording& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Recording::FoldIntoLoop(double seconds) {
    const size_t length = SampleCount(seconds, channels);
    // A tail longer than the loop wraps round more than once: with a length of 4, sample 9 lands
    // on sample 1. As the length is whole frames, each channel folds onto itself.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Recording::TrimEnd() {
    const float floor = Peak() * inaudible;
    size_t length = samples.size();
    while (length > 0 && std::abs(samples[length - 1]) < floor) --length;
    // Rounds down to whole frames, so a stereo length of 7 becomes 6.
    samples.resize(length - length % channels);
    for (size_t i = 0; i < std::min(fadeSamples, samples.size()); ++i) {
        // Here `i` counts back from the end, so the very last sample is multiplied by 0 and the
        // sound ends without a click.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fadeSamples;
    }
}

float Recording::Loudness(double seconds) const {
    const std::vector<float> heard = WithoutBass(*this);
    const size_t window = SampleCount(seconds, channels);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // Takes off the sample that has just left the window, so `energy` covers one window
        // without being summed afresh each time.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // The divisor is the full window even for a shorter recording, which therefore measures
    // quieter. A mean square of 0.01 gives -20.
    return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

void Recording::Amplify(float decibels) {
    // For 6 decibels the factor is about 2, but with a peak of 0.5 the limit is 0.85 / 0.5 = 1.7,
    // and the smaller one wins.
    Scale(std::min(std::pow(10.0f, decibels / 20), highestPeak / Peak()));
}

void Recording::Scale(float factor) {
    for (float& sample : samples) sample *= factor;
}

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Lopsidedness() const {
    double sum = 0;
    double swing = 0;
    for (const float sample : samples) {
        sum += sample;
        swing += std::abs(sample);
    }
    return swing > 0 ? static_cast<float>(std::abs(sum) / swing) : 0;
}
