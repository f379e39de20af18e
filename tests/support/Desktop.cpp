/*
 * Runs the real game on a screen of the test's own. A Process wraps a shell command, and a Desktop
 * starts the display server, points DISPLAY at it, then starts the window manager; the order
 * matters because child processes inherit DISPLAY when they are spawned. Waiting is done by
 * polling through Eventually, and a step that fails to come about throws.
 */
#include "support/Desktop.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/base/Files.h"

using namespace std::chrono_literals;

namespace {

void Require(bool condition, std::string_view what) {
    if (!condition) throw std::runtime_error(std::string(what));
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

// The condition is tried before the clock is looked at, so one that already holds costs no sleep.
bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// With exec the shell turns into the command, so id names the command itself and signals reach it.
// Success here only means that sh started; a command that cannot be found shows up later as exit
// code 127.
Process::Process(const std::string& command) {
    const std::string line = fmt::format("exec {} >'{}/output' 2>&1", command, folder.path.string());
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    Require(posix_spawnp(&id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0, command);
}

Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        ExitCode();
    }
}

// Once the child has been waited for, its id may belong to another process, so nothing is sent.
void Process::Signal(int signal) const {
    if (!status) kill(id, signal);
}

// A child can be waited for only once, so the raw status is kept and later calls read it from
// there. On Linux an exit code of 3 arrives as 768, and WEXITSTATUS turns it back into 3.
std::optional<int> Process::ExitCode() {
    const bool ended = Eventually([this] {
        if (int result = 0; !status && waitpid(id, &result, WNOHANG) == id) status = result;
        return status.has_value();
    });
    return ended && WIFEXITED(*status) ? std::optional(WEXITSTATUS(*status)) : std::nullopt;
}

std::string Process::Output() const {
    return ReadFile(folder.path / "output").value_or("");
}

// The server picks a free display number itself, and keeps its picture in a file.
Desktop::Desktop()
    : server(
          fmt::format("Xvfb -displayfd 3 -noreset -nocursor -screen 0 {0}x{1}x24 -fbdir '{2}' 3>'{2}/number'",
                      width, height, folder.path.string())) {
    std::string number;
    const auto serverIsUp = [&] {
        // The newline shows that the number is complete; without it, 12 could be read as 1.
        return (number = ReadFile(folder.path / "number").value_or("")).ends_with('\n');
    };
    Require(Eventually(serverIsUp), "Xvfb did not start");
    if (const char* display = getenv("DISPLAY")) ownDisplay = display;
    setenv("DISPLAY", fmt::format(":{}", FirstLine(number)).c_str(), true);

    windowManager.emplace(fmt::format(
        "env XDG_CONFIG_HOME='{0}' XDG_CACHE_HOME='{0}' openbox --sm-disable --startup 'touch {0}/ready'",
        folder.path.string()));
    Require(Eventually([&] { return exists(folder.path / "ready"); }), "openbox did not start");
}

Desktop::~Desktop() {
    ownDisplay ? setenv("DISPLAY", ownDisplay->c_str(), true) : unsetenv("DISPLAY");
}

std::string Desktop::Do(std::string_view arguments) const {
    Process tool(fmt::format("xdotool {}", arguments));
    return tool.ExitCode() == 0 ? tool.Output() : "";
}

std::string Desktop::FocusGameWindow() const {
    std::string window;
    // Activating a window may not take effect at once, so both steps are repeated until the
    // focused window is the one found.
    const auto hasFocus = [&] {
        window = FirstLine(Do("search --onlyvisible --name '^Vantrel$'"));
        return !window.empty() &&
               FirstLine(Do(fmt::format("windowactivate {} getwindowfocus", window))) == window;
    };
    Require(Eventually(hasFocus), "the game's window did not appear");
    return window;
}

int Desktop::CountColours() const {
    constexpr int bytesPerPixel = 4;
    const std::string dump = ReadFile(folder.path / "Xvfb_screen0").value();
    // The pixels are the last 1600 * 900 * 4 = 5760000 bytes of the dump, so counting from the end
    // skips the header whatever its length. The views point into dump, which must outlive the set.
    const std::string_view pixels =
        std::string_view(dump).substr(dump.size() - width * height * bytesPerPixel);
    std::set<std::string_view> colours;
    for (int y = height / 6; y < height - height / 6; y += 2) {
        for (int x = width / 6; x < width - width / 6; x += 2) {
            colours.insert(pixels.substr((y * width + x) * bytesPerPixel, 3));
        }
    }
    return static_cast<int>(colours.size());
}
