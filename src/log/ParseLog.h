#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace orvo {

// Base of records that carry a server object id (the player record, market sellers, guilds,
// friends). For the player record the id is the key of its entry on the realtime database.
class ParseLog {
public:
    explicit ParseLog(std::string objectId = {});
    virtual ~ParseLog() = default;

    const std::string& objectId() const { return objectId_; }
    void setObjectId(std::string objectId) { objectId_ = std::move(objectId); }

    // {"objectId": id}; the player record writes its whole saved game instead.
    virtual nlohmann::json toJSON() const;

private:
    std::string objectId_;
};

}  // namespace orvo
