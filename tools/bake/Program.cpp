/*
 * Starts a child process with one pipe behind both its output streams, reads the pipe until it
 * ends, then collects the exit status. Reading comes before waiting because a child blocks once
 * the pipe is full, and waiting first would then never finish.
 */
#include "bake/Program.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/Oven.h"

namespace {

/// The process's number, or -1. Both of its output streams go to `output`.
pid_t Spawn(const std::vector<std::string>& arguments, int output) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers still belong to `arguments`, which outlives the spawn call.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output, STDERR_FILENO);
    pid_t process = -1;
    const int error = posix_spawnp(&process, argv.front(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    return error == 0 ? process : -1;
}

std::string ReadToEnd(int file) {
    std::string text;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    return text;
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw BakeError("cannot make a pipe");
    const pid_t process = Spawn(arguments, ends[1]);
    // While the parent holds a write end open, the read below would never reach the end of the
    // pipe. The child has its own duplicates by now.
    close(ends[1]);
    std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);
    if (process < 0) throw BakeError(fmt::format("cannot run {}; is it installed?", arguments.front()));

    int status = 0;
    waitpid(process, &status, 0);
    // This is the raw wait status, so a non-zero exit code and death by a signal both count as
    // failure.
    if (status != 0) throw BakeError(fmt::format("{} failed: {}", arguments.front(), printed));
    return printed;
}
