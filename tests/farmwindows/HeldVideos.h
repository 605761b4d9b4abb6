#pragma once

#include <string>
#include <vector>

#include "bridge/IAdBridge.h"

namespace orvo::test {

// An advert service that keeps each rewarded video's answers until the test says how it ended.
class HeldVideos : public IAdBridge {
public:
    void showRewardedVideo(const std::string& placementID, BridgeCallback successFunc, BridgeCallback errorFunc) override {
        placements.push_back(placementID);
        successes.push_back(successFunc);
        success = std::move(successFunc);
        failure = std::move(errorFunc);
    }
    void showOfferWall() override {}

    std::vector<std::string> placements;
    // The last request's answers.
    BridgeCallback success;
    BridgeCallback failure;
    // Every request's success answer, in the order asked.
    std::vector<BridgeCallback> successes;
};

}  // namespace orvo::test
