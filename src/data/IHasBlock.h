#pragma once

#include <memory>
#include <string>

namespace orvo {

class Block;

// Anything that places a block on the farm: a map preset, a villager and the map records.
class IHasBlock {
public:
    virtual ~IHasBlock() = default;
    virtual std::shared_ptr<Block> block() const = 0;
    // The placing record's key (the placement key of the farm's records).
    virtual const std::string& key() const = 0;
};

}  // namespace orvo
