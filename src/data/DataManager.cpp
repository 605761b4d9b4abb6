/*
 * Stores the definition tables and their records, and answers lookups by table id, record class
 * and record key. DataLoader fills it through addDataDef and addData, then calls finishLoading,
 * which resolves the keys and ids that records hold into direct lists on their owners. Levels,
 * villager friends and the game configuration are derived on first request and cached until clear,
 * so they should not be asked for before loading has finished.
 */
#include "data/DataManager.h"

#include "conf/GameConfig.h"
#include "conf/MapSize.h"
#include "conf/NpcLevel.h"
#include "conf/UIConfig.h"
#include "data/DataQty.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/IHasShoppings.h"
#include "data/IHasUpgrades.h"
#include "data/IHasWords.h"
#include "data/block/Coop.h"
#include "data/block/Factory.h"
#include "data/item/Gacha.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/CoopAction.h"
#include "data/meta/Cost.h"
#include "data/meta/GachaGroup.h"
#include "data/meta/GameGoal.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/ItemSale.h"
#include "data/meta/Level.h"
#include "data/meta/NpcFriend.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "data/meta/Recipe.h"
#include "data/meta/Shopping.h"
#include "data/meta/Upgrade.h"
#include "data/meta/Word.h"
#include "data/meta/Gain.h"
#include "data/meta/LocalString.h"
#include "data/meta/LuckyGain.h"
#include "data/meta/Setting.h"
#include "data/meta/SettingKV.h"
#include "helper/RandomGenerator.h"

#include <algorithm>

namespace orvo {

namespace {

// Sorts a list in place by a numeric field; equal values keep no promised order.
template <class T, class List, class Less>
void sortBy(List& list, Less less) {
    // The casts are needed because table lists hold base pointers. The sort is stable, so records
    // that compare equal stay in the order they had.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        auto typedA = std::dynamic_pointer_cast<T>(a);
        auto typedB = std::dynamic_pointer_cast<T>(b);
        return typedA && typedB && less(*typedA, *typedB);
    });
}

}  // namespace

DataManager& DataManager::current() {
    static DataManager instance;
    return instance;
}

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::clear() {
    dataDefs_.clear();
    defsById_.clear();
    defsByClass_.clear();
    dataByKey_.clear();
    detachedList_.clear();
    // The three caches are built from the dropped records, so keeping them would carry old
    // definitions into the next load.
    gameConfig_.reset();
    levelsByLv_.reset();
    npcFriends_.reset();
}

void DataManager::addDataDef(const DataDefPtr& def) {
    dataDefs_.push_back(def);
    defsById_[def->id()] = def;
    // Tables without a known class remain reachable by id. If two tables share a class, the later
    // one answers lookups by class.
    if (def->cls()) defsByClass_[def->cls()->type] = def;
}

// A repeated key replaces the earlier record here, although both stay in their table's own list.
void DataManager::addData(const DataPtr& record) { dataByKey_[record->key()] = record; }

DataDefPtr DataManager::getDataDefByID(int id) const {
    auto it = defsById_.find(id);
    return it == defsById_.end() ? nullptr : it->second;
}

DataDefPtr DataManager::getDataDefByClass(std::type_index cls) const {
    auto it = defsByClass_.find(cls);
    return it == defsByClass_.end() ? nullptr : it->second;
}

// typeid on the reference gives the record's actual class, not Data. The match is exact: a
// subclass is not found under its base.
DataDefPtr DataManager::getDataDefByData(const Data& record) const { return getDataDefByClass(typeid(record)); }

int DataManager::getDataDefID(std::type_index cls) const {
    auto def = getDataDefByClass(cls);
    return def ? def->id() : 0;
}

DataPtr DataManager::getDataByKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto it = dataByKey_.find(key);
    return it == dataByKey_.end() ? nullptr : it->second;
}

DataPtr DataManager::getData(std::type_index cls, int id) const {
    auto def = getDataDefByClass(cls);
    return def ? getDataByKey(Data::makeKey(def->id(), id)) : nullptr;
}

DataList& DataManager::getAllData(std::type_index cls) {
    if (auto def = getDataDefByClass(cls)) return def->all();
    // Callers get a modifiable list even for an unregistered class. It is shared between such
    // calls and emptied at each, so nothing put into it lasts.
    detachedList_.clear();
    return detachedList_;
}

// Finds the definition for a level, falling back to the nearest lower one. With levels 1, 2 and 5
// defined, 4 gives level 2, 9 gives level 5, and 0 gives level 1. The result is null only if the
// fallback reaches level 1 and there is none.
std::shared_ptr<Level> DataManager::getLevel(int lv) {
    if (!levelsByLv_) {
        // This reorders the table's own list, so later readers of all levels see them ascending
        // too.
        sortBy<Level>(getAllData<Level>(), [](const Level& a, const Level& b) { return a.lv() < b.lv(); });
        levelsByLv_.emplace();
        for (const auto& level : getAllDataAs<Level>()) (*levelsByLv_)[level->lv()] = level;
    }
    const auto& levels = *levelsByLv_;
    if (auto exact = levels.find(lv); exact != levels.end()) return exact->second;
    // The nearest level below, but never below level 1.
    auto above = levels.lower_bound(lv);
    // lower_bound gives the first level above lv, or the end when lv exceeds them all; in both
    // cases the entry before it is the nearest below.
    if (above != levels.begin()) {
        auto below = std::prev(above);
        if (below->first >= 1) return below->second;
    }
    auto first = levels.find(1);
    return first == levels.end() ? nullptr : first->second;
}

std::vector<std::shared_ptr<ItemSale>> DataManager::getItemSales(int type) const {
    std::vector<std::shared_ptr<ItemSale>> sales;
    for (const auto& sale : getAllDataAs<ItemSale>()) {
        if (sale->type() == type) sales.push_back(sale);
    }
    return sales;
}

const std::vector<std::shared_ptr<NpcFriend>>& DataManager::npcFriends() {
    if (!npcFriends_) npcFriends_ = NpcFriend::makeDatas(Setting::getGroup("NpcFriend"));
    return *npcFriends_;
}

LuckyGainList DataManager::getLuckyGains(int lv, const LuckyGainList& luckyGains) const {
    LuckyGainList granted;
    for (const auto& luckyGain : luckyGains) {
        if (luckyGain->lv() > lv) continue;
        // Each entry reached by the level gets its own draw, so one call can grant several gains
        // or none. Entries above the level use up no random number.
        if (luckyGain->prob() > RandomGenerator::current().random()) granted.push_back(luckyGain);
    }
    return granted;
}

std::string DataManager::getLocalString(int id) const {
    auto text = getData<LocalString>(id);
    return text ? text->ko() : "no LocalString";
}

const GameConfig& DataManager::gameConfig() {
    if (!gameConfig_) gameConfig_ = GameConfig::create(Setting::getGroup("GameConfig"));
    return *gameConfig_;
}

// Runs once after all tables are in, because a record may refer to a table loaded later. Many of
// the steps append to their owners' lists, so running it again without clear() and a fresh load
// would double those entries.
void DataManager::finishLoading(bool gameMode) {
    linkCosts(gameMode);
    linkGains(gameMode);
    linkLuckyGains();
    linkShoppings(gameMode);
    linkWords();
    linkBlockSaleOptions(gameMode);
    linkRecipes();
    linkQuestGoals();
    linkUpgrades();
    linkGameGoals();
    linkSettingKVs();
    linkGachas();
    linkCoopActions();
    // Comes after linkSettingKVs, so that the settings groups are read with their values attached.
    resetConfigurations();
    sortBy<BlockSale>(getAllData<BlockSale>(), [](const BlockSale& a, const BlockSale& b) { return a.seq() < b.seq(); });
}

void DataManager::linkCosts(bool gameMode) {
    for (const auto& cost : getAllDataAs<Cost>()) {
        // The cast gives null both for a key that finds no record and for a record that cannot
        // carry costs; either way the cost is left unlinked.
        auto owner = std::dynamic_pointer_cast<IHasCosts>(getDataByKey(cost->ownerKey()));
        if (!owner) continue;
        if (gameMode) {
            // Game mode gives the owner a separate quantity object with just key, amount and
            // order. Editor mode shares the Cost record itself, so changes to it show through the
            // owner.
            owner->costs().push_back(DataQty::make(cost->dataKey(), cost->qty(), cost->seq()));
        } else {
            owner->costs().push_back(cost);
        }
    }
}

void DataManager::linkGains(bool gameMode) {
    // Sorting the whole table before linking leaves each owner's gains in descending cID order: 3,
    // 9, 5 are appended as 9, 5, 3.
    sortBy<Gain>(getAllData<Gain>(), [](const Gain& a, const Gain& b) { return a.cID() > b.cID(); });
    for (const auto& gain : getAllDataAs<Gain>()) {
        auto owner = std::dynamic_pointer_cast<IHasGains>(getDataByKey(gain->ownerKey()));
        if (!owner) continue;
        if (gameMode) {
            owner->gains().push_back(DataQty::make(gain->dataKey(), gain->qty(), gain->seq()));
        } else {
            owner->gains().push_back(gain);
        }
    }
}

void DataManager::linkLuckyGains() {
    sortBy<LuckyGain>(getAllData<LuckyGain>(),
                      [](const LuckyGain& a, const LuckyGain& b) { return a.cID() > b.cID(); });
    for (const auto& luckyGain : getAllDataAs<LuckyGain>()) {
        auto owner = std::dynamic_pointer_cast<IHasLuckyGains>(getDataByKey(luckyGain->ownerKey()));
        if (owner) owner->luckyGains().push_back(luckyGain);
    }
}

void DataManager::linkShoppings(bool gameMode) {
    std::vector<std::shared_ptr<IHasShoppings>> owners;
    for (const auto& shopping : getAllDataAs<Shopping>()) {
        auto owner = std::dynamic_pointer_cast<IHasShoppings>(getDataByKey(shopping->ownerKey()));
        if (!owner) continue;
        // Blanked only for linked shoppings; one without an owner has already been passed over and
        // keeps its name.
        if (gameMode) shopping->setName("");
        owner->shoppings().push_back(shopping);
        // Each owner is noted once, so its list is sorted a single time, after all its shoppings
        // have arrived.
        if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
    }
    for (const auto& owner : owners) {
        sortBy<Shopping>(owner->shoppings(),
                         [](const Shopping& a, const Shopping& b) { return a.goodsLv() < b.goodsLv(); });
    }
}

void DataManager::linkWords() {
    for (const auto& word : getAllDataAs<Word>()) {
        if (auto owner = std::dynamic_pointer_cast<IHasWords>(word->belongTo())) owner->words().push_back(word);
    }
}

void DataManager::linkBlockSaleOptions(bool gameMode) {
    int saleTable = getDataDefID<BlockSale>();
    for (const auto& option : getAllDataAs<BlockSaleOption>()) {
        // An option holds only the row id of its sale, so the full key is built from the table id:
        // table 12 and sale 3 give "12_3".
        auto sale = getDataByKeyAs<BlockSale>(Data::makeKey(saleTable, option->blockSaleID()));
        if (!sale) continue;
        if (gameMode) option->setName("");
        sale->addOption(option);
    }
    for (const auto& sale : getAllDataAs<BlockSale>()) sale->sortOptions();
}

void DataManager::linkRecipes() {
    for (const auto& recipe : getAllDataAs<Recipe>()) {
        if (auto factory = recipe->factory()) factory->addRecipe(recipe);
    }
    // Sorting waits until all recipes are handed out and covers every factory; quests, goal
    // groups, gacha groups and coops below follow the same two passes.
    for (const auto& factory : getAllDataAs<Factory>()) factory->sortRecipes();
}

void DataManager::linkQuestGoals() {
    for (const auto& goal : getAllDataAs<QuestGoal>()) {
        if (auto quest = goal->quest()) quest->addQuestGoal(goal);
    }
    for (const auto& quest : getAllDataAs<Quest>()) quest->sortQuestGoals();
}

void DataManager::linkUpgrades() {
    for (const auto& upgrade : getAllDataAs<Upgrade>()) {
        if (auto owner = std::dynamic_pointer_cast<IHasUpgrades>(upgrade->belongTo())) owner->upgrades().push_back(upgrade);
    }
}

void DataManager::linkGameGoals() {
    int groupTable = getDataDefID<GameGoalGroup>();
    for (const auto& goal : getAllDataAs<GameGoal>()) {
        if (auto group = getDataByKeyAs<GameGoalGroup>(Data::makeKey(groupTable, goal->gameGoalGroupID()))) {
            group->addGameGoal(goal);
        }
    }
    for (const auto& group : getAllDataAs<GameGoalGroup>()) group->sortGameGoals();
}

void DataManager::linkGachas() {
    for (const auto& gacha : getAllDataAs<Gacha>()) {
        if (auto group = getData<GachaGroup>(gacha->gachaGroupID())) group->addGacha(gacha);
    }
    for (const auto& group : getAllDataAs<GachaGroup>()) group->sortGachas();
}

void DataManager::linkCoopActions() {
    for (const auto& action : getAllDataAs<CoopAction>()) {
        if (auto coop = action->coop()) coop->addAction(action);
    }
    for (const auto& coop : getAllDataAs<Coop>()) coop->sortActions();
}

void DataManager::linkSettingKVs() {
    for (const auto& kv : getAllDataAs<SettingKV>()) {
        // Values are appended in table order with no sort afterwards, and a value whose setting
        // does not exist is dropped from the groups.
        if (auto setting = getData<Setting>(kv->settingID())) setting->settingKVs().push_back(kv);
    }
}

// Copies settings groups into static configuration, which clear() does not touch: UIConfig and
// NpcLevel keep their previous values while a new load is running.
void DataManager::resetConfigurations() {
    UIConfig::reset(Setting::getGroup("UIConfig"));
    MapSize::reset(Setting::getGroup("MapSize"));
    NpcLevel::reset(Setting::getGroup("NpcLevel"));
}

}  // namespace orvo
