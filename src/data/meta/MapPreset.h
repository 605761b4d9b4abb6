#pragma once

#include "data/Data.h"
#include "data/IHasBlock.h"
#include "data/IHasCosts.h"
#include "map/IHasGridPosition.h"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

class ALocalString;
class Block;

// A fixed placement of a block on every player's farm: block key, grid cell, scale and facing, the
// level from which it can be opened and the price of opening it. The player's preset records say
// which presets are opened or removed.
class MapPreset : public Data, public IHasBlock, public IHasCosts, public IHasGridPosition {
public:
    static constexpr const char* HOUSE_KEY = "16_764";
    static constexpr const char* SILO_KEY = "16_679";
    static constexpr const char* FIRST_GARAGE_KEY = "16_767";
    static constexpr const char* SECOND_GARAGE_KEY = "16_765";
    static constexpr const char* THIRD_GARAGE_KEY = "16_693";
    static constexpr const char* STATION_KEY = "16_725";
    static constexpr const char* SHOP_KEY = "16_691";

    static std::shared_ptr<MapPreset> create(const nlohmann::json& row);
    // A preset made in code (the preset editor); the scale is taken as a whole number.
    static std::shared_ptr<MapPreset> make(int id, std::string name, int ava, int stringID, std::string blockKey,
                                           int gridX, int gridY, int scaleX = 1, int dirX = 1, int lv = 0);

    int stringID() const { return stringID_; }
    void setStringID(int stringID) { stringID_ = stringID; }
    const std::string& blockKey() const { return blockKey_; }
    void setBlockKey(std::string blockKey) { blockKey_ = std::move(blockKey); }
    int gridX() const override { return gridX_; }
    void setGridX(int gridX) override { gridX_ = gridX; }
    int gridY() const override { return gridY_; }
    void setGridY(int gridY) override { gridY_ = gridY; }
    // The body is scaled by scaleX * dirX horizontally and scaleX vertically; a row without scaleX
    // holds not-a-number and one without dirX a facing of 0.
    double scaleX() const { return scaleX_; }
    void setScaleX(double scaleX) { scaleX_ = scaleX; }
    int dirX() const override { return dirX_; }
    void setDirX(int dirX) override { dirX_ = dirX; }
    int lv() const { return lv_; }
    void setLv(int lv) { lv_ = lv; }

    // The placed block; nullptr when blockKey is "" or names no block.
    std::shared_ptr<Block> block() const override;
    const std::string& key() const override { return Data::key(); }
    DataQtyList& costs() override { return costs_; }
    int z() const { return gridX_ + gridY_; }
    // The block's name, or "NONE" without a block.
    std::string blockName() const;
    std::string showingName() const override;
    std::shared_ptr<ALocalString> localString() const;

    nlohmann::json toJSON() const override;

private:
    int stringID_ = 0;
    std::string blockKey_;
    int gridX_ = 0;
    int gridY_ = 0;
    double scaleX_ = 1;
    int dirX_ = 1;
    int lv_ = 0;
    DataQtyList costs_;
};

using MapPresetPtr = std::shared_ptr<MapPreset>;

}  // namespace orvo
