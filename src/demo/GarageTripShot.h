#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvo {

class GarageLog;
class Me;
class TruckGuestLog;

// A garage's truck sent out for a picture of its trip, as the order window sends it: the customers
// chosen in turn, then the trip started at startTime (in the past for a trip some way along).
class GarageTripShot {
public:
    // False (with a log line) when a customer is missing or the trip could not start.
    static bool start(Me& me, const std::shared_ptr<GarageLog>& garageLog,
                      const std::vector<std::shared_ptr<TruckGuestLog>>& customers, std::int64_t startTime);
};

}  // namespace orvo
