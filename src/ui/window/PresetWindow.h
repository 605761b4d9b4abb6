#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "map/GridPoint.h"
#include "ui/window/Window.h"

namespace platform {
class Button;
class Event;
}  // namespace platform

namespace orvo {

class Block;
class BlockView;
class DataDef;
class GridContainer;
class GridScroller;
class MapPreset;
class MapView;

// The developers' editor of the map presets, the fixed objects every farm shows at set places. A
// strip of block cells under two rows of category buttons; a tap on a cell offers a copy of that
// block on the map under the map's moving panel, the editor hidden meanwhile. Each confirmed copy
// becomes a new preset row on the game server (through the administrator commands) and the next
// copy is offered at once just beyond it, copy after copy, until the developer cancels.
//
// The "tile" mode shows only the tile table and places nothing.
//
// Whatever happens to a copy on the way, the map is left true to the table: a cancelled, deleted or
// refused copy leaves the map, and so does the one on offer when the editor closes. Closing gives
// the player's own views, which the editor dimmed, their alpha and touch back.
class PresetWindow : public Window {
public:
    static constexpr const char* PRESET_MODE = "preset";
    static constexpr const char* TILE_MODE = "tile";
    static constexpr const char* CLOSE = "닫기";
    static constexpr const char* TILE = "타일";
    static constexpr int BUTTON_WIDTH = 80;
    static constexpr int BUTTON_HEIGHT = 30;
    static constexpr int STRIP_HEIGHT = 120;
    static constexpr int CELL_GAP = 10;
    // The alert of a copy the game server did not take; the reason follows.
    static constexpr const char* CREATE_FAILED = "프리셋을 만들지 못했습니다";
    // New presets are drawn at full size: a scale of 0 would draw nothing.
    static constexpr int NEW_PRESET_SCALE = 1;

    // Width and height -1 ask for the whole screen.
    PresetWindow(int pw, int ph, std::string mode);
    ~PresetWindow() override;

    const std::string& mode() const { return mode_; }
    // The strip; null until the editor has reached the stage.
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<GridContainer>& grid() const { return grid_; }
    // The category button of that label, or "닫기"; null when there is none.
    platform::Button* button(const std::string& label) const;
    // Where the next copy is offered; none until a copy has been confirmed.
    const std::optional<GridPoint>& nextPosition() const { return nextPosition_; }
    // The copy on offer under the moving panel; null while none is.
    std::shared_ptr<BlockView> offeredView() const { return offeredView_.lock(); }

    // Offers a copy of the block on the map, as a tap on its cell does.
    void offerCopy(const std::shared_ptr<Block>& block);

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    struct Category {
        const char* label;
        // None: the button fills the strip again from the table already selected.
        std::optional<std::type_index> table;
    };
    static const std::vector<Category>& categories();

    void buildButtons();
    void addButton(const std::string& label, int index, std::function<void()> action);
    void buildStrip();
    void select(const Category& category);
    void fillStrip();
    void onStripTap(platform::Event& event);

    // The cell a new copy starts on: the next position, else the cell under the screen's centre.
    GridPoint offerCell(MapView& map) const;
    void confirm(const std::shared_ptr<Block>& block, const std::shared_ptr<MapPreset>& preset,
                 const std::weak_ptr<BlockView>& weakView, const GridPoint& next);
    // Cancel and the panel's delete: the copy on offer leaves the map.
    void withdraw(const std::weak_ptr<BlockView>& weakView);
    static void sendCreate(const std::shared_ptr<MapPreset>& preset, const std::weak_ptr<BlockView>& weakView);
    static void takeOffMap(const std::weak_ptr<BlockView>& weakView);
    void setEditorShown(bool shown);

    static MapView* mapView();

    std::string mode_;
    std::shared_ptr<DataDef> table_;
    std::vector<std::pair<std::string, std::shared_ptr<platform::Button>>> buttons_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::optional<GridPoint> nextPosition_;
    std::weak_ptr<BlockView> offeredView_;
    bool built_ = false;
};

}  // namespace orvo
