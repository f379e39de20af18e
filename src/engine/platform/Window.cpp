/*
 * Opens an SDL window with an OpenGL ES 2 context, and turns SDL's events, sizes and display data
 * into what the engine uses. Construction starts the video driver, then the window, then the
 * context, and destruction runs backwards through the same members. A real window also gets an
 * event translator and a refresh rate, whereas an offscreen one stops short of both and so must
 * not be polled. `PollEvents` feeds the translator and keeps the refresh rate current.
 */
#include "engine/platform/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/platform/EventTranslator.h"

namespace {

// The least size that the player can drag a real window to.
constexpr Resolution smallestWindow{320, 180};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void ChooseDriver(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        // The override priority beats even an `SDL_VIDEODRIVER` environment variable, which the
        // plain hint for a real window leaves in force.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS,
                    "1");  // nobody polls for the quit event that they would send
        return;
    }
    // Left to itself, SDL ends up on a driver that shows nothing, and Wayland complains aloud when it is
    // absent.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
}

SDL_Window* OpenWindow(Window::Kind kind, Resolution size) {
    // SDL applies these attributes to windows created afterwards, so they have to come before
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // With high DPI allowed, the drawable may have more pixels than the window has points. `Size`
    // and `PollEvents` allow for that.
    const Uint32 realFlags = kind == Window::Kind::Real ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_Window* window = SDL_CreateWindow(VANTREL_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, SDL_WINDOW_OPENGL | realFlags);
    if (!window) Fail("cannot open a window with OpenGL ES 2");
    return window;
}

Resolution ShrunkToFit(Resolution size, int display) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0) return size;
    const Vec2 wanted = size.ToVec2();
    // One scale for both sides keeps the shape, and the 1 stops a small window from growing.
    // 1600x900 in a room of 1280x800 has the ratios 0.8 and 0.89, so it becomes 1280x720.
    const float scale =
        std::min({1.0f, static_cast<float>(room.w) / wanted.x, static_cast<float>(room.h) / wanted.y});
    return {RoundToInt(wanted.x * scale), RoundToInt(wanted.y * scale)};
}

int ShaderLevel() {
    int major = 2;
    int minor = 0;
    // Without a version string, or with one of another form, the numbers stay at 2.0.
    if (const GLubyte* version = glGetString(GL_VERSION)) {
        std::sscanf(reinterpret_cast<const char*>(version), "OpenGL ES %d.%d", &major, &minor);
    }
    constexpr int levelOfVersion2 = 25;
    constexpr std::array levelsOfVersion3{35, 45, 50};
    // OpenGL ES 3.1 gives 45. A minor version above 2 counts as 2, which keeps the index inside
    // the array.
    return major < 3 ? levelOfVersion2 : levelsOfVersion3[std::clamp(minor, 0, 2)];
}

}  // namespace

Window::Video::Video(Kind kind) {
    ChooseDriver(kind);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    // Copied before `SDL_Quit`, since later SDL calls may change the error text. The quit is made
    // by hand because a constructor that throws gets no destructor call.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(fmt::format("there is no display to open a window on ({})", reason));
}

Window::Video::~Video() {
    SDL_Quit();
}

// The initialisers run in the order in which the header declares the members. If a later step
// throws, those already built are released, so the window goes before the video does.
Window::Window(Kind kind, Resolution size)
    : video(kind),
      window(OpenWindow(kind, size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("this display has no OpenGL ES 2");
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window.get(), smallestWindow.width, smallestWindow.height);
    SDL_StopTextInput();  // or an input method could swallow keys
    translator = std::make_unique<EventTranslator>();
    ReadRefreshRate();
}

// Defined here because the header only declares `EventTranslator`, and its `unique_ptr` needs the
// whole type to delete it.
Window::~Window() = default;

Window::News Window::PollEvents() {
    News news;
    Resolution points;
    // The window's size is in points and `Size` is in pixels. The translator gets both before the
    // first event, so that it can convert positions.
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    translator->SetWindowSize(points, Size());

    for (SDL_Event event; SDL_PollEvent(&event);) {
        translator->Translate(event);
        // SDL turns SIGTERM and SIGINT into this event too.
        if (event.type == SDL_QUIT) news.quitRequested = true;
        if (LeavesForeground(event)) news.leftForeground = true;
        // The window may have moved to a display with another rate, or the display may have
        // changed its mode.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT) ReadRefreshRate();
    }
    return news;
}

void Window::Present(bool waitForDisplay) {
    // `waitsForDisplay` starts out empty, which equals neither true nor false, so the first call
    // sets the interval whatever is asked. After that only a change does.
    if (std::exchange(waitsForDisplay, waitForDisplay) != waitForDisplay)
        SDL_GL_SetSwapInterval(waitForDisplay);
    SDL_GL_SwapWindow(window.get());
}

void Window::Reshape(Resolution size, bool fullScreen) {
    SDL_SetWindowFullscreen(window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The desktop's mode stays as it is, so the size has no use here. `Screen::DrawingSize`
    // applies it.
    if (fullScreen) return;
    const int display = DisplayIndex();
    const Resolution fitted = ShrunkToFit(size, display);
    const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    // Undoes a maximised or minimised state, so that the size and position apply to an ordinary
    // window.
    SDL_RestoreWindow(window.get());
    SDL_SetWindowSize(window.get(), fitted.width, fitted.height);
    SDL_SetWindowPosition(window.get(), centre, centre);
}

void Window::Allow(Screen::Orientation orientation) {
    const bool landscape = orientation == Screen::Orientation::Landscape;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, landscape ? "LandscapeLeft LandscapeRight" : "");
}

Resolution Window::Size() const {
    Resolution size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    // At least 1 each way, so that callers can divide by either side.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::MeasureHardware(Machine& machine) const {
    machine.memoryMegabytes = SDL_GetSystemRAM();
    machine.graphicsMemoryMegabytes = 0;  // OpenGL ES has no way to ask
    machine.processorCount = SDL_GetCPUCount();
    machine.shaderLevel = ShaderLevel();
}

int Window::DisplayIndex() const {
    // SDL answers with a negative number on failure, and the first display then stands in.
    return std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
}

void Window::ReadRefreshRate() {
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it does not know it.
    const bool known = SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0 && mode.refresh_rate > 0;
    refreshRate = known ? static_cast<float>(mode.refresh_rate) : usualRefreshRate;
}
