#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "log/Log.h"

namespace orvo {

// A member of a guild, keyed by the member's player id. Besides two counters that nothing reads
// after joining, it holds the member's one help request: the item asked for ("" for none), its
// quantity and the player id of the member who helped ("" while nobody has).
// Saved form {c, r, d, q, h, s}, under the player id in the guild's "member" object.
class GuildMember : public Log {
public:
    explicit GuildMember(std::string playerID);

    static std::shared_ptr<GuildMember> create(const std::string& playerID, const nlohmann::json& saved);
    nlohmann::json toJSON() const override;

    const std::string& playerID() const { return key(); }
    int count() const { return count_; }
    double ratio() const { return ratio_; }
    const std::string& dataKey() const { return dataKey_; }
    int qty() const { return qty_; }
    const std::string& helperID() const { return helperID_; }
    int startTime() const { return startTime_; }

    bool hasRequest() const { return !dataKey_.empty(); }
    bool isHelped() const { return !helperID_.empty(); }
    // A new open request for one unit of the item, replacing any earlier one.
    void ask(std::string dataKey);
    // The helper's player id on the open request.
    void helpedBy(std::string helperID);
    // No request any more.
    void clearRequest();

private:
    int count_ = 0;
    double ratio_ = 0;
    std::string dataKey_;
    int qty_ = 0;
    std::string helperID_;
    int startTime_ = 0;
};

using GuildMemberPtr = std::shared_ptr<GuildMember>;

}  // namespace orvo
