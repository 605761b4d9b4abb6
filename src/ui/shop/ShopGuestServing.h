#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace orvo {

class ShopGuestLog;

// Serving a shop guest and sending one away, as the guest's detail bar and the shop window's cards
// both do it. A refusal changes nothing; a sale or a send-away changes the guest's record in place
// and adds it to the shop-guest logger again in the same step, so the journal never holds the goods
// taken without the order counted, nor the reverse.
class ShopGuestServing {
public:
    static constexpr const char* FIELD_CROP_ALERT =
        "재료중에 판매하면 더 이상 생산할 수 없는 곡식이 있습니다. 곡식을 심어 늘린 후 만들어주세요.";
    // Where the detail bar's rewards start their flight, in the game's design units.
    static constexpr double FLIGHT_START_X = 140;
    static constexpr double FLIGHT_START_Y = 140;

    ShopGuestServing() = delete;

    // Whether the order may be sold now: silently not while a good is missing; with the alert when
    // the sale would use up a crop that grows on fields.
    static bool maySell(const ShopGuestLog& shopGuestLog);
    // The rewards fly from flyFrom (stage pixels) to the HUD; the order is counted, the goods sold,
    // the guest leaves until its delay has passed, and changeSource sends the bubbling inventory
    // change. The caller has checked maySell.
    static void sell(const std::shared_ptr<ShopGuestLog>& shopGuestLog, const platform::Point& flyFrom,
                     platform::DisplayObject& changeSource);
    // The guest leaves until its delay has passed, taking and giving nothing.
    static void sendAway(const std::shared_ptr<ShopGuestLog>& shopGuestLog);
    // The detail bar's flight start on the stage.
    static platform::Point panelFlightStart();
};

}  // namespace orvo
