#include "log/Player.h"

#include "log/FriendLog.h"
#include "log/GuildOrderResultLog.h"
#include "log/LogJson.h"
#include "log/LogKey.h"
#include "log/SavedValueLog.h"

namespace orvo {

Player::Player(std::string playerId) : ParseLog(std::move(playerId)) {
    animalLogger_ = makeLogger(LogKey::ANIMAL_LOG);
    buildLogger_ = makeLogger(LogKey::BUILD_LOG);
    coopLogger_ = makeLogger(LogKey::COOP_LOG);
    factoryLogger_ = makeLogger(LogKey::FACTORY_LOG);
    fieldLogger_ = makeLogger(LogKey::FIELD_LOG);
    fruitTreeLogger_ = makeLogger(LogKey::FRUITTREE_LOG);
    garageLogger_ = makeLogger(LogKey::GARAGE_LOG);
    ginsengLogger_ = makeLogger(LogKey::GINSENG_LOG);
    mapLogger_ = makeLogger(LogKey::MAP_LOG);
    npcLogger_ = makeLogger(LogKey::NPC_LOG);
    presetLogger_ = makeLogger(LogKey::PRESET_LOG);
    shopGuestLogger_ = makeLogger(LogKey::SHOP_GUEST_LOG);
    upgradeLogger_ = makeLogger(LogKey::UPGRADE_LOG);
    petLogger_ = makeLogger(LogKey::PET_LOG);
    stationLogger_ = makeLogger(LogKey::STATION_LOG);
    playerInfo_.setNick("");
}

Player::~Player() = default;

LogClass Player::recordClassFor(const std::string& section) {
    if (section == LogKey::FRIEND_LOG) return LogClass::of<FriendLog>("FriendLog");
    if (section == LogKey::GUILD_ORDER_RESULT) return LogClass::of<GuildOrderResultLog>("GuildOrderResultLog");
    return LogClass::of<SavedValueLog>("SavedValueLog");
}

std::unique_ptr<KeyLogger> Player::makeLogger(const std::string& section) {
    auto logger = std::make_unique<KeyLogger>(section, recordClassFor(section));
    enterLogger(*logger);
    return logger;
}

std::unique_ptr<SimpleKeyLogger> Player::makeKeySet(const std::string& section) {
    auto keySet = std::make_unique<SimpleKeyLogger>(section);
    keySetByKey_[section] = keySet.get();
    return keySet;
}

void Player::resetLoggers(const nlohmann::json& saved) {
    if (!saved.is_object()) return;
    for (const auto& [section, logger] : loggerByKey_) {
        const auto it = saved.find(section);
        if (it != saved.end()) logger->reset(*it);
    }
    for (const auto& [section, keySet] : keySetByKey_) {
        const auto it = saved.find(section);
        if (it != saved.end()) keySet->reset(*it);
    }
}

void Player::writeLoggers(nlohmann::json& out) const {
    for (const auto& [section, logger] : loggerByKey_) out[section] = logger->toJSON();
    for (const auto& [section, keySet] : keySetByKey_) out[section] = keySet->toJSON();
}

void Player::reset(const nlohmann::json& saved) {
    resetLoggers(saved);
    if (LogJson::has(saved, LogKey::GUILD_ID)) guildID_ = LogJson::readText(saved, LogKey::GUILD_ID);
    if (LogJson::has(saved, LogKey::PLAYER_INFO)) playerInfo_.reset(saved.at(LogKey::PLAYER_INFO));
}

nlohmann::json Player::toJSON() const {
    nlohmann::json out = nlohmann::json::object();
    writeLoggers(out);
    out[LogKey::GUILD_ID] = guildID_;
    out[LogKey::PLAYER_INFO] = playerInfo_.toJSON();
    return out;
}

}  // namespace orvo
