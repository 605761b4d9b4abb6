#pragma once

#include "data/Data.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <typeindex>

namespace orvo {

// One record class that definition tables may name.
struct RecordClass {
    using Create = std::function<DataPtr(const nlohmann::json& row)>;

    std::string path;           // below the package root, e.g. "data.block.Npc"
    std::string qualifiedName;  // "com.kq.orvo." + path
    std::type_index type;
    Create create;
};

}  // namespace orvo
