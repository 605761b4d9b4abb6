#pragma once

#include <memory>
#include <string>

#include "data/IHasBlock.h"
#include "log/Log.h"
#include "map/IHasGridPosition.h"

namespace orvo {

class KeyLogger;

// One block the player placed on the farm, keyed "m_" and a number.
class MapLog : public Log, public IHasBlock, public IHasGridPosition {
public:
    explicit MapLog(std::string key = {}, std::string blockKey = {}, int gridX = 0, int gridY = 0, int ava = 1,
                    int dirX = 1);

    static std::shared_ptr<MapLog> makeNew(std::string key, const std::string& blockKey, int gridX, int gridY,
                                           int ava = 1);
    // A facing of 0 (and so a missing one) reads as 1: older saves never wrote it. Any other facing
    // reads by its sign, with a line in the log.
    static std::shared_ptr<MapLog> create(const std::string& key, const nlohmann::json& value);
    // "m_" and one more than the largest number after the first "_" of the logger's keys; a key
    // without a whole number there counts as 0.
    static std::string nextKey(const KeyLogger& mapLogger);

    const std::string& key() const override { return Log::key(); }
    std::shared_ptr<Block> block() const override;
    const std::string& blockKey() const { return blockKey_; }
    int gridX() const override { return gridX_; }
    void setGridX(int gridX) override { gridX_ = gridX; }
    int gridY() const override { return gridY_; }
    void setGridY(int gridY) override { gridY_ = gridY; }
    int ava() const { return ava_; }
    void setAva(int ava) { ava_ = ava; }
    int dirX() const override { return dirX_; }
    void setDirX(int dirX) override { dirX_ = dirX; }
    void move(int gridX, int gridY);

    nlohmann::json toJSON() const override;
    nlohmann::json property(const std::string& name) const override;

private:
    std::string blockKey_;
    int gridX_ = 0;
    int gridY_ = 0;
    int ava_ = 1;
    int dirX_ = 1;
};

using MapLogPtr = std::shared_ptr<MapLog>;

}  // namespace orvo
