#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace orvo {

// What a native service hands back; null when it has nothing to pass.
using BridgeCallback = std::function<void(const nlohmann::json& answer)>;

}  // namespace orvo
