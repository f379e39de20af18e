#pragma once

#include <memory>

#include "engine/EngineOptions.h"

struct Video;
class VideoDecoder;

/// Finds the baked videos of the running engine for its players.
class VideoSystem {
public:
    explicit VideoSystem(const EngineOptions& options);
    ~VideoSystem();

    /// Null after an error.
    static std::unique_ptr<VideoDecoder> Open(const Video& video);

private:
    std::filesystem::path folder;
};

/// The section `videos`, and `VideoPlayer`.
void RegisterVideoTypes();
