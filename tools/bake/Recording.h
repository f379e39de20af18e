#pragma once

#include <filesystem>
#include <vector>

#include "engine/audio/Waveform.h"

/// Sound on the workbench: samples as floats, so that nothing clips before it has been levelled.
struct Recording {
    int channels = 1;
    std::vector<float> samples;  // the channels take turns

    /// Both use files of bare floats, and throw a `BakeError`.
    static Recording Load(const std::filesystem::path& path, int channels);
    void Save(const std::filesystem::path& path) const;
    Waveform ToWaveform() const;

    void Mix(const Recording& other);
    /// Cuts it to that length, and lays what rang on past the cut over the beginning.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end, which would only keep a voice busy, and fades out what is left.
    void TrimEnd();

    /// In decibels below full scale, of the loudest stretch of that length. Bass counts for less, as to the
    /// ear.
    float Loudness(double seconds) const;
    /// Turns it up or down, but never so far that a peak comes within reach of clipping.
    void Amplify(float decibels);

    void Scale(float factor);
    float Peak() const;
    /// From 0 for a wave that swings evenly about silence to 1 for one that stays on one side of it.
    float Lopsidedness() const;
};
