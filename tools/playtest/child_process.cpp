/*
 * Runs another program through posix_spawn and follows it by its pid until its exit has been
 * collected. The constructor sends the child's standard output and error into one file and sets
 * pid; Wait polls for the end, while Kill forces it. Both put pid back to -1 once the child is
 * collected, and that value tells the destructor there is nothing left to do. LastLine reads back
 * a text file such as the one the child wrote.
 */
#include "playtest/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>
#include "platform/files.h"

namespace tallowin {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

// The result points into the strings of texts, so they must outlive it and stay unchanged. The
// closing null is how posix_spawn finds the end of a list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                           const std::vector<std::string>& environment) {
    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts;
    for (char** variable = environ; *variable; ++variable) environmentTexts.emplace_back(*variable);
    environmentTexts.insert(environmentTexts.end(), environment.begin(), environment.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so that standard error becomes a copy of the file's descriptor.
    // Sharing one offset, the two streams don't overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The front argument is both the path to run and the child's argv[0], so arguments must not be
    // empty. Failure comes back as the return value, not in errno.
    const int failure = posix_spawn(&pid, argumentTexts.front().c_str(), &actions, nullptr,
                                    Pointers(argumentTexts).data(), Pointers(environmentTexts).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + arguments.front());
}

ChildProcess::~ChildProcess() {
    // The test matters because kill with a pid of -1 signals every process that this one may
    // signal.
    if (pid > 0) Kill();
}

std::optional<int> ChildProcess::Wait(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            pid = -1;
            // An exit code of 3 gives 3, and an end by SIGKILL, which is signal 9, gives -9.
            return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
        }
        if (ended < 0 && errno != EINTR) throw std::runtime_error("lost a child process");
        // Checked after the poll, so even a wait of 0 seconds looks at the child once.
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

void ChildProcess::Kill() {
    kill(pid, SIGKILL);
    int status = 0;
    // SIGKILL can't be caught, so this blocking wait ends soon. It collects the child, which would
    // otherwise stay behind as a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

std::string ProgramBeside(std::string_view name) {
    return (ExecutableFolder() / name).string();
}

std::string LastLine(const std::filesystem::path& output) {
    std::ifstream file(output);
    std::string line;
    std::string last;
    while (std::getline(file, line)) {
        // Blank lines are passed over, so one at the end doesn't hide the report. A file that
        // can't be opened gives an empty string.
        if (!line.empty()) last = line;
    }
    return last;
}

}  // namespace tallowin
