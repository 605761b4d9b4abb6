/*
 * Points a DataLoader at the game server's tables and turns its two outcomes, success and failure,
 * into the one done callback, with the failure logged first.
 */
#include "demo/DemoDefinitions.h"

#include <utility>

#include "data/DataClassRegistry.h"
#include "data/DataManager.h"
#include "platform/core/Log.h"

namespace orvo {

void DemoDefinitions::load(platform::HttpClient& http, const std::string& gameServer, const std::string& withoutThem,
                           std::function<void(bool loaded)> done) {
    fetcher_ = std::make_unique<HttpTableFetcher>(http);
    // The path is appended as it stands, so gameServer must come without a trailing slash. The
    // tables land in DataManager::current(), which other code reads too.
    loader_ = std::make_unique<DataLoader>(*fetcher_, gameServer + "/0.1/json/", DataManager::current(),
                                           DataClassRegistry::standard());
    loader_->start(
        {}, [done] { done(true); },
        [done, gameServer, withoutThem](const std::string& message) {
            platform::logError("definitions could not be loaded from " + gameServer + " (" + message + "); " +
                               withoutThem);
            done(false);
        });
}

}  // namespace orvo
