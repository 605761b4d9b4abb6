#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/amf/AmfTraits.h"
#include "platform/amf/AmfValue.h"

namespace platform {

// An AMF object: its traits, one value per sealed member (in the traits' order), then the dynamic
// members by name in the order they were added.
struct AmfObject {
    AmfTraits traits;
    std::vector<AmfValue> sealedValues;
    std::vector<std::pair<std::string, AmfValue>> dynamicMembers;

    // The member of that name, sealed or dynamic; nullptr when there is none.
    const AmfValue* find(std::string_view name) const;
    // Adds a dynamic member, or replaces the value of an existing member of that name.
    void set(std::string name, AmfValue value);
};

}  // namespace platform
