// A real HTTP server on a free loopback port, for the tests: it serves files, and misbehaves on request. And a port
// that only counts who knocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tallowin {

enum class ServerFault {
    None,
    NotFound,
    InternalError,
    Stall,
    CutConnection,
    RedirectLoop,
    RedirectToFile,
    EndlessBody
};

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // Such as "http://127.0.0.1:40123".
    std::string Address() const;
    void Serve(const std::string& path, std::string body, ServerFault fault = ServerFault::None);
    // The paths asked for since the last call.
    std::vector<std::string> TakeRequests();

private:
    struct State;
    std::unique_ptr<State> state;
};

// Takes the connections to a free loopback port and hangs up on each at once. Named as the proxy, it hears of every
// request that would have left the device, whatever its host.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();

    // Such as "http://127.0.0.1:40123".
    std::string Address() const;
    // Since the start.
    int Connections() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tallowin
