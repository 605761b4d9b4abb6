#pragma once

#include "data/Data.h"

#include <memory>

namespace orvo {

// A lock row; the tables carry them, nothing in the game reads them.
class Lock : public Data {
public:
    static std::shared_ptr<Lock> create(const nlohmann::json& row);
};

}  // namespace orvo
