// HTTP GETs that never block: they advance a little each time they are polled. Only HTTP and HTTPS are spoken,
// redirects included, certificates are verified, and every request has a time limit and a size cap.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tallowin {

struct HttpLimits {
    std::chrono::milliseconds time;
    std::size_t bodyBytes;
};

struct HttpResult {
    // None when the request failed or its status was not a success.
    std::optional<std::string> body;
    std::string error;
};

class HttpClient {
public:
    using RequestId = int;

    HttpClient();
    // Drops the requests that are still under way.
    ~HttpClient();

    RequestId Get(const std::string& url, HttpLimits limits);
    // Does what can be done without waiting.
    void Poll();
    // None while the request is under way. A result is given out once.
    std::optional<HttpResult> Take(RequestId id);

private:
    struct Transfer;

    void* multi;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;
    RequestId nextId = 0;
};

}  // namespace tallowin
