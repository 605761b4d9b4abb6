#pragma once

#include <memory>

#include "platform/display/Button.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class BlockView;
class GridContainer;
class GridScroller;
class MonumentSymbol;

// The monuments that can stand on a rented plot, one card each (the build shop's monument entries
// with a block and a price). Choosing one builds it on the plot at once, when the player holds its
// price: the plot is freed and the game manager builds the monument there. Short of the price,
// the alert "아이템이 부족합니다" shows and the plot stays.
class MonumentWindow : public AtlasWindow {
public:
    static constexpr const char* ATLAS_FILE = "blockSale.png";
    // On the window, not bubbling, once the cards are listed.
    static constexpr const char* COMPLETE = "EventTypeComplete";
    static constexpr const char* ITEMS_SHORT_TEXT = "아이템이 부족합니다";

    // The plot's view belongs to the map and is held weakly.
    explicit MonumentWindow(const std::shared_ptr<BlockView>& rentView);
    ~MonumentWindow() override;

    std::shared_ptr<BlockView> rentView() const { return rentView_.lock(); }
    // Null until the atlas has loaded.
    GridContainer* gridContainer() const { return grid_.get(); }
    GridScroller* gridScroller() const { return scroller_.get(); }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

    void start() override;

protected:
    void removedFromStage() override;

private:
    void build() override;
    void fillCards();
    void buildMonument(const MonumentSymbol& card);

    std::weak_ptr<BlockView> rentView_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
