#pragma once

#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "data/meta/BlockSale.h"
#include "map/GridPoint.h"
#include "platform/display/Button.h"
#include "ui/blockSale/BlockSaleAtlas.h"
#include "ui/window/Window.h"

namespace orvo {

class BlockSaleSymbol;
class DialogAtlas;
class GridContainer;
class GridScroller;

// The build shop, in the lower part of the screen over the farm: nine tabs of cards, each a block
// to place with its price, the prerequisite still missing or the level at which more open. A card's
// build button hides the shop and its backdrop and hands the entry to the map's placement (build of
// the game frame); the placement shows the shop again when cancelled and closes it after a purchase.
// While open, the HUD's coin and diamond gauges stand above its top edge. Its pieces and cards are
// drawn from one run-time atlas.
class BlockSaleWindow : public Window {
public:
    static constexpr const char* ATLAS_FILE = "blockSale.png";
    // On the window, not bubbling, with the type as data, once a tab is chosen.
    static constexpr const char* TYPE_SELECTED = "BlockSaleWindowTypeSelected";
    // On the window, not bubbling, each time a tab's cards are in place.
    static constexpr const char* COMPLETE = "EventTypeComplete";
    static constexpr int BACK_WIDTH = 1280;
    static constexpr int BACK_HEIGHT = 686;
    static constexpr int NO_COORDINATE = INT_MIN;
    static constexpr const char* TOP_BACK_LEFT = "blockSaleTopBackLeft.png";
    static constexpr const char* TOP_BACK_RIGHT = "blockSaleTopBackRight.png";
    static constexpr const char* BOTTOM_BACK = "blockSaleBottomBack.png";
    static constexpr const char* TITLE = "blockSaleTitle.png";
    static constexpr const char* TAB_SELECTED = "blockSaleTabSelected.png";
    static constexpr const char* TAB_NEW = "blockSaleTabNew.png";
    static constexpr const char* TAB_BACK = "blockSaleTabBack.png";
    static constexpr const char* BUILD_BUTTON = "blockSaleBuildBtn.png";
    static constexpr const char* BUILD_TEXT = "설치하기";

    // type 0 opens the first tab; a given entry opens its tab and scrolls its card to the middle.
    BlockSaleWindow(int pw, int ph, int type = 0, std::shared_ptr<BlockSale> blockSale = nullptr);
    ~BlockSaleWindow() override;

    // Null until the shop's pictures have loaded.
    const std::shared_ptr<platform::Button>& factoryBtn() const { return tabButton(BlockSale::FACTORY); }
    const std::shared_ptr<platform::Button>& animalBtn() const { return tabButton(BlockSale::ANIMAL); }
    const std::shared_ptr<platform::Button>& cageBtn() const { return tabButton(BlockSale::CAGE); }
    const std::shared_ptr<platform::Button>& tabButton(int type) const;
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    GridContainer* gridContainer() const { return grid_.get(); }
    GridScroller* gridScroller() const { return scroller_.get(); }
    int type() const { return type_; }
    BlockSaleAtlas& assetHelper() { return atlas_; }
    // The cell at which the next placement from this shop starts; both coordinates NO_COORDINATE for
    // the cell under the screen's centre.
    const GridPoint& toGridPoint() const { return toGridPoint_; }
    void setToGridPoint(GridPoint toGridPoint) { toGridPoint_ = toGridPoint; }
    // The entries newly opened by the player's rise in level, by type.
    const std::map<int, std::vector<std::shared_ptr<BlockSale>>>& newSales() const { return newSales_; }
    // The blinking mark of a tab with new entries; null for a tab without.
    std::shared_ptr<platform::DisplayObject> tabNewMark(int type) const;
    const std::shared_ptr<platform::DisplayObject>& highlight() const { return highlight_; }

    // The highlight goes to the tab; 0.1 s later its cards are shown.
    void select(const platform::Button& tabButton);
    // Shows the type's cards and tells who listens.
    void selectType(int type);
    void start() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    struct Tab {
        int type;
        std::shared_ptr<platform::Button> button;
        std::shared_ptr<platform::DisplayObject> newMark;
    };

    void build();
    void copyPersistentPictures();
    void addMergedBuildButton();
    std::shared_ptr<platform::DisplayObject> persistentImage(const std::string& name) const;
    void addBack();
    void addTabs();
    void addGrid();
    void addCloseButton();
    void showSymbols();
    void watchCardPresses();
    void onCardTriggered(platform::Event& event);
    void buy(const BlockSaleSymbol& card);
    double aboveTop(double y) const;
    void borrowHudGauges();
    void returnHudGauges();

    int type_;
    std::shared_ptr<BlockSale> blockSale_;
    GridPoint toGridPoint_{NO_COORDINATE, NO_COORDINATE};
    std::map<int, std::vector<std::shared_ptr<BlockSale>>> newSales_;
    std::vector<Tab> tabs_;
    std::unique_ptr<DialogAtlas> loader_;
    BlockSaleAtlas atlas_;
    std::shared_ptr<platform::DisplayObject> highlight_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
    // The HUD's gauges while they stand in the shop, and where they go back to.
    struct BorrowedGauge {
        std::shared_ptr<platform::DisplayObject> gauge;
        std::weak_ptr<platform::DisplayObjectContainer> home;
        double x;
        double y;
        int index;
        bool visible;
    };
    std::vector<BorrowedGauge> borrowedGauges_;
    bool built_ = false;
};

}  // namespace orvo
