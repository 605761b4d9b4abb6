/*
 * Keeps record classes findable both by qualified name and by C++ type, with the entries
 * themselves stored in the by-name map.
 */
#include "data/DataClassRegistry.h"

namespace orvo {

void DataClassRegistry::add(const std::string& path, std::type_index type, RecordClass::Create create) {
    std::string name = qualify(path);
    auto [it, inserted] = byName_.insert_or_assign(name, RecordClass{path, name, type, std::move(create)});
    (void)inserted;
    // The address stays valid while further classes are added, because std::map does not move its
    // nodes.
    byType_.insert_or_assign(type, &it->second);
}

const RecordClass* DataClassRegistry::find(const std::string& qualifiedName) const {
    auto it = byName_.find(qualifiedName);
    return it == byName_.end() ? nullptr : &it->second;
}

const RecordClass* DataClassRegistry::findByType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string DataClassRegistry::qualify(const std::string& path) { return std::string(NAME_SPACE) + "." + path; }

}  // namespace orvo
