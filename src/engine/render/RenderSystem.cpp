/*
 * Times the building of a frame's draw list and its drawing by the device, and keeps the figures
 * for `Rendering::LastFrame`. What needs pictures or GL sits in `Display`, which is made unless
 * the options ask for none; without it `Draw` does nothing and `Screenshot` gives an empty bitmap.
 * The free functions reach settings and figures through `current`, so they need a living
 * `RenderSystem`.
 */
#include "engine/render/RenderSystem.h"

#include <chrono>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/render/CameraRig.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Scene.h"

namespace {

RenderSystem* current = nullptr;

Atlas LoadAtlas() {
    std::optional<Atlas> atlas = Atlas::Load(DataFolder() / "baked");
    if (!atlas) Log::Error("The baked pictures in {} cannot be read", (DataFolder() / "baked").string());
    // With an empty atlas the program can go on: `SpriteTextures` logs a sprite as unbaked when it
    // is looked up, and `Painter` skips it.
    return std::move(atlas).value_or(Atlas{});
}

template <class Work>
double SecondsTaken(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

struct RenderSystem::Display {
    // Stays ahead of `builder`, which is constructed from it: members are initialised in the order
    // of their declaration.
    SpriteTextures sprites;
    FrameBuilder builder{sprites};
    GlDevice device;
    bool isOffscreen;  // nothing then holds the driver back from queueing frames without end

    Display(const Content& content, bool isOffscreen)
        : sprites(LoadAtlas(), content.All<Sprite>().size()), device(content), isOffscreen(isOffscreen) {}
};

RenderSystem::RenderSystem(const Content& content, const EngineOptions& options) {
    using enum EngineOptions::Display;
    if (options.display != None) display = std::make_unique<Display>(content, options.display == Offscreen);
    current = this;
}

RenderSystem::~RenderSystem() {
    current = nullptr;
}

void RenderSystem::MoveCameras() {
    for (CameraRig& rig : FindAll<CameraRig>()) {
        if (rig.IsRunning()) rig.Step();
    }
}

void RenderSystem::Draw() {
    if (!display) return;
    const DrawList& frame = display->builder.Frame();
    statistics.buildSeconds = SecondsTaken([&] { display->builder.Build(renderScale); });
    statistics.driverSeconds = SecondsTaken([&] {
        display->device.Draw(frame);
        // The wait lies inside the timed work, so `driverSeconds` includes it.
        if (display->isOffscreen) display->device.WaitUntilDrawn();
    });
    statistics.drawCalls = static_cast<int>(frame.batches.size());
    // `Painter` adds four vertices for a quad, so 12 vertices count as 3 quads.
    statistics.quads = static_cast<int>(frame.vertices.size() / 4);
}

Bitmap RenderSystem::Screenshot() {
    return display ? display->device.Photograph(display->builder.Frame()) : Bitmap();
}

MaterialParameters& SharedParameters(const Material& material) {
    auto& table = current->sharedParameters;
    // Growing a deque at its end keeps references handed out earlier valid. Index 5 grows a table
    // of 2 entries to 6.
    if (material.index >= std::ssize(table)) table.resize(material.index + 1);
    return table[material.index];
}

void Rendering::SetRenderScale(float scale) {
    constexpr float smallest = 0.1f;
    current->renderScale = std::clamp(scale, smallest, 1.0f);
}

float Rendering::RenderScale() {
    return current->renderScale;
}

const Rendering::Statistics& Rendering::LastFrame() {
    return current->statistics;
}
