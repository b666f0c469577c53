// Another program, or this one again, run beside the playtest: for the checks that kill the game or feed it spoilt
// files, which must not take the playtest down with it.
#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tallowin {

class ChildProcess {
public:
    // Its output goes to `output`, and each of `environment` ("NAME=value") is added to ours.
    ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                 const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills it if it is still running.
    ~ChildProcess();

    // Its exit code, or minus the signal that ended it; none if it is still running after `seconds`.
    std::optional<int> Wait(double seconds);
    // SIGKILL, as the system does to a program it has no more room for.
    void Kill();

private:
    pid_t pid = -1;
};

// One of the programs that were built beside this one.
std::string ProgramBeside(std::string_view name);

// The last line that a playtest wrote, as its report; empty when there is none.
std::string LastLine(const std::filesystem::path& output);

}  // namespace tallowin
