/*
 * Runs one routine for each download and raises the outcome, good or bad, through a shared event.
 * FrameTick drives the HTTP client while each routine asks once a frame for the result of its own
 * request.
 */
#include "plumix/plumix_data_downloader.h"

#include "plumix/logger.h"
#include "plumix/plumix_settings.h"

namespace tallowin {

void PlumixDataDownloader::Download(std::string dataId, std::string url, std::size_t maxBytes) {
    StartRoutine(GetData(std::move(dataId), std::move(url), maxBytes));
}

void PlumixDataDownloader::FrameTick() {
    // A count above 0 means that GetData has already made `http`, so it can be dereferenced here.
    if (underWay > 0) http->Poll();
}

Routine PlumixDataDownloader::GetData(std::string dataId, std::string url, std::size_t maxBytes) {
    Logger::Info("Downloading from: {}", url);
    std::optional<HttpResult> result;
    if (url.empty()) {
        // Without this wait the failure could reach listeners before Download has returned.
        co_await NextFrame();
        result.emplace().error = "no content server is named";
    } else {
        if (!http) http.emplace();
        const HttpClient::RequestId request = http->Get(url, {PlumixSettings::DownloadTimeLimit(), maxBytes});
        ++underWay;
        while (!result) {
            co_await NextFrame();
            result = http->Take(request);
        }
        --underWay;
    }

    // Read before the body is moved into the event below.
    const bool success = result->body.has_value();
    if (!success) Logger::Error("error occurred while downloading: {}", result->error);
    OnDataDownloadCompleted.Raise({std::move(dataId), std::move(result->body), success});
}

}  // namespace tallowin
