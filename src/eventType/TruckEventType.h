#pragma once

namespace orvo {

// The delivery trucks' events.
struct TruckEventType {
    static constexpr const char* START = "TruckEventTypeStart";
    // Sent on the farm scene, or bubbling up to it, with the garage's record (a GarageLog) as data:
    // the scene drives that garage's truck home.
    static constexpr const char* FINISH = "TruckEventTypeFinish";
};

}  // namespace orvo
