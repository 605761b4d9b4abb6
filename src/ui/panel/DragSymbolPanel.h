#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "ui/window/Panel.h"

namespace orvo {

class BlockView;
class MapView;
class NewDragSymbol;
class TouchManager;

// The frame of the farming loop's drag pop-overs. The pop-over stands on the map beside a tapped
// object and holds its tools in a holder; the player drags a tool out and across the map, and each
// move of the finger asks the subclass to act on what lies under it (checkHit). A stroke is one
// touch on a tool: its start hides every other tool, and its end either closes the pop-over, when
// the stroke has reached the pop-over's own object (the hit flag), or puts the tools back home.
//
// Three bubbling events tell the game about strokes: TOUCH_BEGAN when a touch lands on a tool,
// DRAG_START once it becomes a drag, TOUCH_ENDED at the end of every touch on the holder. The game
// holds a level-up back between the first and the last, so TOUCH_ENDED is also announced when the
// pop-over leaves the map in mid-stroke; from then on the touch reaches it no more.
class DragSymbolPanel : public Panel {
public:
    static constexpr const char* DRAG_START = "DragSymbolPanelDragStart";
    static constexpr const char* TOUCH_BEGAN = "DragSymbolPanelTouchBegan";
    static constexpr const char* TOUCH_ENDED = "DragSymbolPanelTouchEnded";
    static constexpr std::size_t SLOT_COUNT = 5;
    // A dragged tool's origin sits this far left of and above the fingertip.
    static constexpr double FINGER_GRAB = 50;
    // A tool's home is its slot moved by this much.
    static constexpr double TOOL_DX = -20;
    static constexpr double TOOL_DY = -60;

    // The view is the map's (held weakly).
    DragSymbolPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView);
    ~DragSymbolPanel() override;

    // None until the pop-over has reached the stage.
    TouchManager* touchManager() const { return touchManager_.get(); }
    const std::shared_ptr<platform::Sprite>& symbolHolder() const { return symbolHolder_; }
    const std::shared_ptr<NewDragSymbol>& dragged() const { return dragged_; }
    // The five tool slots around the object, in panel units from the panel's origin.
    static const std::array<platform::Point, SLOT_COUNT>& positions();
    std::shared_ptr<BlockView> blockView() const { return blockView_.lock(); }
    void setBlockView(const std::shared_ptr<BlockView>& blockView) { blockView_ = blockView; }
    // The holder's tool at the index; none past the last.
    std::shared_ptr<NewDragSymbol> getSymbolByIdx(int idx) const;
    // Whether the current stroke has reached the pop-over's object.
    bool hit() const { return hit_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

    // After every move of a dragged tool; the tool panels act here.
    virtual void checkHit() {}
    virtual void touchEnded();
    // Every tool visible and home again / every tool hidden; subclasses add their decorations.
    virtual void showAll();
    virtual void hideAll();

    // The scene whose panel layer holds the pop-over; none while it is not on one.
    MapView* mapView() const;
    // The finger in the map view's units.
    platform::Point fingerOnMap() const;
    // Where the view stands on the map: the point its hit tests are made around.
    static platform::Point anchorOf(const BlockView& view);
    // The arming rule: a stroke acts only once it has passed over the pop-over's own object. The
    // move that first finds the finger over it sets the hit flag and acts on nothing; true from the
    // next move on.
    bool isArmed(bool overOwnObject);
    void setHit(bool hit) { hit_ = hit; }
    // A tool's home for the slot.
    static platform::Point toolHome(std::size_t slot);
    // Adds the tool to the holder and sends it home.
    void addTool(const std::shared_ptr<NewDragSymbol>& tool);

    int page() const { return page_; }
    void setPage(int page) { page_ = page; }
    int totalPage() const { return totalPage_; }
    void setTotalPage(int totalPage) { totalPage_ = totalPage; }

private:
    void trackTouches();
    void onTouchBegan();
    void onTouchStartMoved();
    void onTouchMoved();
    void onTouchEnded();
    NewDragSymbol* toolUnderTouch() const;

    std::weak_ptr<BlockView> blockView_;
    std::shared_ptr<platform::Sprite> symbolHolder_;
    std::unique_ptr<TouchManager> touchManager_;
    std::shared_ptr<NewDragSymbol> touched_;
    std::shared_ptr<NewDragSymbol> dragged_;
    // On the stage and following touches; cleared when the pop-over leaves.
    bool tracking_ = false;
    // A touch on the holder has begun and not ended yet.
    bool strokeUnderWay_ = false;
    bool hit_ = false;
    int page_ = 1;
    int totalPage_ = 1;
};

}  // namespace orvo
