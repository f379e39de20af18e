/*
 * Keeps the running engine's media folder within reach of a static `Open`, so that players need no
 * reference to the system.
 */
#include "engine/video/VideoSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "engine/video/Video.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

namespace {

// Set by the constructor and cleared by the destructor; `Open` is fatal outside that span.
const VideoSystem* current = nullptr;

}  // namespace

VideoSystem::VideoSystem(const EngineOptions& options) : folder(options.mediaFolder) {
    current = this;
}

VideoSystem::~VideoSystem() {
    current = nullptr;
}

std::unique_ptr<VideoDecoder> VideoSystem::Open(const Video& video) {
    if (!current) Log::Fatal("video needs a running engine");
    const std::filesystem::path file = current->folder / video.BakedFile();
    auto decoder = VideoDecoder::Open(file);
    // Logged here, so callers need only handle the null.
    if (!decoder) Log::Error("The video {} cannot be read", file.string());
    return decoder;
}

void RegisterVideoTypes() {
    RegisterSection<Video>();
    RegisterComponents<VideoPlayer>();
}
