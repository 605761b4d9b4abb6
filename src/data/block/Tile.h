#pragma once

#include "data/block/Block.h"

namespace orvo {

// A ground tile. With iso 1 the square picture is laid on the diamond of the grid.
class Tile : public Block {
public:
    static std::shared_ptr<Tile> create(const nlohmann::json& row);

    int iso() const { return iso_; }
    void setIso(int iso) { iso_ = iso; }
    bool isIso() const { return iso_ == 1; }

    nlohmann::json toJSON() const override;

private:
    int iso_ = 0;
};

}  // namespace orvo
