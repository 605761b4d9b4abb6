/*
 * Builds a farm from record loggers that are entered by section name in one map, with key sets in
 * a second one. Restoring, saving, emptying and announcing again walk these maps instead of naming
 * each logger, so a logger takes part only once it is entered. The maps hold plain pointers and
 * own nothing, so an entered logger must live as long as the maps are used. The profile and the
 * guild id stand outside the maps and are restored and written separately.
 */
#include "log/Player.h"

#include "log/FriendLog.h"
#include "log/GuildOrderResultLog.h"
#include "log/LogJson.h"
#include "log/LogKey.h"
#include "log/SavedValueLog.h"
#include "log/object/AnimalLog.h"
#include "log/object/BuildLog.h"
#include "log/object/CoopLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/GameGoalGroupLog.h"
#include "log/object/GarageLog.h"
#include "log/object/GinsengLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PetLog.h"
#include "log/object/PresetLog.h"
#include "log/object/QuestLog.h"
#include "log/object/ShopGuestLog.h"
#include "log/object/StationLog.h"
#include "log/object/TruckGuestLog.h"
#include "log/object/UpgradeLog.h"

namespace orvo {

// makeLogger also enters each logger in the section map, so a farm section without a line here is
// neither restored nor saved by a plain Player.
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
    playerInfo_ = freshProfile();
}

// A new PlayerInfo carries the nickname "no nick", so it is replaced by an empty one.
PlayerInfo Player::freshProfile() {
    PlayerInfo profile;
    profile.setNick("");
    return profile;
}

Player::~Player() = default;

bool Player::addAgain(const std::shared_ptr<Log>& record) {
    if (!record) return false;
    for (const auto& [section, logger] : loggerByKey_) {
        // This compares the pointers, not the contents: two sections may hold different records
        // under the same key, and a copy of a held record does not count as that record.
        if (logger->find(record->key()) != record) continue;
        logger->add(record);
        return true;
    }
    return false;
}

LogClass Player::recordClassFor(const std::string& section) {
    // The table is built once, on the first call. It also names sections for which the constructor
    // makes no logger, such as QUEST_LOG, so that makeLogger finds the right class when one is
    // made for them.
    static const std::map<std::string, LogClass> classes = {
        {LogKey::ANIMAL_LOG, LogClass::of<AnimalLog>("AnimalLog")},
        {LogKey::BUILD_LOG, LogClass::of<BuildLog>("BuildLog")},
        {LogKey::COOP_LOG, LogClass::of<CoopLog>("CoopLog")},
        {LogKey::FACTORY_LOG, LogClass::of<FactoryLog>("FactoryLog")},
        {LogKey::FIELD_LOG, LogClass::of<FieldLog>("FieldLog")},
        {LogKey::FRUITTREE_LOG, LogClass::of<FruitTreeLog>("FruitTreeLog")},
        {LogKey::GARAGE_LOG, LogClass::of<GarageLog>("GarageLog")},
        {LogKey::GINSENG_LOG, LogClass::of<GinsengLog>("GinsengLog")},
        {LogKey::MAP_LOG, LogClass::of<MapLog>("MapLog")},
        {LogKey::NPC_LOG, LogClass::of<NpcLog>("NpcLog")},
        {LogKey::PRESET_LOG, LogClass::of<PresetLog>("PresetLog")},
        {LogKey::SHOP_GUEST_LOG, LogClass::of<ShopGuestLog>("ShopGuestLog")},
        {LogKey::UPGRADE_LOG, LogClass::of<UpgradeLog>("UpgradeLog")},
        {LogKey::PET_LOG, LogClass::of<PetLog>("PetLog")},
        {LogKey::STATION_LOG, LogClass::of<StationLog>("StationLog")},
        {LogKey::QUEST_LOG, LogClass::of<QuestLog>("QuestLog")},
        {LogKey::GAMEGOAL_GROUP_LOG, LogClass::of<GameGoalGroupLog>("GameGoalGroupLog")},
        {LogKey::TRUCKGUEST_LOG, LogClass::of<TruckGuestLog>("TruckGuestLog")},
        {LogKey::FRIEND_LOG, LogClass::of<FriendLog>("FriendLog")},
        {LogKey::GUILD_ORDER_RESULT, LogClass::of<GuildOrderResultLog>("GuildOrderResultLog")},
    };
    const auto it = classes.find(section);
    // A section this build does not model is carried through unchanged.
    return it != classes.end() ? it->second : LogClass::of<SavedValueLog>("SavedValueLog");
}

std::unique_ptr<KeyLogger> Player::makeLogger(const std::string& section) {
    auto logger = std::make_unique<KeyLogger>(section, recordClassFor(section));
    // The map keeps the address of the logger itself, which stays the same when the unique pointer
    // is moved to the caller. The caller must keep the result, or the map entry is left dangling;
    // the same holds for makeKeySet.
    enterLogger(*logger);
    return logger;
}

std::unique_ptr<SimpleKeyLogger> Player::makeKeySet(const std::string& section) {
    auto keySet = std::make_unique<SimpleKeyLogger>(section);
    keySetByKey_[section] = keySet.get();
    return keySet;
}

// Only the contents go. The loggers and their map entries stay, so references handed out earlier
// remain valid.
void Player::forgetLoggers() {
    for (const auto& [section, logger] : loggerByKey_) logger->forgetAll();
    for (const auto& [section, keySet] : keySetByKey_) keySet->forgetAll();
}

// A section the object lacks is skipped and its logger keeps what it held, so a full restore has
// to call forgetLoggers first.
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

// Each entered section is written, even when its logger is empty. Key sets come second, so one
// with the same section name as a logger would replace that logger's entry.
void Player::writeLoggers(nlohmann::json& out) const {
    for (const auto& [section, logger] : loggerByKey_) out[section] = logger->toJSON();
    for (const auto& [section, keySet] : keySetByKey_) out[section] = keySet->toJSON();
}

void Player::reset(const nlohmann::json& saved) {
    forgetLoggers();
    // PlayerInfo::reset keeps the value of a missing member, so without a fresh profile the
    // nickname or level of the game held before could show through.
    playerInfo_ = freshProfile();
    guildID_.clear();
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
