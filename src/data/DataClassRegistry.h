#pragma once

#include "data/Data.h"
#include "data/RecordClass.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <typeindex>

namespace orvo {

// The compiled-in table of record classes, keyed by qualified name. A table descriptor names its
// class by text that comes from the server, so only the names entered here can ever make records;
// any other name is refused.
class DataClassRegistry {
public:
    static constexpr const char* NAME_SPACE = "com.kq.orvo";

    DataClassRegistry() = default;
    // The by-type index points into the by-name map: moving keeps those nodes, copying would not.
    DataClassRegistry(const DataClassRegistry&) = delete;
    DataClassRegistry& operator=(const DataClassRegistry&) = delete;
    DataClassRegistry(DataClassRegistry&&) = default;
    DataClassRegistry& operator=(DataClassRegistry&&) = default;

    template <class T>
    void add(const std::string& path) {
        add(path, typeid(T), [](const nlohmann::json& row) -> DataPtr { return T::create(row); });
    }
    void add(const std::string& path, std::type_index type, RecordClass::Create create);

    // nullptr when no class has that qualified name.
    const RecordClass* find(const std::string& qualifiedName) const;
    const RecordClass* findByPath(const std::string& path) const { return find(qualify(path)); }
    const RecordClass* findByType(std::type_index type) const;
    std::size_t size() const { return byName_.size(); }

    static std::string qualify(const std::string& path);

    // The game's table: the core classes and the game's classes, built on first use.
    static const DataClassRegistry& standard();

private:
    std::map<std::string, RecordClass> byName_;
    std::map<std::type_index, const RecordClass*> byType_;
};

// The record classes of the record model, settings and texts (defined in CoreRecordClasses.cpp).
void registerCoreRecordClasses(DataClassRegistry& registry);
// The record classes of blocks, goods, shop, production, goals, quests, tutorial rows, words, map
// presets, villagers, customers and vehicles (defined in GameRecordClasses.cpp).
void registerGameRecordClasses(DataClassRegistry& registry);

}  // namespace orvo
