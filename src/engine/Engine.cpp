#include "engine/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"

// Built from the top down. The world comes last, so its components can use everything else until they are
// gone.
struct Engine::Systems {
    AudioSystem audio;
    World world;

    Systems(const Content& content, const EngineOptions& options) : audio(options), world(content) {}
};

Engine::Engine(const Content& content, const EngineOptions& options) {
    Time::Reset();
    Random::Seed(options.seed);
    systems = std::make_unique<Systems>(content, options);
}

Engine::~Engine() = default;

void Engine::Open(std::string_view scene) {
    systems->world.RequestScene(scene);
    systems->world.EndFrame();
}

void Engine::RunFrame(float seconds, Draw /*draw*/) {
    Systems& run = *systems;
    Time::Advance(seconds);

    // Devices and pointer events

    run.world.CallFirstFrames();

    // Physics steps with their contacts

    run.world.CallFrames();
    run.world.ResumeSequences();

    // Animators

    // Path agents

    // Particles

    run.world.CallLateFrames();

    // Interface layout

    // Camera and drawing

    run.audio.Update();

    run.world.EndFrame();
}

void RegisterEngineTypes() {
    RegisterContentTypes();
    RegisterAudioTypes();
    RegisterSceneTypes();
}
