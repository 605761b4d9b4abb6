/*
 * Describes a construction site that can be handled as a timed record, as something with a block
 * and as something placed on the grid. The make function derives the key from the position, and
 * create takes the key as given. Position and experience can change later, but the key and the
 * block key have no setter here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/IHasBlock.h"
#include "log/TimeLog.h"
#include "map/IHasGridPosition.h"

namespace orvo {

// One building under construction, keyed by its site: column "_" row.
class BuildLog : public TimeLog, public IHasBlock, public IHasGridPosition {
public:
    explicit BuildLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                      std::string blockKey = {}, int gridX = 0, int gridY = 0, std::int64_t xp = 0);

    static std::shared_ptr<BuildLog> make(std::int64_t startTime, std::int64_t duration, std::string blockKey,
                                          int gridX, int gridY, std::int64_t xp);
    static std::shared_ptr<BuildLog> create(const std::string& key, const nlohmann::json& value);
    static std::string siteKey(int gridX, int gridY);

    // The qualified call is needed: a bare key() would call this override again without end.
    const std::string& key() const override { return Log::key(); }
    std::shared_ptr<Block> block() const override;
    const std::string& blockKey() const { return blockKey_; }
    int gridX() const override { return gridX_; }
    // Changes the coordinate only. The key stays as it was, so after a move it no longer equals
    // siteKey(gridX(), gridY()).
    void setGridX(int gridX) override { gridX_ = gridX; }
    int gridY() const override { return gridY_; }
    void setGridY(int gridY) override { gridY_ = gridY; }
    std::int64_t xp() const { return xp_; }
    void setXp(std::int64_t xp) { xp_ = xp; }
    // A site always faces the default way; the setter exists for callers that treat every placed
    // thing alike.
    int dirX() const override { return 1; }
    void setDirX(int) override {}

    nlohmann::json toJSON() const override;
    nlohmann::json property(const std::string& name) const override;

private:
    std::string blockKey_;
    int gridX_ = 0;
    int gridY_ = 0;
    std::int64_t xp_ = 0;
};

}  // namespace orvo
