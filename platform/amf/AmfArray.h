#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/amf/AmfValue.h"

namespace platform {

// An AMF array: the dense part by index and, as ActionScript arrays may have, members by name.
struct AmfArray {
    std::vector<AmfValue> dense;
    std::vector<std::pair<std::string, AmfValue>> named;
};

}  // namespace platform
