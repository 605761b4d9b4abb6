#pragma once

#include "data/TableFetcher.h"
#include "platform/net/HttpClient.h"

namespace orvo {

// Fetches definition files from the game server with plain GETs, caching turned off, one at a time.
class HttpTableFetcher : public TableFetcher {
public:
    explicit HttpTableFetcher(platform::HttpClient& client);
    // A request still in flight is dropped, so no callback outlives the fetcher.
    ~HttpTableFetcher() override;
    HttpTableFetcher(const HttpTableFetcher&) = delete;
    HttpTableFetcher& operator=(const HttpTableFetcher&) = delete;

    void fetch(const std::string& url, OnBody onBody, OnError onError) override;

private:
    platform::HttpClient& client_;
    platform::HttpRequestId pending_ = 0;
};

}  // namespace orvo
