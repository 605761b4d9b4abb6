#pragma once

#include <functional>
#include <memory>

#include "ui/dialog/DialogAtlas.h"
#include "ui/selling/TradeIconAtlas.h"
#include "ui/window/Window.h"

namespace orvo {

// The base of the stall, billboard and buying windows: their picture set is loaded when the window
// arrives, then the window builds itself and asks to be shown; their goods draw from a run-time atlas
// of the window's; and the answers of the trade services reach them only while they are open.
class GridContainer;
class GridScroller;
class TradeNotice;

class TradeWindow : public Window {
public:
    TradeWindow(int pw, int ph, int atlasWidth, int atlasHeight);
    ~TradeWindow() override;

    const TradeIconAtlas& iconAtlas() const { return icons_; }

protected:
    // Builds the window once its pictures have loaded (or failed to), just before it is shown.
    virtual void build() = 0;
    void addedToStage() override;
    // Releases the pictures and the atlas; a window that overrides it calls it.
    void removedFromStage() override;

    const DialogAtlas& pictures() const { return pictures_; }
    TradeIconAtlas& icons() { return icons_; }
    // The window's back, stretched to width x height at (x, y); nothing while the picture is missing.
    void addBack(double width, double height, double x = 0, double y = 0);

    // A list of cells in a view of width x height at (x, y) that scrolls in that direction, with the
    // notice that takes its place when its read failed. onTap runs on a tap in the view, retry on the
    // notice's button; the window guards both.
    struct CellList {
        std::shared_ptr<GridScroller> scroller;
        std::shared_ptr<TradeNotice> notice;
    };
    CellList addCellList(const std::shared_ptr<GridContainer>& grid, int width, int height, const char* direction,
                         double x, double y, std::function<void()> onTap, std::function<void()> retry);

    // Wraps an answer of the trade services so that it is dropped once the window has closed: the
    // trade itself settles whatever becomes of the window.
    template <typename Call>
    auto whileOpen(Call call) {
        return lifetime().guard([this, call = std::move(call)](auto&&... args) {
            if (stage() && !isClosing()) call(std::forward<decltype(args)>(args)...);
        });
    }

private:
    bool built_ = false;
    DialogAtlas pictures_;
    TradeIconAtlas icons_;
};

}  // namespace orvo
