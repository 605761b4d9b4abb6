#include "data/DataManager.h"

#include "conf/GameConfig.h"
#include "conf/MapSize.h"
#include "conf/NpcLevel.h"
#include "conf/UIConfig.h"
#include "data/DataQty.h"
#include "data/IHasCosts.h"
#include "data/IHasGains.h"
#include "data/meta/Cost.h"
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
    gameConfig_.reset();
}

void DataManager::addDataDef(const DataDefPtr& def) {
    dataDefs_.push_back(def);
    defsById_[def->id()] = def;
    if (def->cls()) defsByClass_[def->cls()->type] = def;
}

void DataManager::addData(const DataPtr& record) { dataByKey_[record->key()] = record; }

DataDefPtr DataManager::getDataDefByID(int id) const {
    auto it = defsById_.find(id);
    return it == defsById_.end() ? nullptr : it->second;
}

DataDefPtr DataManager::getDataDefByClass(std::type_index cls) const {
    auto it = defsByClass_.find(cls);
    return it == defsByClass_.end() ? nullptr : it->second;
}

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
    detachedList_.clear();
    return detachedList_;
}

LuckyGainList DataManager::getLuckyGains(int lv, const LuckyGainList& luckyGains) const {
    LuckyGainList granted;
    for (const auto& luckyGain : luckyGains) {
        if (luckyGain->lv() > lv) continue;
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

void DataManager::finishLoading(bool gameMode) {
    linkCosts(gameMode);
    linkGains(gameMode);
    linkLuckyGains();
    linkSettingKVs();
    resetConfigurations();
}

void DataManager::linkCosts(bool gameMode) {
    for (const auto& cost : getAllDataAs<Cost>()) {
        auto owner = std::dynamic_pointer_cast<IHasCosts>(getDataByKey(cost->ownerKey()));
        if (!owner) continue;
        if (gameMode) {
            owner->costs().push_back(DataQty::make(cost->dataKey(), cost->qty(), cost->seq()));
        } else {
            owner->costs().push_back(cost);
        }
    }
}

void DataManager::linkGains(bool gameMode) {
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

void DataManager::linkSettingKVs() {
    for (const auto& kv : getAllDataAs<SettingKV>()) {
        if (auto setting = getData<Setting>(kv->settingID())) setting->settingKVs().push_back(kv);
    }
}

void DataManager::resetConfigurations() {
    UIConfig::reset(Setting::getGroup("UIConfig"));
    MapSize::reset(Setting::getGroup("MapSize"));
    NpcLevel::reset(Setting::getGroup("NpcLevel"));
}

}  // namespace orvo
