/*
 * Runs downloads side by side on one curl multi handle. Get sets up a Transfer and files it under
 * a new id, Poll moves the data and turns finished transfers into results, and Take hands a result
 * over and forgets its transfer. Requests advance only inside Poll, so it must be called
 * regularly. A finished transfer stays in the map until it is taken.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace tallowin {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr long kMostRedirects = 5;
// Caps connections, not requests: Get accepts more, and curl holds back those that find none free.
constexpr long kMostConnections = 4;

bool IsSuccessStatus(long status) {
    return status / 100 == 2;
}

}  // namespace

// One request and its outcome. curl keeps this object's address, for Receive and as the private
// pointer, so it must not move: the map holds it through a unique_ptr.
struct HttpClient::Transfer {
    ~Transfer() { curl_easy_cleanup(handle); }

    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The body never outgrows the cap, so the subtraction cannot wrap: with a cap of 10 and 8
        // bytes held, 2 more fit and 3 do not. The error makes curl end the transfer with
        // CURLE_WRITE_ERROR, which Finish words as too large an answer.
        if (count > transfer.largestBody - transfer.body.size()) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(data, count);
        return count;
    }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_WRITE_ERROR) {
            result = HttpResult{.error = fmt::format("the answer is larger than {} bytes", largestBody)};
        } else if (code != CURLE_OK) {
            result = HttpResult{.error = curl_easy_strerror(code)};
        } else if (!IsSuccessStatus(status)) {
            result = HttpResult{.error = fmt::format("HTTP status {}", status)};
        } else {
            result = HttpResult{.body = std::move(body)};
        }
    }

    CURL* handle = curl_easy_init();
    std::size_t largestBody = 0;
    std::string body;
    std::optional<HttpResult> result;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
}

HttpClient::~HttpClient() {
    // Each easy handle must leave the multi handle before clearing the map cleans it up.
    for (const auto& [id, transfer] : transfers) curl_multi_remove_handle(multi, transfer->handle);
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

HttpClient::RequestId HttpClient::Get(const std::string& url, HttpLimits limits) {
    auto transfer = std::make_unique<Transfer>();
    transfer->largestBody = limits.bodyBytes;

    CURL* handle = transfer->handle;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    // Or giving a request up would wait for its name lookup, and the frame with it.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
    // A handle that was not added never turns up in Poll, so it gets its failure here, and Take
    // gives that out like any other.
    if (curl_multi_add_handle(multi, handle) != CURLM_OK) transfer->Finish(CURLE_FAILED_INIT);

    transfers[nextId] = std::move(transfer);
    return nextId++;
}

void HttpClient::Poll() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& transfer = *static_cast<Transfer*>(owner);
        // Comes before the removal below, which invalidates the message.
        transfer.Finish(message->data.result);
        curl_multi_remove_handle(multi, transfer.handle);
    }
}

std::optional<HttpResult> HttpClient::Take(RequestId id) {
    const auto found = transfers.find(id);
    // An unknown id, or one already taken, looks the same as a request under way.
    if (found == transfers.end() || !found->second->result) return std::nullopt;
    // The extracted node lives until the result has been moved out, and then takes the Transfer
    // and its curl handle with it.
    return std::move(transfers.extract(found).mapped()->result);
}

}  // namespace tallowin
