/*
 * Runs the real game as a child process and lets a benchmark watch it from outside. An XDisplay
 * has to come first, since it sets the DISPLAY that later children inherit. A Launch then starts
 * the program with a temporary data folder, takes its output through a pipe and its errors through
 * a file, and ends it before removing the folder. Spawn and AwaitEnd do the starting and reaping
 * for both.
 */
#include "playtest/Launches.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/base/Files.h"

namespace {

using namespace std::chrono_literals;

constexpr auto patience = 10s;  // for a program to start or to end

std::filesystem::path GameProgram() {
    return DataFolder().parent_path() / "vantrel";
}

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-launch-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

/// Starts a program with its output on `outputs`: the standard ones first, then 3 and onward.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<int>& outputs,
            char* const* environment = environ) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output 0 lands on descriptor 1, output 1 on 2, and so on. These copies stay open in the
    // child, while originals opened with O_CLOEXEC close there.
    for (size_t i = 0; i < outputs.size(); ++i)
        posix_spawn_file_actions_adddup2(&actions, outputs[i], static_cast<int>(i) + STDOUT_FILENO);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t id = -1;
    const int failure = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) throw std::runtime_error("cannot start " + arguments[0]);
    return id;
}

/// Its exit code once it has ended, waiting at most `patience`.
std::optional<int> AwaitEnd(pid_t id) {
    const auto limit = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (waitpid(id, &status, WNOHANG) != id) {
        if (std::chrono::steady_clock::now() > limit) {
            // Killed and then reaped, so that no zombie stays behind.
            kill(id, SIGKILL);
            waitpid(id, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(10ms);
    }
    // A program that a signal ended has no exit code and gives nothing, like one that ran out of
    // time.
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

/// This program's environment, but for one variable.
class Environment {
public:
    explicit Environment(const std::string& setting) : settings{setting} {
        // The name keeps its equals sign, so that a longer name with the same beginning is not
        // dropped too.
        const std::string name = setting.substr(0, setting.find('=') + 1);
        for (char** entry = environ; *entry; ++entry) {
            if (!std::string_view(*entry).starts_with(name)) settings.emplace_back(*entry);
        }
        // Pointers are taken only once the list is complete, as growing it could move the strings.
        for (std::string& each : settings) pointers.push_back(each.data());
        pointers.push_back(nullptr);
    }

    char* const* Get() const { return pointers.data(); }

private:
    std::vector<std::string> settings;
    std::vector<char*> pointers;
};

}  // namespace

XDisplay::XDisplay() {
    // With a display already there nothing is started, and the destructor has nothing to stop.
    if (std::getenv("DISPLAY")) return;
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    // The server picks a free display number itself, and writes it on the descriptor it is given.
    // Both servers talk on their error streams of what is usual, which would bury the report.
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The fourth output becomes descriptor 4, the number given after -displayfd; the two must
    // change together.
    server = Spawn({"Xvfb", "-displayfd", "4", "-noreset", "-nocursor", "-screen", "0", "1600x900x24"},
                   {quiet, quiet, quiet, pipe[1]});
    // Our copy of the writing end must go, or the read below would never finish if the server
    // died.
    close(pipe[1]);
    std::string number;
    for (char c; read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
    close(pipe[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    // Set before the window manager starts, which finds the server by it. If the server writes 1,
    // this is ":1".
    setenv("DISPLAY", (":" + number).c_str(), true);

    folder = MakeTemporaryFolder();
    const std::string place = folder.string();
    // The manager runs the touch command once it is up, and the loop below waits for the file that
    // this makes.
    windowManager = Spawn({"openbox", "--sm-disable", "--startup", "touch " + place + "/ready"},
                          {quiet, quiet}, Environment("XDG_CONFIG_HOME=" + place).Get());
    close(quiet);
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!std::filesystem::exists(folder / "ready")) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("openbox did not start");
        std::this_thread::sleep_for(10ms);
    }
}

XDisplay::~XDisplay() {
    // The window manager is a client of the server, so it goes first.
    for (const std::optional<pid_t>& program : {windowManager, server}) {
        if (!program) continue;
        kill(*program, SIGTERM);
        AwaitEnd(*program);
    }
    if (!server) return;
    unsetenv("DISPLAY");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Launch::Launch(const std::vector<std::string>& arguments) : folder(MakeTemporaryFolder()) {
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string errors = (folder / "errors").string();
    // A file takes the text without a reader, whereas a pipe that nobody reads would fill up and
    // block the game.
    const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    // Never the player's own save.
    std::vector<std::string> command{GameProgram().string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    id = Spawn(command, {pipe[1], errorFile}, Environment("XDG_DATA_HOME=" + folder.string()).Get());
    close(pipe[1]);
    close(errorFile);
    output = pipe[0];
}

Launch::~Launch() {
    Stop();
    close(output);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::optional<std::string> Launch::ReadLine() {
    for (char buffer[256];;) {
        if (const size_t end = unread.find('\n'); end != unread.npos) {
            std::string line = unread.substr(0, end);
            // What follows the line stays for the next call: of "one", a newline and "tw", this
            // gives "one" and keeps "tw".
            unread.erase(0, end + 1);
            return line;
        }
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        unread.append(buffer, static_cast<size_t>(count));
    }
}

void Launch::Press(const std::string& key) const {
    AwaitEnd(Spawn({"xdotool", "key", key}, {STDOUT_FILENO, STDERR_FILENO}));
}

std::optional<int> Launch::AwaitExit() {
    // Clearing the id has the process reaped only once. Later calls give the stored code, and Stop
    // sends no signal to an id that may by then belong to another process.
    if (id >= 0) exitCode = AwaitEnd(std::exchange(id, -1));
    return exitCode;
}

std::optional<int> Launch::Stop() {
    if (id >= 0) kill(id, SIGTERM);
    return AwaitExit();
}

PreferenceMap Launch::Saved() const {
    // No file yet, or one that does not parse, counts as an empty save, so callers can poll while
    // the game runs.
    const std::string text = ReadFile(folder / "vantrel/preferences.txt").value_or("");
    return ParsePreferences(text).value_or(PreferenceMap());
}

std::string Launch::Complaints() const {
    return ReadFile(folder / "errors").value_or("");
}

double ProcessorSeconds(pid_t process, std::optional<pid_t> thread) {
    const std::string path = thread ? fmt::format("/proc/{}/task/{}/stat", process, *thread)
                                    : fmt::format("/proc/{}/stat", process);
    const std::string stat = ReadFile(path).value_or("");
    // The name in brackets may hold spaces; the fields after it are counted from there.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    // The first field after the bracket is number 3, so eleven are passed over to reach 14 and 15,
    // the user and system ticks. At 100 ticks a second, 250 and 50 make 3 s.
    for (int field = 3; field < 14; ++field) fields >> skipped;
    long userTicks = 0;
    long systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
