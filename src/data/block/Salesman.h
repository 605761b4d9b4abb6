#pragma once

#include "data/block/Block.h"

#include <memory>

namespace orvo {

// The travelling salesman; made in code once per farm map, keyed "salesman", taking no cells.
class Salesman : public Block {
public:
    static constexpr const char* KEY = "salesman";

    Salesman(int id, std::optional<std::string> name, int ava, int stringID, int iconID, int w = 0, int h = 0,
             int helperType = 0, int assetHelperKey = 0, std::optional<std::string> assetName = std::string())
        : Block(id, std::move(name), ava, stringID, iconID, w, h, helperType, assetHelperKey, std::move(assetName), 0) {}

    // The salesman as the farm map makes him.
    static std::shared_ptr<Salesman> make() {
        auto salesman = std::make_shared<Salesman>(0, std::string(), 1, 1, 0, 1, 1, ANIMATABLE_ARMATURE, 2,
                                                   std::string("guest_13"));
        salesman->setKey(KEY);
        return salesman;
    }
};

}  // namespace orvo
