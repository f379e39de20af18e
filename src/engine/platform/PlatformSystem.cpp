/*
 * One PlatformSystem at a time stands behind Current(), from the end of its constructor to its
 * destructor. Without a real window, polling and presenting do nothing and the game counts as
 * visible.
 */
#include "engine/platform/PlatformSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/Window.h"

namespace {

using Display = EngineOptions::Display;

constexpr float refreshSlack = 1.5f;  // hertz: a display of 59.94 reports 59, and serves for 60

PlatformSystem* current = nullptr;

}  // namespace

PlatformSystem::PlatformSystem(const EngineOptions& options)
    : machine(options.machine),
      size{options.width, options.height},
      chosenResolution(size),
      isReal(options.display == Display::Window) {
    if (options.display != Display::None) {
        window = std::make_unique<Window>(isReal ? Window::Kind::Real : Window::Kind::Offscreen, size);
    }
    // A real window may differ from the size asked for, so its own size replaces it;
    // chosenResolution keeps the request.
    if (isReal) {
        size = window->Size();
        window->MeasureHardware(machine);
    }
    current = this;
}

PlatformSystem::~PlatformSystem() {
    current = nullptr;
}

PlatformSystem& PlatformSystem::Current() {
    if (!current) Log::Fatal("the screen or the application was used without an engine");
    return *current;
}

void PlatformSystem::PollEvents() {
    if (!isReal) return;
    const Window::News news = window->PollEvents();
    size = window->Size();
    // A request to quit stays set, while leftForeground holds for one poll only.
    if (news.quitRequested) quitRequested = true;
    leftForeground = news.leftForeground;
}

void PlatformSystem::Present() {
    if (!isReal) return;
    // Syncing to a slower display would hold the game back: at 60 hertz a target of 120 goes
    // unsynced.
    const bool displayKeepsUp = window->RefreshRate() + refreshSlack >= static_cast<float>(targetFrameRate);
    window->Present(verticalSync && displayKeepsUp);
}

bool PlatformSystem::IsVisible() const {
    return !isReal || !window->IsMinimised();
}
