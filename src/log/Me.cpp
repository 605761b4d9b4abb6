/*
 * Holds the state of the local player's farm and carries out the changes to it. The constructor
 * registers the loggers with Player, so a restore and a save reach them by section, and the small
 * records are handled here beside them. Costs and gains are signed quantities that end in
 * applyQty, which moves an item counter and the cached silo total together. The check methods
 * change nothing and are meant to run before the changing ones; buyBlock does both itself. After a
 * restore, listeners on the loggers pass added and removed records to the local store while saving
 * is switched on.
 */
#include "log/Me.h"

#include <algorithm>
#include <map>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "conf/GameConfig.h"
#include "data/block/Animal.h"
#include "data/block/Block.h"
#include "data/block/Factory.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/Garage.h"
#include "data/block/Station.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/MapPreset.h"
#include "data/meta/Quest.h"
#include "data/meta/TruckGuest.h"
#include "data/meta/Upgrade.h"
#include "log/LogJson.h"
#include "log/LogKey.h"
#include "log/object/AnimalLog.h"
#include "log/object/FactoryLog.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "log/object/GarageLog.h"
#include "log/object/MapLog.h"
#include "log/object/NpcLog.h"
#include "log/object/PresetLog.h"
#include "log/object/QuestLog.h"
#include "log/object/ShopGuestLog.h"
#include "log/object/StationLog.h"
#include "log/object/TruckGuestLog.h"
#include "net/LocalStoreManager.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

constexpr const char* STARTING_TUTORIAL_KEY = "21_1";
constexpr std::int64_t STARTING_COINS = 100000000;
constexpr std::int64_t STARTING_COUPONS = 5;
// Products gathered so far from each starting chicken.
constexpr std::int64_t STARTING_CHICKEN_GATHERS = 2;

// Quantities of one key summed in 64 bits, so that a long list of large costs cannot wrap.
std::map<std::string, std::int64_t> mergeByKey(const DataQtyList& list) {
    // A new key starts at 0 and null entries are skipped. The entries -3 and -4 of one key come
    // out as a single -7, which the checks below compare once with the stock.
    std::map<std::string, std::int64_t> merged;
    for (const auto& entry : list) {
        if (!entry) continue;
        auto& sum = merged[entry->key()];
        sum = LogJson::saturatingAdd(sum, entry->qty());
    }
    return merged;
}

}  // namespace

// These loggers live as long as the player: a restore refills them and does not replace them, so
// references handed out by the accessors stay valid across a reset.
Me::Me(std::string playerId) : Player(std::move(playerId)) {
    itemLogger_ = std::make_unique<DataLogger>(LogKey::ITEM_LOG);
    gatherLogger_ = std::make_unique<DataLogger>(LogKey::GAIN_LOG);
    blockLogger_ = std::make_unique<DataLogger>(LogKey::BLOCK_LOG);
    saleLogger_ = std::make_unique<DataLogger>(LogKey::SALE_LOG);
    keepItemLogger_ = std::make_unique<DataLogger>("");
    // keepItemLogger_ is not entered with the other four. It holds reservations, not saved
    // counters, so reset has to empty it separately.
    for (DataLogger* counters : {itemLogger_.get(), gatherLogger_.get(), blockLogger_.get(), saleLogger_.get()}) {
        enterLogger(*counters);
    }
    questLogger_ = makeLogger(LogKey::QUEST_LOG);
    gameGoalGroupLogger_ = makeLogger(LogKey::GAMEGOAL_GROUP_LOG);
    truckGuestLogger_ = makeLogger(LogKey::TRUCKGUEST_LOG);
    friendLogger_ = makeLogger(LogKey::FRIEND_LOG);
    guildOrderResultLogger_ = makeLogger(LogKey::GUILD_ORDER_RESULT);
    completeQuestLogger_ = makeKeySet(LogKey::COMPLETE_QUEST_LOG);
    completeTutorialTriggerLogger_ = makeKeySet(LogKey::COMPLETE_TUTORIAL_LOG);
    completeGameGoalGroupLogger_ = makeKeySet(LogKey::COMPLETE_GAMEGOAL_GROUP_LOG);
    enter(*this);
}

// Pairs with the enter(*this) that ends the constructor.
Me::~Me() { leave(*this); }

LocalStoreManager& Me::localStore() const {
    return localStore_ ? *localStore_ : SuperManager::localStoreManager();
}

// ---- Saved game ----

void Me::reset(const nlohmann::json& saved) {
    // The old listeners go first. Otherwise the records taken out and put in by the restore would
    // be journalled as if they were changes made in play.
    detachJournal();
    Player::reset(saved);
    keepItemLogger_->forgetAll();
    // A new object is made and the old one is not cleared, so a holder of the former pointer does
    // not see its record change to the new game's.
    attendanceLog_ = std::make_shared<AttendanceLog>();
    // The small records go back to their defaults before the input is looked at, so a section
    // absent from the new game cannot keep values of the game held before.
    vungleAdLog_ = VungleAdLog();
    goalLog_ = TotalGoalLog();
    myInfo_ = MyInfo();
    // This path ends without attachJournal, so the journal stays off, and the house and silo
    // presets are not added either.
    if (!saved.is_object()) {
        platform::logError("saved game is no object; the farm starts empty");
        recountSilo();
        return;
    }
    if (LogJson::has(saved, LogKey::GOAL_LOG)) goalLog_.reset(saved.at(LogKey::GOAL_LOG));
    if (LogJson::has(saved, LogKey::MY_INFO)) myInfo_.reset(saved.at(LogKey::MY_INFO));
    if (LogJson::has(saved, LogKey::ATTENDANCE_LOG)) attendanceLog_->reset(saved.at(LogKey::ATTENDANCE_LOG));
    if (LogJson::has(saved, LogKey::VUNGLE_AD_LOG)) vungleAdLog_.reset(saved.at(LogKey::VUNGLE_AD_LOG));
    // The silo total is not saved; it is derived from the item counters and can be counted only
    // after Player::reset has filled them.
    recountSilo();
    addHomeAndSiloPresets();
    // Attached last, so neither the restored records nor presets added just above are journalled.
    // Only later changes are.
    attachJournal(saved);
}

nlohmann::json Me::toJSON() const {
    nlohmann::json out = Player::toJSON();
    // These four keys are the ones reset reads back. A new small record needs a line in both
    // methods, and one in saveMyLog if the journal is to hold it.
    out[LogKey::ATTENDANCE_LOG] = attendanceLog_->toJSON();
    out[LogKey::VUNGLE_AD_LOG] = vungleAdLog_.toJSON();
    out[LogKey::GOAL_LOG] = goalLog_.toJSON();
    out[LogKey::MY_INFO] = myInfo_.toJSON();
    return out;
}

// The loggers belong to this player, so the listeners' raw this never outlives it.
void Me::attachJournal(const nlohmann::json& saved) {
    for (const auto& [section, logger] : loggerByKey()) {
        // A section the saved game lacks gets no listeners, so changes to it reach the store only
        // through a whole save such as saveOnLocalStore.
        if (!saved.contains(section)) continue;
        // The listener outlives this loop, so it captures its own copy of the section name.
        const std::string name = section;
        listenForJournal(*logger, KeyLogger::ADD, [this, name](platform::Event& event) {
            if (const auto* record = event.dataAs<LogPtr>()) journalAdd(name, (*record)->key(), (*record)->toJSON());
        });
        listenForJournal(*logger, KeyLogger::REMOVE, [this, name](platform::Event& event) {
            if (const auto* record = event.dataAs<LogPtr>()) journalRemove(name, (*record)->key());
        });
    }
    for (const auto& [section, keySet] : keySetByKey()) {
        if (!saved.contains(section)) continue;
        const std::string name = section;
        listenForJournal(*keySet, SimpleKeyLogger::ADD, [this, name](platform::Event& event) {
            // A key set has no record to store, so the journal holds the number 1 under each key
            // that is present.
            if (const auto* key = event.dataAs<std::string>()) journalAdd(name, *key, 1);
        });
        listenForJournal(*keySet, SimpleKeyLogger::REMOVE, [this, name](platform::Event& event) {
            if (const auto* key = event.dataAs<std::string>()) journalRemove(name, *key);
        });
    }
}

void Me::listenForJournal(platform::EventDispatcher& source, const char* type, platform::EventListener listener) {
    // The source, type and listener id are kept together because detachJournal needs all three to
    // take exactly this listener off.
    journalListeners_.push_back({&source, type, source.addEventListener(type, std::move(listener))});
}

void Me::detachJournal() {
    // Without this a second restore would leave two listeners on a logger and journal each of its
    // changes twice. The source pointers are used here, so the loggers must still exist.
    for (const JournalListener& listener : journalListeners_) listener.source->removeEventListener(listener.type, listener.id);
    journalListeners_.clear();
}

void Me::journalAdd(const std::string& section, const std::string& key, nlohmann::json value) {
    // The switch is read at the time of the change, so setSaveLocalStore takes effect without
    // attaching the listeners again.
    if (saveLocalStore_) localStore().addLog(section, key, std::move(value));
}

void Me::journalRemove(const std::string& section, const std::string& key) {
    if (saveLocalStore_) localStore().removeLog(section, key);
}

void Me::saveOnLocalStore() {
    LocalStoreManager& store = localStore();
    // The whole image is written even while saveLocalStore_ is off; only the saveMyLog step below
    // obeys the switch.
    store.addAllLog(toJSON());
    if (store.has(objectId())) saveMyLog();
}

void Me::saveMyLog(bool /*flush: the game manager flushes at its own moments*/) {
    // The small records have no listeners of their own. A change made through vungleAdLog(),
    // goalLog() or myInfo() reaches the image when this is called or the whole game is saved.
    if (!saveLocalStore_) return;
    LocalStoreManager& store = localStore();
    store.addLog(LogKey::ATTENDANCE_LOG, "", attendanceLog_->toJSON());
    store.addLog(LogKey::VUNGLE_AD_LOG, "", vungleAdLog_.toJSON());
    store.addLog(LogKey::GOAL_LOG, "", goalLog_.toJSON());
    store.addLog(LogKey::MY_INFO, "", myInfo_.toJSON());
    store.addLog(LogKey::PLAYER_INFO, "", playerInfo().toJSON());
}

void Me::changeGuildID(std::string guildID) {
    setGuildID(std::move(guildID));
    // The parameter has been moved from and also hides the getter's name, so the stored id is read
    // back through this->.
    journalAdd(LogKey::GUILD_ID, "", this->guildID());
}

void Me::setAttendanceLog(AttendanceLogPtr attendanceLog) {
    // A null argument becomes an empty record. attendanceLog_ is therefore never null, which
    // toJSON and saveMyLog rely on when they dereference it.
    attendanceLog_ = attendanceLog ? std::move(attendanceLog) : std::make_shared<AttendanceLog>();
    saveMyLog();
}

// ---- Stall and billboard ----

nlohmann::json Me::makeSellingObjs() const {
    // Starting from an explicit object makes an empty stall come out as {} and not as null. If two
    // listings share a key, the later one replaces the earlier.
    nlohmann::json sellings = nlohmann::json::object();
    for (const auto& listing : *sellingLogs_) {
        if (listing) sellings[listing->key()] = nlohmann::json{{"k", listing->itemKey()}, {"q", listing->qty()}};
    }
    return sellings;
}

// ---- Slot market ----

namespace {
std::int64_t gameNow() { return SuperManager::ticker().currentTime(); }
}  // namespace

// The roster is given the game time, and the level where it matters, with each call, so it needs
// no link back to the player.
bool Me::isMySellerTime() const { return sellerRoster_.isMySellerTime(gameNow()); }

void Me::findMySeller(const std::function<void()>& completion) const { sellerRoster_.findMySeller(completion); }

SellerPtr Me::getDefaultSeller() { return sellerRoster_.getDefaultSeller(lv(), gameNow()); }

SellerList Me::findAvaSellers() { return sellerRoster_.findAvaSellers(lv(), gameNow()); }

// ---- Parameters and the silo ----

bool Me::isParamKey(const std::string& key) { return key.rfind(std::string(Param::DEF_KEY) + "_", 0) == 0; }

std::int64_t Me::xp() const { return findQty(Param::XP_KEY); }
std::int64_t Me::coin() const { return findQty(Param::COIN_KEY); }
std::int64_t Me::dia() const { return findQty(Param::DIA_KEY); }
std::int64_t Me::cash() const { return findQty(Data::makeKey(std::stoi(Param::DEF_KEY), Param::CASH_ID)); }
DataLogPtr Me::xpLog() const { return findDataLog(Param::XP_KEY); }

// The size follows from the upgrade the silo's record names under "u": 50 + 25 * seq, so seq 1
// gives 75 and seq 4 gives 150. With no record, or with an unknown upgrade, it is BASE_SILO_QTY,
// 25.
std::int64_t Me::maxSiloQty() const {
    const LogPtr upgradeLog = upgradeLogger().find(MapPreset::SILO_KEY);
    if (!upgradeLog) return BASE_SILO_QTY;
    const std::string upgradeKey = LogJson::readText(upgradeLog->toJSON(), "u");
    const auto upgrade = DataManager::current().getDataByKeyAs<Upgrade>(upgradeKey);
    if (!upgrade) {
        platform::logWarning("silo upgrade " + upgradeKey + " is not defined; the silo keeps its base size");
        return BASE_SILO_QTY;
    }
    return 50 + 25 * static_cast<std::int64_t>(upgrade->seq());
}

void Me::recountSilo() {
    // Counts from zero, while applyQty only adds differences. Goods set aside in keepItemLogger_
    // are not part of the total.
    siloQty_ = 0;
    for (const auto& counter : itemLogger_->allAs<DataLog>()) {
        if (!isParamKey(counter->key())) siloQty_ = LogJson::saturatingAdd(siloQty_, counter->qty());
    }
}

// Both check switches follow the administrator flag, so turning it off also clears a skipCostCheck
// or skipGainCheck that was set on its own.
void Me::setIsAdmin(bool on) {
    isAdmin_ = on;
    skipCostCheck = on;
    skipGainCheck = on;
}

// ---- Checks ----

std::int64_t Me::findQty(const std::string& key) const { return itemLogger_->findQty(key); }

std::int64_t Me::findAvaQty(const std::string& key) const {
    // Reservations are negative, so adding them lowers what can be spent: 10 held with -4 set
    // aside leaves 6.
    return LogJson::saturatingAdd(itemLogger_->findQty(key), keepItemLogger_->findQty(key));
}

DataLogPtr Me::findDataLog(const std::string& key) const { return itemLogger_->findDataLog(key); }

std::vector<DataLogPtr> Me::allItems() const { return itemLogger_->allAs<DataLog>(); }

// Costs are negative quantities. With 10 available, -10 passes (sum 0) and -11 fails (sum -1). A
// positive cost would pass for any stock that is not negative.
bool Me::hasCost(const std::string& key, std::int64_t qty) const { return skipCostCheck || holdsCost(key, qty); }

bool Me::holdsCost(const std::string& key, std::int64_t qty) const {
    return LogJson::saturatingAdd(findAvaQty(key), qty) >= 0;
}

bool Me::hasCosts(const DataQtyList& costs) const {
    if (skipCostCheck) return true;
    // Merging comes first because entries of one key draw on the same stock. With 5 held, two
    // costs of -3 would each pass alone, but together they leave -1 and fail.
    for (const auto& [key, qty] : mergeByKey(costs)) {
        if (LogJson::saturatingAdd(findAvaQty(key), qty) < 0) return false;
    }
    return true;
}

bool Me::hasFruitCosts(const DataQtyList& costs) const {
    if (skipCostCheck) return true;
    const auto fields = fieldLogger().all();
    for (const auto& [key, qty] : mergeByKey(costs)) {
        const auto fruit = DataManager::current().getDataByKeyAs<Fruit>(key);
        // Keys that are no fruit, or a fruit not grown on fields, put no limit on the result.
        if (!fruit || fruit->fromField() != 1) continue;
        std::int64_t onFields = 0;
        for (const auto& field : fields) {
            const nlohmann::json saved = field->toJSON();
            if (LogJson::readText(saved, "f") == key) onFields += LogJson::readInteger(saved, "q");
        }
        // The sign is dropped, so a cost counts the same whether it is given as -6 or 6.
        const std::int64_t size = qty < 0 ? -qty : qty;
        // With 4 on the fields and 3 available, a cost of 6 leaves 1 and passes; a cost of 7
        // leaves 0 and fails, although it could be paid.
        if (onFields + findAvaQty(key) - size <= 0) return false;
    }
    return true;
}

// The comparison is strict: at 49 of 50 there is room, at 50 of 50 there is none.
bool Me::hasEnoughInvenSpace() const { return skipGainCheck || siloQty_ < maxSiloQty(); }

std::int64_t Me::calcLackCost(const DataQtyList& costs) const {
    std::int64_t missing = 0;
    for (const auto& [key, qty] : mergeByKey(costs)) {
        // Stock below zero counts as 0, so only this cost is priced and not an earlier shortfall.
        // With 3 available and a cost of -5 the remainder is -2, which comes to -16 diamonds; a
        // remainder of 0 or more adds nothing.
        const std::int64_t remainder = LogJson::saturatingAdd(std::max<std::int64_t>(findAvaQty(key), 0), qty);
        if (remainder < 0) missing = LogJson::saturatingAdd(missing, remainder);
    }
    return missing * LACK_UNIT_PRICE;
}

// ---- Changes of the inventory ----

void Me::applyQty(const std::string& key, std::int64_t qty) {
    // The silo count moves first, so a journal listener that reads it sees it current.
    if (!isParamKey(key)) siloQty_ = LogJson::saturatingAdd(siloQty_, qty);
    // Item quantities should change through here. A change made directly on itemLogger() leaves
    // siloQty_ behind until the next recountSilo.
    itemLogger_->addDataQty(key, qty);
}

void Me::applyQtys(const DataQtyList& list) {
    for (const auto& entry : list) {
        if (entry) applyQty(entry->key(), entry->qty());
    }
}

void Me::refreshIfAsked(bool refresh) {
    // The callback is optional, so the inventory also works with no HUD connected.
    if (refresh && onRefreshGauges) onRefreshGauges();
}

void Me::costItem(const std::string& key, std::int64_t qty, bool refresh) {
    // The quantity is added as it stands, so a cost must arrive negative. The same addition serves
    // gainItem, and nothing here stops a counter from going below zero.
    applyQty(key, qty);
    refreshIfAsked(refresh);
}

void Me::gainItem(const std::string& key, std::int64_t qty, bool refresh) {
    applyQty(key, qty);
    refreshIfAsked(refresh);
}

void Me::costItems(const DataQtyList& costs, bool refresh) {
    applyQtys(costs);
    refreshIfAsked(refresh);
}

void Me::gainItems(const DataQtyList& gains, bool refresh) {
    applyQtys(gains);
    refreshIfAsked(refresh);
}

void Me::gatherItems(const DataQtyList& gains) {
    // The gather counter records what was ever harvested; later costs lower the inventory but not
    // this counter.
    gatherLogger_->addDataQtys(gains);
    gainItems(gains, true);
}

void Me::sell(const DataQtyList& costs, const DataQtyList* gains) {
    costItems(costs, true);
    if (gains) gainItems(*gains, true);
    for (const auto& cost : costs) {
        if (!cost) continue;
        const std::int64_t qty = cost->qty();
        // Costs are negative while the sale counter grows by the amount sold, so a cost of -3 adds
        // 3.
        saleLogger_->addDataQty(cost->key(), qty < 0 ? -qty : qty);
    }
}

void Me::buy(const DataQtyList& costs, const DataQtyList& gains) {
    // No refresh after the costs: the gauges are asked to move once, when both halves of the
    // purchase are in.
    costItems(costs, false);
    gainItems(gains, true);
}

bool Me::buyBlock(const BlockSale& sale, BlockSaleOption& option) {
    // hasCosts passes everything while skipCostCheck is on, so the payment below can then take a
    // counter below zero.
    if (!hasCosts(option.costs())) return false;
    costItems(option.costs(), true);
    // Only a block without construction time is counted here. For a timed one the payment is made
    // and the block counter is left alone.
    if (sale.duration() <= 0) {
        if (const auto block = sale.block()) {
            blockLogger_->addDataQty(block->key(), 1);
        } else {
            platform::logWarning("build-shop entry " + sale.key() + " sells no known block; it is not counted");
        }
    }
    if (onRootEvent) onRootEvent(INVENTORY_CHANGE);
    return true;
}

// ---- Map records ----

std::string Me::findNewMapLogKey() const { return MapLog::nextKey(mapLogger()); }

LogPtr Me::addNewMapLog(const Block& block, int gridX, int gridY) {
    // The key is worked out from the map logger, so a record has to be added before the next key
    // is asked for.
    LogPtr mapLog = MapLog::makeNew(findNewMapLogKey(), block.key(), gridX, gridY);
    mapLogger().add(mapLog);
    return mapLog;
}

void Me::addMapLog(const LogPtr& mapLog) {
    if (!mapLog) return;
    // Any key the record already had is overwritten, and this must come before add, since the
    // journal files the record under its key.
    mapLog->setKey(findNewMapLogKey());
    mapLogger().add(mapLog);
}

// The kinds are tried in turn and the first match decides. Times start at the current tick, and
// the tree and the animal get 0 where the starting farm passes their full capa.
LogPtr Me::addNewLog(const std::string& ownerKey, const Block& block) {
    const std::int64_t now = SuperManager::ticker().currentTime();
    if (const auto* tree = dynamic_cast<const FruitTree*>(&block)) {
        LogPtr record = FruitTreeLog::make(ownerKey, now, tree->duration(), tree->capa(), 0);
        fruitTreeLogger().add(record);
        return record;
    }
    if (dynamic_cast<const Field*>(&block)) {
        LogPtr record = FieldLog::make(ownerKey, 0, 0);
        fieldLogger().add(record);
        return record;
    }
    if (const auto* animal = dynamic_cast<const Animal*>(&block)) {
        LogPtr record = AnimalLog::make(ownerKey, now, animal->duration(), animal->regenQty(), animal->capa(), 0,
                                        animal->name());
        animalLogger().add(record);
        return record;
    }
    if (dynamic_cast<const Factory*>(&block)) {
        LogPtr record = FactoryLog::make(ownerKey, DataManager::current().gameConfig().defaultFactorySlotNum());
        factoryLogger().add(record);
        return record;
    }
    if (dynamic_cast<const Garage*>(&block)) {
        LogPtr record = GarageLog::make(ownerKey, now);
        garageLogger().add(record);
        return record;
    }
    if (const auto* station = dynamic_cast<const Station*>(&block)) {
        LogPtr record = std::make_shared<StationLog>(ownerKey, now, station->duration(), nullptr, nullptr, 1,
                                                     station->delay());
        stationLogger().add(record);
        return record;
    }
    // The caller must expect null: such a block has its map record and no state record.
    return nullptr;
}

void Me::removeMapPreset(const MapPreset& preset, std::int64_t ava) {
    auto record = presetLogger().findAs<PresetLog>(preset.key());
    // An existing record keeps its cell and only its availability changes; a preset without a
    // record gets one at cell 0, 0.
    if (!record) record = PresetLog::makeByKey(preset.key(), 0, 0);
    record->setAva(static_cast<int>(ava));
    // Added again even when it was already there, because the journal listens for ADD and would
    // not notice a change inside a record.
    presetLogger().add(record);
}

// There is no check of the costs here; the caller must have made it, as the preset changes and the
// payment follows in any case.
void Me::buyBlockPreset(const MapPreset& preset, const DataQtyList& costs, std::int64_t ava) {
    removeMapPreset(preset, ava);
    costItems(costs, true);
}

std::vector<LogPtr> Me::findPresetLogByBlockKey(const std::string& blockKey) const {
    std::vector<LogPtr> found;
    for (const auto& record : presetLogger().all()) {
        // The record holds only the preset's key, so the block is found through the preset's
        // definition. Records whose preset or block is not defined are passed over.
        const auto preset = DataManager::current().getDataByKeyAs<MapPreset>(record->key());
        if (!preset) continue;
        const auto block = preset->block();
        if (block && block->key() == blockKey) found.push_back(record);
    }
    return found;
}

void Me::addFavor(const std::string& npcKey, std::int64_t favor) {
    const auto npcLog = npcLogger().findAs<NpcLog>(npcKey);
    if (!npcLog) return;
    npcLog->setFavor(LogJson::saturatingAdd(npcLog->favor(), favor));
    npcLogger().add(npcLog);
}

void Me::completeQuestLog(const std::shared_ptr<QuestLog>& questLog) {
    if (!questLog) return;
    // A quest without a definition is still completed, so it does not stay among the open quests
    // for good.
    if (const auto quest = questLog->quest()) {
        gainItems(quest->gains(), false);
        addFavor(quest->npcKey(), quest->favor());
    } else {
        platform::logWarning("quest " + questLog->key() + " is not defined; it is completed without rewards");
    }
    questLog->makeComplete();
    // The key enters the completed set before the record leaves the open quests, so a listener
    // called in between finds the quest in both places rather than in neither.
    completeQuestLogger_->add(questLog->key());
    questLogger_->remove(questLog);
}

void Me::checkNewTruckGuests() {
    const std::int64_t now = SuperManager::ticker().currentTime();
    for (const auto& truckGuest : DataManager::current().getAllDataAs<TruckGuest>()) {
        // A customer that already has a record is skipped, so calling this again, for instance
        // after a level change, adds only the new ones and resets no one.
        if (truckGuest->lv() > lv() || truckGuestLogger_->find(truckGuest->key())) continue;
        truckGuestLogger_->add(TruckGuestLog::makeNew(*truckGuest, now));
    }
}

std::vector<std::shared_ptr<ShopGuestLog>> Me::findNotEnteredShopGuestLogs() const {
    const std::int64_t now = SuperManager::ticker().currentTime();
    std::vector<std::shared_ptr<ShopGuestLog>> due;
    for (auto& guest : shopGuestLogger().allAs<ShopGuestLog>()) {
        // The comparison is strict: a guest whose start time equals the current time is not due
        // until a later moment.
        if (!guest->entered() && guest->startTime() < now) due.push_back(std::move(guest));
    }
    return due;
}

// ---- The starting farm ----

void Me::addHomeAndSiloPresets() {
    const struct {
        const char* key;
        int gridX, gridY;
    } presets[] = {{MapPreset::HOUSE_KEY, 1, 1}, {MapPreset::SILO_KEY, 6, 1}};
    for (const auto& preset : presets) {
        // A preset that already has a record is left as it is, so a restored house or silo keeps
        // its place and state. This also lets both reset and initStartingValues call the method.
        if (presetLogger().find(preset.key)) continue;
        presetLogger().add(PresetLog::makeByKey(preset.key, preset.gridX, preset.gridY));
    }
}

void Me::addStartingField(int gridX, int gridY) {
    const auto field = DataManager::current().getData<Field>(1);
    const auto crop = DataManager::current().getData<FruitField>(1);
    // Both definitions are checked before anything is added, so a missing one does not leave a
    // placed field without its state record.
    if (!field || !crop) {
        platform::logError("starting field or crop is not defined; the field is left out");
        return;
    }
    const LogPtr mapLog = addNewMapLog(*field, gridX, gridY);
    const IDataQtyPtr harvest = crop->fruitGain();
    // Passing the crop's key and harvest gives the field something growing from the start, whereas
    // addNewLog makes an empty one. A crop without a harvest is entered with an empty key and
    // quantity 0.
    fieldLogger().add(FieldLog::make(mapLog->key(), 1, crop->duration(), crop->key(), harvest ? harvest->key() : "",
                                     harvest ? harvest->qty() : 0));
}

void Me::addStartingChicken(int gridX, int gridY, const std::string& name) {
    const auto chicken = DataManager::current().getData<Animal>(2);
    if (!chicken) {
        platform::logError("starting chicken is not defined; it is left out");
        return;
    }
    const LogPtr mapLog = addNewMapLog(*chicken, gridX, gridY);
    // Passes 1 where addNewLog passes the current time, and the full capa where it passes 0.
    auto record = AnimalLog::make(mapLog->key(), 1, chicken->duration(), chicken->regenQty(), chicken->capa(),
                                  chicken->capa(), name);
    // Must be set before add, because the logger announces the record as it is at that moment.
    record->setTotalQty(STARTING_CHICKEN_GATHERS);
    animalLogger().add(record);
}

// Missing definitions do not stop the set-up: each part is skipped on its own, and the names of
// what was lacking are collected at the end for the caller.
std::vector<std::string> Me::initStartingValues() {
    gainItem(Param::XP_KEY, 0, false);
    gainItem(Param::COIN_KEY, STARTING_COINS, false);
    gainItem(Param::DIA_KEY, 0, false);
    gainItem(Coupon::WATCH_KEY, STARTING_COUPONS, false);
    setLv(1);

    const auto field = DataManager::current().getData<Field>(1);
    for (const auto& [x, y] : {std::pair{3, 11}, {5, 11}, {3, 13}, {5, 13}}) addStartingField(x, y);

    const auto tree = DataManager::current().getData<FruitTree>(18);
    if (tree) {
        const LogPtr mapLog = addNewMapLog(*tree, 0, 12);
        // The last two arguments are both the full capa; a tree placed later through addNewLog
        // gets 0 in the last one.
        fruitTreeLogger().add(FruitTreeLog::make(mapLog->key(), SuperManager::ticker().currentTime(), tree->duration(),
                                                 tree->capa(), tree->capa()));
    } else {
        platform::logError("starting fruit tree is not defined; it is left out");
    }

    setTutorialKey(STARTING_TUTORIAL_KEY);

    addStartingChicken(10, 12, "이름없는닭");
    addStartingChicken(12, 14, "zar");
    addStartingChicken(12, 12, "ruz");
    addStartingChicken(10, 14, "올가");

    const auto chicken = DataManager::current().getData<Animal>(2);
    // These numbers repeat the four field cells, the one tree and the four chickens placed above,
    // and must change together with them.
    if (field) blockLogger_->addDataQty(field->key(), 4);
    if (tree) blockLogger_->addDataQty(tree->key(), 1);
    if (chicken) blockLogger_->addDataQty(chicken->key(), 4);

    addHomeAndSiloPresets();

    std::vector<std::string> missing;
    if (!field) missing.push_back("field 1");
    // The crop is looked up again here because addStartingField only logs its absence and returns
    // nothing.
    if (!DataManager::current().getData<FruitField>(1)) missing.push_back("crop 1 of the fields");
    if (!tree) missing.push_back("fruit tree 18");
    if (!chicken) missing.push_back("animal 2 (the chicken)");
    return missing;
}

}  // namespace orvo
