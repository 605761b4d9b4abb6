#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "log/KeyLogger.h"
#include "log/ParseLog.h"
#include "log/PlayerInfo.h"
#include "log/SimpleKeyLogger.h"

namespace orvo {

// A player's farm: the loggers of its farm records and its public profile. Alone it stands for a
// farm read from the database; the local player (Me) adds its own loggers to the same section map,
// so reading and writing cover them all.
class Player : public ParseLog {
public:
    using LoggerMap = std::map<std::string, KeyLogger*>;
    using KeySetMap = std::map<std::string, SimpleKeyLogger*>;

    // The id becomes objectId ("" for a player without a database record yet).
    explicit Player(std::string playerId = {});
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Restores a whole saved game: every logger starts empty and the profile and guild at their
    // defaults, then the farm sections, "guildID" and "playerInfo" that the object has are read. So
    // nothing of a game held before stays, and the result is that of a fresh player's restore.
    virtual void reset(const nlohmann::json& saved);
    // Every saved logger under its section name, then "guildID" and "playerInfo".
    nlohmann::json toJSON() const override;

    KeyLogger& animalLogger() { return *animalLogger_; }
    KeyLogger& buildLogger() { return *buildLogger_; }
    KeyLogger& coopLogger() { return *coopLogger_; }
    KeyLogger& factoryLogger() { return *factoryLogger_; }
    KeyLogger& fieldLogger() { return *fieldLogger_; }
    KeyLogger& fruitTreeLogger() { return *fruitTreeLogger_; }
    KeyLogger& garageLogger() { return *garageLogger_; }
    KeyLogger& ginsengLogger() { return *ginsengLogger_; }
    KeyLogger& mapLogger() { return *mapLogger_; }
    KeyLogger& npcLogger() { return *npcLogger_; }
    KeyLogger& presetLogger() { return *presetLogger_; }
    KeyLogger& shopGuestLogger() { return *shopGuestLogger_; }
    KeyLogger& upgradeLogger() { return *upgradeLogger_; }
    KeyLogger& petLogger() { return *petLogger_; }
    KeyLogger& stationLogger() { return *stationLogger_; }
    const KeyLogger& fieldLogger() const { return *fieldLogger_; }
    const KeyLogger& mapLogger() const { return *mapLogger_; }
    const KeyLogger& presetLogger() const { return *presetLogger_; }
    const KeyLogger& upgradeLogger() const { return *upgradeLogger_; }
    const KeyLogger& shopGuestLogger() const { return *shopGuestLogger_; }

    PlayerInfo& playerInfo() { return playerInfo_; }
    const PlayerInfo& playerInfo() const { return playerInfo_; }
    const std::string& guildID() const { return guildID_; }
    void setGuildID(std::string guildID) { guildID_ = std::move(guildID); }
    std::int64_t lv() const { return playerInfo_.lv(); }
    void setLv(std::int64_t lv) { playerInfo_.setLv(lv); }

    // Every saved logger by section name (key sets separately: they hold keys, not records).
    const LoggerMap& loggerByKey() const { return loggerByKey_; }
    const KeySetMap& keySetByKey() const { return keySetByKey_; }
    // Announces a record changed in place again through the logger that holds this very record, so
    // that the change is journalled; false (nothing announced) when no logger holds it.
    bool addAgain(const std::shared_ptr<Log>& record);

    // The record class of a farm or player section ("fieldLog" ...).
    static LogClass recordClassFor(const std::string& section);

protected:
    // Makes an empty logger of the section's record class and enters it in the section map.
    std::unique_ptr<KeyLogger> makeLogger(const std::string& section);
    std::unique_ptr<SimpleKeyLogger> makeKeySet(const std::string& section);
    // Enters a logger made elsewhere (the counter loggers) in the section map.
    void enterLogger(KeyLogger& logger) { loggerByKey_[logger.name()] = &logger; }
    // Empties every logger and key set, without events.
    void forgetLoggers();
    // Reads every section of the map that the object holds.
    void resetLoggers(const nlohmann::json& saved);
    void writeLoggers(nlohmann::json& out) const;

private:
    // The profile of a player without a saved game: level 1 and no nickname.
    static PlayerInfo freshProfile();

    LoggerMap loggerByKey_;
    KeySetMap keySetByKey_;
    std::unique_ptr<KeyLogger> animalLogger_;
    std::unique_ptr<KeyLogger> buildLogger_;
    std::unique_ptr<KeyLogger> coopLogger_;
    std::unique_ptr<KeyLogger> factoryLogger_;
    std::unique_ptr<KeyLogger> fieldLogger_;
    std::unique_ptr<KeyLogger> fruitTreeLogger_;
    std::unique_ptr<KeyLogger> garageLogger_;
    std::unique_ptr<KeyLogger> ginsengLogger_;
    std::unique_ptr<KeyLogger> mapLogger_;
    std::unique_ptr<KeyLogger> npcLogger_;
    std::unique_ptr<KeyLogger> presetLogger_;
    std::unique_ptr<KeyLogger> shopGuestLogger_;
    std::unique_ptr<KeyLogger> upgradeLogger_;
    std::unique_ptr<KeyLogger> petLogger_;
    std::unique_ptr<KeyLogger> stationLogger_;
    PlayerInfo playerInfo_;
    std::string guildID_;
};

}  // namespace orvo
