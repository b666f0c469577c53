// A real HTTP server on a free loopback port, for the tests: it serves files, and misbehaves on request.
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

}  // namespace tallowin
