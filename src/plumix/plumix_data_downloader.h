// The one downloader behind all of the library's downloads. Every listener hears of every result, on a later frame,
// and knows its own by the data id.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "platform/http.h"

namespace tallowin {

class PlumixDataDownloader final : public Component {
public:
    struct DownloadedData {
        std::string DataId;
        std::optional<std::string> Data;
        bool Success = false;
    };

    Event<const DownloadedData&> OnDataDownloadCompleted;

    // An empty address fails without a request.
    void Download(std::string dataId, std::string url, std::size_t maxBytes);

    void FrameTick() override;

private:
    Routine GetData(std::string dataId, std::string url, std::size_t maxBytes);

    // Made by the first request, so a game without a server never starts the network library.
    std::optional<HttpClient> http;
    int underWay = 0;
};

}  // namespace tallowin
