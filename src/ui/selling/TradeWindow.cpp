/*
 * Runs the opening of a trade window: arrival on the stage starts the picture load, whose callback
 * calls the subclass's build() and then ready(), so build() may use pictures(). addBack() and
 * addCellList() are pieces for the subclass to build with, and leaving the stage lets go of the
 * picture set and the icon atlas.
 */
#include "ui/selling/TradeWindow.h"

#include "app/SuperManager.h"
#include "eventType/TouchEventType.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/selling/TradeNotice.h"
#include "ui/selling/TradeScreenParts.h"

namespace orvo {

TradeWindow::TradeWindow(int pw, int ph, int atlasWidth, int atlasHeight)
    : Window(pw, ph), pictures_(TradeScreenParts::ATLAS), icons_(atlasWidth, atlasHeight) {}

TradeWindow::~TradeWindow() = default;

void TradeWindow::addedToStage() {
    if (built_) return;
    // Set before the load starts, so a second arrival while it is still running does not build the
    // window twice.
    built_ = true;
    pictures_.load(lifetime().guard([this] {
        build();
        ready();
    }));
}

void TradeWindow::addBack(double width, double height, double x, double y) {
    auto back = TradeScreenParts::stretched(pictures_, TradeScreenParts::WINDOW_BACK, width, height);
    if (!back) return;
    back->setPosition(x, y);
    addChild(back);
}

TradeWindow::CellList TradeWindow::addCellList(const std::shared_ptr<GridContainer>& grid, int width, int height,
                                               const char* direction, double x, double y, std::function<void()> onTap,
                                               std::function<void()> retry) {
    CellList list;
    list.scroller = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), width, height, direction,
                                                   platform::Rectangle(0, 0, width, height));
    list.scroller->setPosition(x, y);
    list.scroller->add(grid);
    list.scroller->addEventListener(TouchEventType::TAP,
                                    lifetime().guard([onTap = std::move(onTap)](platform::Event& event) {
                                        // The tap ends here, so listeners further up the display
                                        // tree do not handle it as well.
                                        event.stopPropagation();
                                        if (onTap) onTap();
                                    }));
    addChild(list.scroller);
    // Added after the scroller, at the same place and size, so a shown notice lies over the cells.
    list.notice = std::make_shared<TradeNotice>(width, height, lifetime().guard(std::move(retry)));
    list.notice->setPosition(x, y);
    addChild(list.notice);
    return list;
}

void TradeWindow::removedFromStage() {
    pictures_.release();
    icons_.purge();
}

}  // namespace orvo
