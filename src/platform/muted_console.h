// Discards whatever is written to stderr while it lives. Display and sound drivers complain there about every device
// they try and do not find, which would bury the one line that tells the player what is wrong.
#pragma once

namespace tallowin {

class MutedConsole {
public:
    MutedConsole();
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;
    ~MutedConsole();

private:
    int console;
};

}  // namespace tallowin
