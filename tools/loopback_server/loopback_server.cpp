/*
 * Runs two kinds of loopback server, each with a background thread that its destructor joins.
 * LoopbackServer answers GET requests from a table that Serve fills, where each page carries the
 * fault to act out, and logs the paths until TakeRequests empties the log. One mutex guards the
 * table, the log and the closing flag, which the answering threads share with the caller's.
 * LoopbackListener speaks no HTTP: it accepts, counts and closes. Both constructors return with
 * the port already bound, so Address can be used at once.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <utility>

namespace tallowin {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kMediaType = "application/octet-stream";
// So that not even a client without limits keeps a test waiting for ever.
constexpr std::chrono::seconds kLongestStall{30};
constexpr std::size_t kLongestEndlessBody = 256 << 20;
constexpr std::size_t kChunkSize = 64 << 10;
// How soon the listener notices that it is to stop.
constexpr int kListenerPollMs = 20;
constexpr int kListenerBacklog = 16;

// False ends the response, either at the limit or when the client is gone. At 64 KiB a chunk, 4096
// chunks reach the 256 MiB, and the next call sends nothing.
bool SendAnotherChunk(std::size_t sent, httplib::DataSink& sink) {
    const std::string chunk(kChunkSize, ' ');
    return sent < kLongestEndlessBody && sink.write(chunk.data(), chunk.size());
}

}  // namespace

struct LoopbackServer::State {
    struct Page {
        std::string body;
        ServerFault fault = ServerFault::NotFound;
    };

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.path);
        // A path that was never served gets a default page here, whose fault makes the answer a
        // 404.
        const Page page = pages[request.path];
        response.set_content(page.body, kMediaType);

        switch (page.fault) {
            case ServerFault::None: break;
            case ServerFault::NotFound: response.status = 404; break;
            case ServerFault::InternalError: response.status = 500; break;
            // Waiting releases the mutex, so Serve, TakeRequests and other answers go on
            // meanwhile. The destructor cuts the wait short.
            case ServerFault::Stall: closed.wait_for(lock, kLongestStall, [this] { return closing; }); break;
            case ServerFault::RedirectLoop: response.set_redirect(request.path); break;
            case ServerFault::RedirectToFile: response.set_redirect("file:///etc/passwd"); break;
            case ServerFault::EndlessBody:
                // httplib sends a body that is not empty in preference to a provider, so the
                // content set above has to go.
                response.body.clear();
                response.set_chunked_content_provider(kMediaType, SendAnotherChunk);
                break;
            case ServerFault::CutConnection:
                // One byte short of what is promised.
                response.body.clear();
                // The provider runs after Answer has returned, hence its own copy of the page. For
                // "abc" the header promises 4 bytes and 3 are sent; returning false then drops the
                // connection.
                response.set_content_provider(page.body.size() + 1, kMediaType, [page](auto, auto, auto& sink) {
                    sink.write(page.body.data(), page.body.size());
                    return false;
                });
                break;
        }
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Page> pages;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
    // Stopping waits for connections that are kept alive.
    server.set_keep_alive_max_count(1);
    state->port = server.bind_to_any_port(kHost);
    if (state->port < 0) throw std::runtime_error("no loopback port is free");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, or a stalled answer could check the flag, miss the notification and
        // sleep on. Stalled answers must wake before the join, which waits for them.
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->closed.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Address() const {
    return std::string("http://") + kHost + ":" + std::to_string(state->port);
}

void LoopbackServer::Serve(const std::string& path, std::string body, ServerFault fault) {
    // Serving a path again replaces its page from the next request on.
    const std::lock_guard lock(state->mutex);
    state->pages[path] = {std::move(body), fault};
}

std::vector<std::string> LoopbackServer::TakeRequests() {
    const std::lock_guard lock(state->mutex);
    return std::exchange(state->requests, {});
}

struct LoopbackListener::State {
    void Listen() {
        pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
        while (!closing) {
            // A timeout or an interrupted poll leads back to the check of closing, so stopping
            // takes about 20 ms at most when idle.
            if (poll(&waiting, 1, kListenerPollMs) <= 0) continue;
            const int caller = accept(socket, nullptr, nullptr);
            if (caller < 0) continue;
            // Counted before the caller can see the hang-up.
            ++connections;
            close(caller);
        }
    }

    int socket = -1;
    int port = 0;
    std::atomic<bool> closing = false;
    std::atomic<int> connections = 0;
    std::thread listener;
};

LoopbackListener::LoopbackListener() : state(std::make_unique<State>()) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays zero, which lets the kernel pick a free one; getsockname then writes the
    // choice back into address.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);

    state->socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (state->socket < 0 || bind(state->socket, generic, length) != 0 ||
        listen(state->socket, kListenerBacklog) != 0 || getsockname(state->socket, generic, &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (state->socket >= 0) close(state->socket);
        throw std::runtime_error("no loopback port is free");
    }
    state->port = ntohs(address.sin_port);
    state->listener = std::thread([this] { state->Listen(); });
}

LoopbackListener::~LoopbackListener() {
    state->closing = true;
    // Joined before the socket is closed, so that Listen never polls a descriptor that is closed
    // or reused.
    state->listener.join();
    close(state->socket);
}

std::string LoopbackListener::Address() const {
    return std::string("http://") + kHost + ":" + std::to_string(state->port);
}

int LoopbackListener::Connections() const {
    return state->connections;
}

}  // namespace tallowin
