#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "toolkit/ui/GridContainer.h"

namespace orvo {

class LevelCell;

// The developer tool's choice among the backups of one record key: a shade over the tool's controls
// (it takes the taps that miss a cell and does nothing with them) and one cell per backup, eight to
// a row, in the text order of their level keys ("lv10" before "lv2"). A tap on a cell takes the
// selector away and hands that backup's saved game on. With no backups it says so and offers a close
// button, the only way out of an empty selector.
class LevelSelector : public platform::Sprite {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int GAP = 10;
    static constexpr double SHADE_ALPHA = 0.25;
    static constexpr const char* EMPTY_TEXT = "백업이 없습니다";
    using Choose = std::function<void(const nlohmann::json& savedGame)>;

    // levelDatas: one {lv, json} per backup, in any order. The selector covers width x height.
    LevelSelector(double width, double height, std::vector<nlohmann::json> levelDatas, Choose choose);

    const std::vector<std::shared_ptr<GridSymbol>>& cells() const { return grid_->symbols(); }
    // Only the empty selector has one.
    platform::Button* closeButton() const { return closeButton_.get(); }

    // By the level key as text, as the database names the children.
    static void sortByLevelKey(std::vector<nlohmann::json>& levelDatas);

private:
    void addCell(const nlohmann::json& levelData);
    void addEmptyNotice(double width, double height);
    void choose(const LevelCell& cell);
    void leave();

    std::shared_ptr<platform::Quad> shade_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::Button> closeButton_;
    Choose choose_;
};

}  // namespace orvo
