#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/DataLoader.h"
#include "data/HttpTableFetcher.h"
#include "platform/net/HttpClient.h"

namespace orvo {

// The game's definitions as a demo reads them: the tables of the game server, loaded into the
// shared definitions over the demo's HTTP client.
class DemoDefinitions {
public:
    // done runs once when the load has ended, told whether the definitions came; a failure is logged
    // with withoutThem, what the demo shows in their place.
    void load(platform::HttpClient& http, const std::string& gameServer, const std::string& withoutThem,
              std::function<void(bool loaded)> done);

private:
    std::unique_ptr<HttpTableFetcher> fetcher_;
    std::unique_ptr<DataLoader> loader_;
};

}  // namespace orvo
