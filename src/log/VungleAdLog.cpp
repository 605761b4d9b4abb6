/*
 * Restores the two saved values, each current value serving as its read's default.
 */
#include "log/VungleAdLog.h"

#include "log/LogJson.h"

namespace orvo {

void VungleAdLog::reset(const nlohmann::json& saved) {
    lastTime = LogJson::readInteger(saved, "l", lastTime);
    entering = LogJson::readInteger(saved, "e", entering);
}

}  // namespace orvo
