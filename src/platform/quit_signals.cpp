/*
 * Installs a handler that only sets a flag, which Received reads, and puts the earlier handlers
 * back on destruction.
 */
#include "platform/quit_signals.h"

#include <atomic>

namespace tallowin {
namespace {

// The signal may land on one of the drivers' threads.
std::atomic<bool> received;
// A handler that took a lock could wait forever on the very thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

QuitSignals::QuitSignals() {
    received = false;
    struct sigaction action {};
    action.sa_handler = [](int) { received = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool QuitSignals::Received() const {
    return received;
}

}  // namespace tallowin
