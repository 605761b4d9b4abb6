#pragma once

#include <memory>

#include "app/ITickable.h"
#include "platform/display/Button.h"
#include "ui/window/AtlasWindow.h"

namespace orvo {

class GridContainer;
class GridScroller;
class ShopGuestLogSymbol;

// The shop counter: every guest standing in the line as a card, side by side in a strip along the
// bottom of the screen, first come first. A tap on a card serves its guest (the card slides away);
// the cards' own buttons send their guest away or serve it. A guest who reaches the line while the
// window is open gets its card within a game second. The close button or the backdrop closes it,
// and so does a touch on the strip once no card is left.
class ShopWindow : public AtlasWindow, public ITickable {
public:
    static constexpr const char* ATLAS_FILE = "shop.png";
    static constexpr int STRIP_HEIGHT = 480;
    static constexpr int CARD_GAP = 60;
    static constexpr double CLOSE_FROM_RIGHT = 60;
    static constexpr double CLOSE_Y = 60;
    // A served card waits, then slides down and goes.
    static constexpr double SLIDE_DELAY = 0.2;
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double SLIDE_DISTANCE = 500;

    // A negative width and height ask for the whole screen.
    ShopWindow(int pw, int ph);
    ~ShopWindow() override;

    // Null until the atlas has loaded; the cards come after the show.
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }

    void start() override;
    // Rebuilds the cards when more guests stand in the line than cards are shown.
    void tick() override;
    // Refreshes every card.
    void refresh();

protected:
    void removedFromStage() override;

private:
    void build() override;
    void addStrip();
    void buildCards();
    void fitStrip();
    int inlineGuestCount() const;
    void onTap();
    void onTouchEnded();
    void onSkip(platform::Event& event);
    void sell(ShopGuestLogSymbol& card);
    void slideAway(ShopGuestLogSymbol& card);

    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<platform::Button> closeBtn_;
};

}  // namespace orvo
