#pragma once

#include "data/block/Block.h"

#include <memory>

namespace orvo {

// The train beside a station; made in code, it belongs to no table and takes no cells.
class Train : public Block {
public:
    Train(int id, std::optional<std::string> name, int ava, int stringID, int iconID, int w, int h, int helperType,
          int assetHelperKey, std::optional<std::string> assetName)
        : Block(id, std::move(name), ava, stringID, iconID, w, h, helperType, assetHelperKey, std::move(assetName), 0) {}

    // The train the farm map puts four cells below each station.
    static std::shared_ptr<Train> make() {
        return std::make_shared<Train>(0, std::string(), 1, 1, 0, 2, 4, ANIMATABLE_ARMATURE, 2, std::string("train_1"));
    }
};

}  // namespace orvo
