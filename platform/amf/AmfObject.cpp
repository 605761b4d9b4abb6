/*
 * Looks members up by linear search, sealed ones first and then dynamic ones, so where a name
 * occurs twice find() and set() settle on the same member.
 */
#include "platform/amf/AmfObject.h"

namespace platform {

const AmfValue* AmfObject::find(std::string_view name) const {
    for (std::size_t i = 0; i < traits.sealedNames.size() && i < sealedValues.size(); ++i) {
        if (traits.sealedNames[i] == name) return &sealedValues[i];
    }
    for (const auto& [key, value] : dynamicMembers) {
        if (key == name) return &value;
    }
    return nullptr;
}

void AmfObject::set(std::string name, AmfValue value) {
    for (std::size_t i = 0; i < traits.sealedNames.size() && i < sealedValues.size(); ++i) {
        if (traits.sealedNames[i] == name) {
            sealedValues[i] = std::move(value);
            return;
        }
    }
    for (auto& [key, existing] : dynamicMembers) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    // Added whatever traits.dynamic says; Amf3Writer throws for such an object when its traits are
    // not dynamic.
    dynamicMembers.emplace_back(std::move(name), std::move(value));
}

}  // namespace platform
