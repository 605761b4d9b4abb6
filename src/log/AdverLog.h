#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/IDataQty.h"
#include "log/Log.h"

namespace orvo {

// One player's billboard advert, stored under "/adverLogs/<key>" (the key is the owner's player id)
// as {"name", "intro", "endTime", "sellings": {listing key: {"k", "q"}}}. Name and introduction are
// other players' words: they are kept as plain text (PlayerText) whatever the record held.
class AdverLog : public Log {
public:
    // An advert runs two hours from its post.
    static constexpr std::int64_t DURATION = 7200;

    AdverLog(std::string key, std::int64_t endTime, DataQtyList sellings, std::string name, std::string intro);

    // sellings is the record's "sellings" object; entries that are no goods of 0 to 10 units under a
    // usable listing key are left out (and logged).
    static std::shared_ptr<AdverLog> create(std::string key, std::int64_t endTime, const nlohmann::json& sellings,
                                            std::string name, std::string intro);
    // The advert stored under that player id, as read from the database.
    static std::shared_ptr<AdverLog> fromRecord(std::string key, const nlohmann::json& record);

    const DataQtyList& sellings() const { return sellings_; }
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& intro() const { return intro_; }
    void setIntro(std::string intro);
    std::int64_t endTime() const { return endTime_; }
    void setEndTime(std::int64_t endTime) { endTime_ = endTime; }
    // Running while the end time lies after now; an ended advert is still listed for others.
    bool isRunning(std::int64_t now) const { return endTime_ > now; }

    // {"name", "intro", "endTime"}: the writes add "sellings".
    nlohmann::json toJSON() const override;

private:
    DataQtyList sellings_;
    std::string name_;
    std::string intro_;
    std::int64_t endTime_ = 0;
};

using AdverLogPtr = std::shared_ptr<AdverLog>;
using AdverLogList = std::vector<AdverLogPtr>;

}  // namespace orvo
