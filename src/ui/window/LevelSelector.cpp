/*
 * Turns a list of backup records into a grid of tappable cells over a shade, or into a notice with
 * a close button when the list is empty. The constructor does all the building: it sizes the grid
 * from the record count, sorts its own copy of the records and adds the cells in that order. After
 * that the button listeners drive everything, and both ways out, a cell and the close button, pass
 * through leave().
 */
#include "ui/window/LevelSelector.h"

#include <algorithm>

#include "log/LogJson.h"
#include "ui/dialog/DialogParts.h"
#include "ui/symbol/LevelCell.h"

namespace orvo {
namespace {

constexpr std::uint32_t kShadeColor = 0x000000;
// The grid starts below the tool's close button.
constexpr double kGridX = 40;
constexpr double kGridY = 90;
constexpr int kEmptyTextSize = 40;
constexpr double kEmptyTextHeight = 80;
constexpr double kCloseMargin = 14;

// The grid counts one row as a single row of any length, which is right for up to eight cells only.
std::int32_t rowsFor(std::size_t cellCount) {
    // Rounds up to whole rows: 8 cells give 15 / 8 = 1 and 9 give 16 / 8 = 2. No cells give 7 / 8
    // = 0, which max raises to 1.
    return std::max<std::int32_t>(1, std::int32_t((cellCount + LevelSelector::COLUMNS - 1) / LevelSelector::COLUMNS));
}

}  // namespace

LevelSelector::LevelSelector(double width, double height, std::vector<nlohmann::json> levelDatas, Choose choose)
    : shade_(std::make_shared<platform::Quad>(width, height, kShadeColor)),
      grid_(std::make_shared<GridContainer>(LevelCell::SIZE, LevelCell::SIZE, COLUMNS, rowsFor(levelDatas.size()),
                                            GAP, GAP)),
      choose_(std::move(choose)) {
    shade_->setAlpha(SHADE_ALPHA);
    addChild(shade_);
    grid_->setPosition(kGridX, kGridY);
    addChild(grid_);
    sortByLevelKey(levelDatas);
    for (const auto& levelData : levelDatas) addCell(levelData);
    if (levelDatas.empty()) addEmptyNotice(width, height);
}

void LevelSelector::sortByLevelKey(std::vector<nlohmann::json>& levelDatas) {
    std::stable_sort(levelDatas.begin(), levelDatas.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return LogJson::readText(a, "lv") < LogJson::readText(b, "lv");
    });
}

void LevelSelector::addCell(const nlohmann::json& levelData) {
    // The contains() test must come first, because operator[] on a const json has no defined
    // result for an absent key. A record without "json" gives its cell a null value.
    const nlohmann::json savedGame = levelData.contains("json") ? levelData["json"] : nlohmann::json();
    auto cell = std::make_shared<LevelCell>(LogJson::readText(levelData, "lv"), savedGame);
    // A raw pointer, since a shared_ptr captured by the listener on the cell's own button could
    // keep the cell alive for good.
    LevelCell* tapped = cell.get();
    cell->button().addEventListener(platform::Button::kTriggered, [this, tapped](platform::Event& event) {
        event.stopPropagation();
        choose(*tapped);
    });
    grid_->add(cell);
}

void LevelSelector::addEmptyNotice(double width, double height) {
    auto notice = DialogParts::makeText(width, kEmptyTextHeight, EMPTY_TEXT, kEmptyTextSize, DialogParts::WHITE);
    notice->setPosition(0, (height - kEmptyTextHeight) / 2);
    addChild(notice);
    closeButton_ = DialogParts::makeCloseButton();
    closeButton_->setPosition(width - closeButton_->width() - kCloseMargin, kCloseMargin);
    closeButton_->addEventListener(platform::Button::kTriggered, [this](platform::Event& event) {
        event.stopPropagation();
        leave();
    });
    addChild(closeButton_);
}

// The saved game is taken before the grid lets go of its cells.
void LevelSelector::choose(const LevelCell& cell) {
    const nlohmann::json savedGame = cell.savedGame();
    // Copied because leave() may release the selector; its keepAlive ends when leave() returns, so
    // from there on only locals may be used.
    const Choose chosen = choose_;
    leave();
    if (chosen) chosen(savedGame);
}

void LevelSelector::leave() {
    // The parent may hold the last reference; this is still running.
    auto keepAlive = shared_from_this();
    removeFromParent(true);
}

}  // namespace orvo
