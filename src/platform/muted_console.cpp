/*
 * Points stderr at /dev/null and later back at a duplicate of what it was; if either cannot be
 * opened, stderr stays as it is.
 */
#include "platform/muted_console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tallowin {

MutedConsole::MutedConsole() : console(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
    if (console < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // Text buffered earlier still belongs on the console.
    std::fflush(stderr);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedConsole::~MutedConsole() {
    if (console < 0) return;
    std::fflush(stderr);
    dup2(console, STDERR_FILENO);
    close(console);
}

}  // namespace tallowin
