#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/IDataQty.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace platform {
class DisplayWindow;
}

namespace orvo {

class BlackCircleMask;
class IGameFrame;
class ProgressContainer;
class TapArrow;

// Plays the short visual effects over the screens: rewards flying to the HUD gauges, goods popping
// out of and dropping into map objects, the tutorial's pointer and spotlight, the text-entry overlay,
// the busy overlay and the camera's way back to base scale. Every effect is visual only: none of them
// credits, takes or saves anything. What it needs of the game (root, HUD, map, camera, player) is
// read from the installed game frame on every call, and whatever is missing skips the step needing it.
class UIManager {
public:
    using CloseFunc = std::function<void(const std::string& text)>;

    static constexpr double kFlightSeconds = 0.5;
    static constexpr double kFlightStagger = 0.2;
    static constexpr int kFlightFontSize = 48;
    static constexpr double kPopStagger = 0.1;
    static constexpr double kSeparatePopStagger = 0.05;
    static constexpr double kPopScale = 0.8;
    static constexpr double kDropIconScale = 0.8;
    static constexpr double kDropFirstSeconds = 0.2;
    static constexpr double kDropSecondSeconds = 0.4;
    // zoomOutTo: the object at the middle, 40 % down the screen, at base scale, a quick move.
    static constexpr double kZoomOutXRatio = 0.5;
    static constexpr double kZoomOutYRatio = 0.4;
    static constexpr double kZoomOutScaleRatio = 1;
    static constexpr double kZoomOutDuration = 0.25;

    // The game's one instance; the service locator hands it out.
    static UIManager& current();
    // Only tests: forgets the shown arrow, spotlight and overlay of a frame that is gone.
    static void resetForTests();

    UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // The text-entry overlay takes its key and text events from this window; start-up installs it.
    // Without one the overlay's field is fed by its owner (tests do).
    void setDisplayWindow(platform::DisplayWindow* window) { displayWindow_ = window; }

    // One flying reward per entry, entry i starting i x 0.2 s later.
    void showFlyingSymbols(const DataQtyList& dataQtys, const platform::Point& globalFromPoint);
    // One reward flies from a stage point to its HUD gauge in 0.5 s after delay seconds; its arrival
    // refreshes the gauges and it fades out and discards itself. Without a HUD it does not move but
    // still fades out and discards itself after the flight's time.
    void showFlysingSymbol(const IDataQtyPtr& dataQty, const platform::Point& globalFromPoint, double delay = 0,
                           double iconScale = 1, int fontSize = kFlightFontSize);
    // The HUD's experience, coin, diamond and silo gauges tween to the player's present values.
    void refreshGNBGages();

    // Goods pop out of the map point one after another; map objects among them are skipped. With
    // useSeperate every unit pops on its own, a cost's units as -1 each.
    void showItemsOut(const DataQtyList& dataQtys, double px, double py, bool useSeperate = false);
    void showItemOut(const IDataQtyPtr& dataQty, double px, double py);
    // The pop-out of one entry on the map: its sound at once, its symbol after delay seconds.
    void showSymbolOut(const IDataQtyPtr& dataQty, double px, double py, double delay = 0);
    // An item's icon drops into the map point; any other record does nothing.
    void showItemIn(const IDataQtyPtr& dataQty, double px, double py);

    // The tutorial pointer on an object with the spotlight over it; one of each at a time.
    void addTapArrow(const std::shared_ptr<platform::DisplayObject>& dispObj);
    void removeTapArrow();
    // The spotlight alone on an object, below the window layer.
    void addGuideArrow(const std::shared_ptr<platform::DisplayObject>& dispObj);
    void removeGuideArrow();
    // A spotlight centred on a stage point, replacing the one shown; it takes no touches.
    void addBlackCircleMask(int px, int py, bool underWindowLayer = false);

    // Text entry over the whole stage; closeFunc receives the entered text when it closes.
    void openNativeInputText(const std::string& text, CloseFunc closeFunc);

    // Brings the map object back to the middle, 40 % down the screen, at base scale.
    void zoomOutTo(const platform::DisplayObject& blockView);

    // The busy overlay over the whole screen on and off; each showProgress is paired with one
    // hideProgress.
    void showProgress();
    void hideProgress();

    const std::shared_ptr<TapArrow>& tapArrow() const { return tapArrow_; }
    const std::shared_ptr<BlackCircleMask>& blackCircleMask() const { return blackCircleMask_; }
    const std::shared_ptr<ProgressContainer>& progressContainer() const { return progressContainer_; }

private:
    static IGameFrame* frame();
    // Static so that a reward landing late never reaches a manager that is gone.
    static void refreshGages();
    void removeBlackCircleMask();

    platform::DisplayWindow* displayWindow_ = nullptr;
    std::shared_ptr<TapArrow> tapArrow_;
    std::shared_ptr<BlackCircleMask> blackCircleMask_;
    std::shared_ptr<ProgressContainer> progressContainer_;
};

}  // namespace orvo
