#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ITickable.h"
#include "data/IDataQty.h"
#include "eventType/InventoryEventType.h"
#include "log/AdverLog.h"
#include "log/AttendanceLog.h"
#include "log/DataLogger.h"
#include "log/KeyLogger.h"
#include "log/MyInfo.h"
#include "log/Player.h"
#include "log/SellerRoster.h"
#include "log/SellingLog.h"
#include "log/SimpleKeyLogger.h"
#include "log/TotalGoalLog.h"
#include "log/VungleAdLog.h"
#include "log/object/PlayerProgress.h"
#include "platform/core/EventDispatcher.h"

namespace orvo {

class Block;
class BlockSale;
class BlockSaleOption;
class LocalStoreManager;
class MapPreset;
class QuestLog;
class ShopGuestLog;

// The local player: the farm of Player plus the inventory and lifetime counters, quest, tutorial
// and achievement progress and a few small records. Every price, reward, harvest, sale and
// purchase of the game goes through it. While the journal is on, changes of the loggers whose
// sections the restored game had are written into the local store's image as they happen.
class Me : public Player, public ITickable, public PlayerProgress {
public:
    static constexpr const char* INVENTORY_CHANGE = InventoryEventType::CHANGE;
    static constexpr std::int64_t LACK_UNIT_PRICE = 8;  // diamonds per missing unit
    static constexpr std::int64_t BASE_SILO_QTY = 25;

    explicit Me(std::string playerId = {});
    ~Me() override;

    void tick() override {}

    // What the order and progress records read of the player.
    std::int64_t lv() const override { return Player::lv(); }
    std::int64_t gatherQty(const std::string& key) const override { return gatherLogger_->findQty(key); }
    std::int64_t blockQty(const std::string& key) const override { return blockLogger_->findQty(key); }
    std::int64_t saleQty(const std::string& key) const override { return saleLogger_->findQty(key); }
    bool hasPresetLog(const std::string& key) const override { return presetLogger().find(key) != nullptr; }
    std::int64_t friendCount() const override { return static_cast<std::int64_t>(friendLogger_->size()); }
    std::int64_t stationOrderTotal() const override { return goalLog_.totalStationOrder; }
    std::int64_t garageOrderTotal() const override { return goalLog_.totalGarageOrder; }
    std::int64_t shopOrderTotal() const override { return goalLog_.totalShopOrder; }

    // Restores a whole saved game and starts the journal for the sections it holds. A game restored
    // over one held before (a developer load) replaces it whole, as if restored into a fresh player:
    // the small records start at their defaults and the journal follows only the new game's sections.
    void reset(const nlohmann::json& saved) override;
    // The saved game: every logger, the small records and "guildID" (33 top-level keys).
    nlohmann::json toJSON() const override;

    // The store the journal writes to; the game's own store unless a test gives another.
    void setLocalStore(LocalStoreManager* store) { localStore_ = store; }
    LocalStoreManager& localStore() const;

    bool saveLocalStore() const { return saveLocalStore_; }
    void setSaveLocalStore(bool on) { saveLocalStore_ = on; }
    // Replaces the image with the whole saved game (the caller flushes).
    void saveOnLocalStore();
    // While the journal is on, writes the small records into the image. Never flushes.
    void saveMyLog(bool flush = false);

    // What the HUD is asked to do: tween its gauges to the new values, and the root's inventory
    // change event. The game manager connects these; unset, nothing is shown.
    std::function<void()> onRefreshGauges;
    std::function<void(const std::string& eventType)> onRootEvent;

    // ---- Loggers and small records ----
    DataLogger& itemLogger() { return *itemLogger_; }
    DataLogger& gatherLogger() { return *gatherLogger_; }
    DataLogger& blockLogger() { return *blockLogger_; }
    DataLogger& saleLogger() { return *saleLogger_; }
    DataLogger& keepItemLogger() { return *keepItemLogger_; }
    const DataLogger& itemLogger() const { return *itemLogger_; }
    KeyLogger& questLogger() { return *questLogger_; }
    KeyLogger& gameGoalGroupLogger() { return *gameGoalGroupLogger_; }
    KeyLogger& truckGuestLogger() { return *truckGuestLogger_; }
    KeyLogger& friendLogger() { return *friendLogger_; }
    KeyLogger& guildOrderResultLogger() { return *guildOrderResultLogger_; }
    SimpleKeyLogger& completeQuestLogger() { return *completeQuestLogger_; }
    SimpleKeyLogger& completeTutorialTriggerLogger() { return *completeTutorialTriggerLogger_; }
    SimpleKeyLogger& completeGameGoalGroupLogger() { return *completeGameGoalGroupLogger_; }

    const AttendanceLogPtr& attendanceLog() const { return attendanceLog_; }
    // Replaces the attendance record, then saveMyLog.
    void setAttendanceLog(AttendanceLogPtr attendanceLog);
    VungleAdLog& vungleAdLog() { return vungleAdLog_; }
    TotalGoalLog& goalLog() { return goalLog_; }
    MyInfo& myInfo() { return myInfo_; }
    const std::optional<std::string>& tutorialKey() const { return myInfo_.tutorialKey(); }
    void setTutorialKey(std::string key) { myInfo_.setTutorialKey(std::move(key)); }

    // ---- Stall and billboard (run time only, never saved) ----
    // The player's own listings as last read from the database (and posted since). Shared, so that a
    // read still on its way fills the array only while it exists.
    SellingLogList& sellingLogs() { return *sellingLogs_; }
    const SellingLogList& sellingLogs() const { return *sellingLogs_; }
    const std::shared_ptr<SellingLogList>& sharedSellingLogs() const { return sellingLogs_; }
    // Every advert of the last billboard read.
    AdverLogList& adverLogs() { return *adverLogs_; }
    const std::shared_ptr<AdverLogList>& sharedAdverLogs() const { return adverLogs_; }
    // The player's own advert as posted during this run; null until then.
    const AdverLogPtr& adverLog() const { return adverLog_; }
    void setAdverLog(AdverLogPtr adverLog) { adverLog_ = std::move(adverLog); }
    // The advert's copy of the listings: {listing key: {"k": itemKey, "q": qty}}, sold ones included.
    nlohmann::json makeSellingObjs() const;

    // The player's guild ("" for none); while the journal is on, the image holds the new id at once.
    void changeGuildID(std::string guildID);

    // ---- Parameters and the silo ----
    std::int64_t xp() const;
    std::int64_t coin() const;
    std::int64_t dia() const;
    std::int64_t cash() const;
    DataLogPtr xpLog() const;
    std::int64_t siloQty() const { return siloQty_; }
    std::int64_t maxSiloQty() const;
    // Parameter counters ("18_..." keys) are not goods and take no place in the silo.
    static bool isParamKey(const std::string& key);

    // ---- Check switches (run time only) ----
    bool isAdmin() const { return isAdmin_; }
    void setIsAdmin(bool on);
    bool skipCostCheck = false;
    bool skipGainCheck = false;

    // ---- Checks (none changes anything) ----
    std::int64_t findQty(const std::string& key) const;
    // The inventory plus the (negative) quantities set aside by an open delivery choice.
    std::int64_t findAvaQty(const std::string& key) const;
    DataLogPtr findDataLog(const std::string& key) const;
    std::vector<DataLogPtr> allItems() const;
    bool hasCost(const std::string& key, std::int64_t qty) const;
    // Whether the player really holds the cost (reservations counted), whatever the administrator
    // switch says.
    bool holdsCost(const std::string& key, std::int64_t qty) const;
    bool hasCosts(const DataQtyList& costs) const;
    // A field crop must stay producible: inventory plus what grows on the fields minus the cost
    // must leave at least one.
    bool hasFruitCosts(const DataQtyList& costs) const;
    // One free place is enough, whatever is about to be added.
    bool hasEnoughInvenSpace() const;
    // The diamond price of what is missing, as a negative quantity (0 when nothing is).
    std::int64_t calcLackCost(const DataQtyList& costs) const;

    // ---- Changes of the inventory (callers check first; signs are theirs) ----
    void costItem(const std::string& key, std::int64_t qty, bool refresh = true);
    void gainItem(const std::string& key, std::int64_t qty, bool refresh);
    void costItems(const DataQtyList& costs, bool refresh = true);
    void gainItems(const DataQtyList& gains, bool refresh = true);
    void gatherItems(const DataQtyList& gains);
    void sell(const DataQtyList& costs, const DataQtyList* gains);
    void buy(const DataQtyList& costs, const DataQtyList& gains);
    // Pays the option's costs when they can be paid (and counts a block without construction time);
    // changes nothing otherwise. Returns whether it paid.
    bool buyBlock(const BlockSale& sale, BlockSaleOption& option);

    // ---- Slot market (run time only: nothing stores sellers) ----
    bool isMySellerTime() const;
    // Fetching the own seller needs a sellers' store, which there is not: the completion never runs.
    void findMySeller(const std::function<void()>& completion) const;
    // The NPC stall at the player's level, restocked once its time has run out.
    SellerPtr getDefaultSeller();
    // The sellers to visit: the NPC stall and up to 19 known sellers.
    SellerList findAvaSellers();
    SellerRoster& sellerRoster() { return sellerRoster_; }

    // ---- Map records ----
    std::string findNewMapLogKey() const;
    // A new placed block at the cell: standing (1), facing 1, under a new key.
    LogPtr addNewMapLog(const Block& block, int gridX, int gridY);
    // Gives the record a new key and adds it.
    void addMapLog(const LogPtr& mapLog);
    // The state record of a newly placed or opened object, by its block's kind, keyed by the owner's
    // placement key and added to its logger; nullptr for kinds without one.
    LogPtr addNewLog(const std::string& ownerKey, const Block& block);
    // Sets (or makes, at cell 0, 0) the preset's record with the availability, then adds it.
    void removeMapPreset(const MapPreset& preset, std::int64_t ava = 0);
    void buyBlockPreset(const MapPreset& preset, const DataQtyList& costs, std::int64_t ava = 1);
    std::vector<LogPtr> findPresetLogByBlockKey(const std::string& blockKey) const;
    // Adds the villager's favour and re-adds its record (journalled); nothing without a record.
    void addFavor(const std::string& npcKey, std::int64_t favor);

    // Grants the quest's rewards (no refresh) and favour, marks it complete, enters its key in the
    // completed set and removes it from the open quests.
    void completeQuestLog(const std::shared_ptr<QuestLog>& questLog);
    // A customer record, made now, for every truck customer open at the player's level without one.
    void checkNewTruckGuests();
    // Shop guests not on the farm yet whose time has come.
    std::vector<std::shared_ptr<ShopGuestLog>> findNotEnteredShopGuestLogs() const;

    // The starting farm of a new player (nothing is journalled: a new player has no journal).
    // Returns the definitions it lacked, whose part of the farm it left out; empty when whole.
    std::vector<std::string> initStartingValues();

private:
    void applyQty(const std::string& key, std::int64_t qty);
    void applyQtys(const DataQtyList& list);
    void refreshIfAsked(bool refresh);
    void recountSilo();
    void addHomeAndSiloPresets();
    void addStartingField(int gridX, int gridY);
    void addStartingChicken(int gridX, int gridY, const std::string& name);
    void attachJournal(const nlohmann::json& saved);
    void detachJournal();
    void listenForJournal(platform::EventDispatcher& source, const char* type, platform::EventListener listener);
    void journalAdd(const std::string& section, const std::string& key, nlohmann::json value);
    void journalRemove(const std::string& section, const std::string& key);

    std::unique_ptr<DataLogger> itemLogger_;
    std::unique_ptr<DataLogger> gatherLogger_;
    std::unique_ptr<DataLogger> blockLogger_;
    std::unique_ptr<DataLogger> saleLogger_;
    std::unique_ptr<DataLogger> keepItemLogger_;
    std::unique_ptr<KeyLogger> questLogger_;
    std::unique_ptr<KeyLogger> gameGoalGroupLogger_;
    std::unique_ptr<KeyLogger> truckGuestLogger_;
    std::unique_ptr<KeyLogger> friendLogger_;
    std::unique_ptr<KeyLogger> guildOrderResultLogger_;
    std::unique_ptr<SimpleKeyLogger> completeQuestLogger_;
    std::unique_ptr<SimpleKeyLogger> completeTutorialTriggerLogger_;
    std::unique_ptr<SimpleKeyLogger> completeGameGoalGroupLogger_;

    AttendanceLogPtr attendanceLog_ = std::make_shared<AttendanceLog>();
    VungleAdLog vungleAdLog_;
    TotalGoalLog goalLog_;
    MyInfo myInfo_;

    // The journal's listeners on the loggers, so that a later restore can take them off again.
    struct JournalListener {
        platform::EventDispatcher* source;
        const char* type;
        platform::ListenerId id;
    };
    std::vector<JournalListener> journalListeners_;

    std::shared_ptr<SellingLogList> sellingLogs_ = std::make_shared<SellingLogList>();
    std::shared_ptr<AdverLogList> adverLogs_ = std::make_shared<AdverLogList>();
    AdverLogPtr adverLog_;
    SellerRoster sellerRoster_;

    LocalStoreManager* localStore_ = nullptr;
    bool saveLocalStore_ = true;
    bool isAdmin_ = false;
    std::int64_t siloQty_ = 0;
};

}  // namespace orvo
