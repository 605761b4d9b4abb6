/*
 * Keeps a server object id and writes it as JSON.
 */
#include "log/ParseLog.h"

namespace orvo {

ParseLog::ParseLog(std::string objectId) : objectId_(std::move(objectId)) {}

nlohmann::json ParseLog::toJSON() const { return {{"objectId", objectId_}}; }

}  // namespace orvo
