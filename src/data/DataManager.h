#pragma once

#include "data/Data.h"
#include "data/DataDef.h"
#include "data/IHasLuckyGains.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace orvo {

class GameConfig;
class Level;
class ItemSale;
class NpcFriend;

// The registry of definitions for the whole run: filled by the DataLoader, read-only afterwards
// (except that the map-preset editor appends presets to their table list).
class DataManager {
public:
    // The one registry of the game, made on first use.
    static DataManager& current();

    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Forgets every descriptor and record, and what was built from them; a new load starts here.
    void clear();

    void addDataDef(const DataDefPtr& def);
    void addData(const DataPtr& record);
    const std::vector<DataDefPtr>& dataDefs() const { return dataDefs_; }

    DataDefPtr getDataDefByID(int id) const;
    DataDefPtr getDataDefByClass(std::type_index cls) const;
    template <class T>
    DataDefPtr getDataDefByClass() const { return getDataDefByClass(typeid(T)); }
    // The descriptor of the record's own class (not of a base class).
    DataDefPtr getDataDefByData(const Data& record) const;
    int getDataDefID(std::type_index cls) const;
    template <class T>
    int getDataDefID() const { return getDataDefID(typeid(T)); }

    // nullptr for "" and for a key that names no record.
    DataPtr getDataByKey(const std::string& key) const;
    DataPtr getData(std::type_index cls, int id) const;
    template <class T>
    std::shared_ptr<T> getData(int id) const { return std::dynamic_pointer_cast<T>(getData(typeid(T), id)); }
    template <class T>
    std::shared_ptr<T> getDataByKeyAs(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(getDataByKey(key));
    }

    // The class's table list itself, not a copy: sorting it reorders the registry's list. A class
    // without a table gets an empty list of its own, which the registry never reads.
    DataList& getAllData(std::type_index cls);
    template <class T>
    DataList& getAllData() { return getAllData(typeid(T)); }
    // A typed copy of the class's table list, in table order.
    template <class T>
    std::vector<std::shared_ptr<T>> getAllDataAs() const {
        std::vector<std::shared_ptr<T>> typed;
        if (auto def = getDataDefByClass(typeid(T))) {
            for (const auto& record : def->all()) {
                if (auto cast = std::dynamic_pointer_cast<T>(record)) typed.push_back(cast);
            }
        }
        return typed;
    }

    // The Level of that number; else the nearest lower one, searching down to 1; else level 1; else
    // nullptr. The first call sorts the Level table list by lv, in place, and indexes it for good.
    std::shared_ptr<Level> getLevel(int lv);
    // The item-shop offers of that type, in table order.
    std::vector<std::shared_ptr<ItemSale>> getItemSales(int type) const;
    // Made on first use from the "NpcFriend" settings group and kept.
    const std::vector<std::shared_ptr<NpcFriend>>& npcFriends();

    // The lucky roll returning the granted rows themselves; draws come from RandomGenerator.
    LuckyGainList getLuckyGains(int lv, const LuckyGainList& luckyGains) const;
    // The editor's Korean text of string row `id`, or "no LocalString".
    std::string getLocalString(int id) const;
    // Made on first use from the "GameConfig" settings group and kept.
    const GameConfig& gameConfig();

    // The linking and finishing steps that end a load (editor mode keeps the relation rows).
    void finishLoading(bool gameMode);

private:
    void linkCosts(bool gameMode);
    void linkGains(bool gameMode);
    void linkLuckyGains();
    void linkShoppings(bool gameMode);
    void linkWords();
    void linkBlockSaleOptions(bool gameMode);
    void linkRecipes();
    void linkQuestGoals();
    void linkUpgrades();
    void linkGameGoals();
    void linkSettingKVs();
    void linkGachas();
    void linkCoopActions();
    void resetConfigurations();

    std::vector<DataDefPtr> dataDefs_;
    std::map<int, DataDefPtr> defsById_;
    std::unordered_map<std::type_index, DataDefPtr> defsByClass_;
    std::unordered_map<std::string, DataPtr> dataByKey_;
    DataList detachedList_;
    std::unique_ptr<GameConfig> gameConfig_;
    std::optional<std::map<int, std::shared_ptr<Level>>> levelsByLv_;
    std::optional<std::vector<std::shared_ptr<NpcFriend>>> npcFriends_;
};

}  // namespace orvo
