#pragma once

#include "data/block/Block.h"

namespace orvo {

// A locked stretch of land, opened by paying the costs of its map preset. Its cover is tiled over the
// whole area unless a caller says otherwise.
class LockedArea : public Block {
public:
    static std::shared_ptr<LockedArea> create(const nlohmann::json& row);

    int tiled() const { return tiled_; }
    void setTiled(int tiled) { tiled_ = tiled; }

    nlohmann::json toJSON() const override;

private:
    int tiled_ = 1;
};

}  // namespace orvo
