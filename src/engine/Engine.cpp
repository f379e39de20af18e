#include "engine/Engine.h"

#include <malloc.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/devices/DeviceSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/preferences/PreferenceSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/video/VideoSystem.h"

// Built from the top down. The world comes last, so its components can use everything else until they are
// gone.
struct Engine::Systems {
    PreferenceSystem preferences;
    DeviceSystem devices;
    PlatformSystem platform;  // whatever holds GL objects comes after this
    RenderSystem render;
    AudioSystem audio;
    VideoSystem video;
    PhysicsSystem physics;
    InterfaceSystem ui;
    World world;

    Systems(const Content& content, const EngineOptions& options)
        : preferences(options.preferencesFile),
          platform(options),
          render(content, options),
          audio(options),
          video(options),
          physics(content),
          ui(content),
          world(content) {}
};

Engine::Engine(const Content& content, const EngineOptions& options) {
    Time::Reset();
    Random::Seed(options.seed);
    systems = std::make_unique<Systems>(content, options);
}

Engine::~Engine() {
    systems->platform.quitting.Raise();
}

void Engine::Open(std::string_view scene) {
    systems->world.RequestScene(scene);
    EndFrame();
}

// Between two scenes, whatever the busiest moment of the last one needed is given back, so that a scene
// loaded for the hundredth time holds no more than it did the first.
void Engine::EndFrame() {
    if (!systems->world.EndFrame()) return;
    systems->physics.ShrinkToFit();
    Referable::ShrinkTable();
    systems->world.BuildScene();
    malloc_trim(0);  // and the pages that held it go back to the system
}

void Engine::RunFrame(float seconds, Draw draw) {
    Systems& run = *systems;
    Time::Advance(seconds);

    run.platform.PollEvents();
    if (run.platform.JustLeftForeground()) run.preferences.Save();
    run.devices.BeginFrame();

    run.ui.SendPointerEvents();

    run.world.CallFirstFrames();

    run.physics.RunSteps();

    run.world.CallFrames();
    run.world.ResumeSequences();

    Animator::StepAll();

    Navigation::StepAgents();

    ParticleSystem::StepAll();

    run.world.CallLateFrames();
    run.physics.Interpolate();
    Animator::ShowStarted();

    run.ui.LayOut();

    run.render.MoveCameras();
    if (draw == Draw::Yes) run.render.Draw();

    run.audio.Update();

    EndFrame();
    run.preferences.Update();
}

void Engine::Run(int frames) {
    PlatformSystem& platform = systems->platform;
    FramePacer pacer;
    for (int shown = 0; shown < frames && !platform.quitRequested;) {
        const Draw draw = platform.IsVisible() ? Draw::Yes : Draw::No;
        RunFrame(pacer.Wait(platform.targetFrameRate), draw);
        if (draw == Draw::No) continue;
        platform.Present();
        ++shown;
    }
}

Bitmap Engine::Screenshot() {
    return systems->render.Screenshot();
}

void RegisterEngineTypes() {
    RegisterContentTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterAnimationTypes();
    RegisterParticleTypes();
    RegisterInterfaceTypes();
    RegisterSceneTypes();
}
