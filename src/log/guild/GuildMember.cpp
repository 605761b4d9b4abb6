/*
 * Moves a member between its saved short-key record and memory, and takes its one help request
 * from asked to helped to cleared. The item key and helper id carry the request's state, so ask
 * and clearRequest reset both together.
 */
#include "log/guild/GuildMember.h"

#include "log/LogJson.h"
#include "log/object/RecordJson.h"

namespace orvo {

GuildMember::GuildMember(std::string playerID) : Log(std::move(playerID)) {}

std::shared_ptr<GuildMember> GuildMember::create(const std::string& playerID, const nlohmann::json& saved) {
    auto member = std::make_shared<GuildMember>(playerID);
    member->count_ = RecordJson::readInt(saved, "c");
    member->ratio_ = LogJson::readReal(saved, "r");
    member->dataKey_ = LogJson::readText(saved, "d");
    member->qty_ = RecordJson::readInt(saved, "q");
    member->helperID_ = LogJson::readText(saved, "h");
    member->startTime_ = RecordJson::readInt(saved, "s");
    return member;
}

nlohmann::json GuildMember::toJSON() const {
    return {{"c", count_}, {"r", ratio_}, {"d", dataKey_}, {"q", qty_}, {"h", helperID_}, {"s", startTime_}};
}

// The old helper is dropped too; otherwise the new request would at once count as helped.
void GuildMember::ask(std::string dataKey) {
    dataKey_ = std::move(dataKey);
    qty_ = 1;
    helperID_.clear();
}

void GuildMember::helpedBy(std::string helperID) {
    helperID_ = std::move(helperID);
    qty_ = 1;
}

// Count, ratio and start time stay untouched.
void GuildMember::clearRequest() {
    dataKey_.clear();
    helperID_.clear();
    qty_ = 0;
}

}  // namespace orvo
