// While it lives, SIGINT and SIGTERM only ask the game to quit, so that it can save first.
#pragma once

#include <csignal>

namespace tallowin {

class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool Received() const;

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

}  // namespace tallowin
