/*
 * Gives code that writes a saved section and code that reads it one shared spelling, so a typing
 * slip fails to compile instead of silently naming another section. The struct has no state and
 * needs no instance. A constant may be renamed in the code, but its text may not, because stored
 * data is found by the text alone. A new section needs a text that differs from the others, since
 * two sections with one name in the same JSON object would replace each other.
 */
#pragma once

namespace orvo {

// The names of the saved game's sections and of a few keys inside them. The saved game on the
// phone and on the database uses exactly these texts, so they must never change.
struct LogKey {
    static constexpr const char* MY_LOG = "myLog";  // the local store's name for the stored copy
    static constexpr const char* ATTENDANCE_LOG = "attendanceLog";
    static constexpr const char* VUNGLE_AD_LOG = "vungleAdLog";
    static constexpr const char* LOG_COUNT = "logCount";
    static constexpr const char* PLAYER_INFO = "playerInfo";
    static constexpr const char* MY_INFO = "myInfo";
    static constexpr const char* PET_LOG = "petLog";
    static constexpr const char* LV = "lv";
    static constexpr const char* SILO_LV = "siloLv";
    static constexpr const char* NICK = "nick";
    static constexpr const char* ANIMAL_LOG = "animalLog";
    static constexpr const char* BLOCK_LOG = "blockLog";
    static constexpr const char* FRIEND_LOG = "friendLog";
    static constexpr const char* FACTORY_LOG = "factoryLog";
    static constexpr const char* MAP_LOG = "mapLog";
    static constexpr const char* BUILD_LOG = "buildLog";
    static constexpr const char* PRESET_LOG = "presetLog";
    static constexpr const char* COOP_LOG = "coopLog";
    static constexpr const char* GINSENG_LOG = "ginsengLog";
    static constexpr const char* FIELD_LOG = "fieldLog";
    // JSON names are compared letter by letter, so the capital T counts: "fruittreeLog" would be a
    // different section.
    static constexpr const char* FRUITTREE_LOG = "fruitTreeLog";
    static constexpr const char* SHOP_GUEST_LOG = "shopGuestLog";
    static constexpr const char* NPC_LOG = "npcLog";
    // The text has no "Log" ending, so section names cannot be recognised by that ending.
    static constexpr const char* GUILD_ORDER_RESULT = "guildOrderResult";
    static constexpr const char* GAMEGOAL_GROUP_LOG = "gameGoalGroupLog";
    static constexpr const char* COMPLETE_GAMEGOAL_GROUP_LOG = "completeGameGoalGroupLog";
    static constexpr const char* QUESTGROUP_LOG = "questGroupLog";
    // The text is "gatherLog" although the constant says GAIN; look for the text when searching a
    // save.
    static constexpr const char* GAIN_LOG = "gatherLog";
    static constexpr const char* QUEST_LOG = "questLog";
    // Differs from "questLog" by more than a prefix, as the Q is a capital here; neither text can
    // be built by simply joining the other.
    static constexpr const char* COMPLETE_QUEST_LOG = "completeQuestLog";
    static constexpr const char* COMPLETE_TUTORIAL_LOG = "completeTutorialLog";
    static constexpr const char* ITEM_LOG = "itemLog";
    static constexpr const char* GARAGE_LOG = "garageLog";
    static constexpr const char* SALE_LOG = "saleLog";
    static constexpr const char* GOAL_LOG = "goalLog";
    static constexpr const char* STATION_LOG = "stationLog";
    static constexpr const char* ACTION_LOG = "actionLog";
    static constexpr const char* UPGRADE_LOG = "upgradeLog";
    static constexpr const char* TRUCKGUEST_LOG = "truckGuestLog";
    // Ends in a capital "ID"; "guildId" would not find the stored value.
    static constexpr const char* GUILD_ID = "guildID";
    static constexpr const char* SELLING = "selling";
};

}  // namespace orvo
