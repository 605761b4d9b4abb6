#pragma once

#include <functional>
#include <memory>

#include "toolkit/IMapCamera.h"
#include "toolkit/display/MultiTouchContainer.h"

namespace orvo {

class MapView;

// The map layer: the pan and pinch container holding the farm scene, over a sky and a fixed
// mountain backdrop that stay still while the map moves. Every zoom step reaches the scene
// (resizeAll: panels keep their size, off-screen views are culled), and zoomInTo glides a map
// point to a screen point for the windows, taps and tutorial.
//
// Child order, bottom to top: the sky (the base's back quad), the mountains, the map view.
class MapViewContainer : public MultiTouchContainer, public IMapCamera {
public:
    static constexpr std::uint32_t SKY_TOP = 0x56B5E9;
    static constexpr std::uint32_t SKY_BOTTOM = 0x1E91D0;
    static constexpr const char* MOUNTAIN = "map_mountain.png";
    // The longest and shortest camera move, the jump of a duration factor 0, and the pixels a move
    // covers per second and unit of duration factor.
    static constexpr double MAX_MOVE_SECONDS = 2;
    static constexpr double MIN_MOVE_SECONDS = 0.2;
    static constexpr double JUMP_SECONDS = 0.03;
    static constexpr double PIXELS_PER_SECOND = 1000;

    MapViewContainer(platform::Scheduler& juggler, double screenWidth, double screenHeight, double viewportPixelWidth,
                     bool verbose = false);

    // The base's content, kept as the map view as well when it is one.
    void addContent(const std::shared_ptr<platform::DisplayObject>& content) override;
    // Four mountain pictures of the map atlas, scaled by the screen ratio.
    void addMountains(double ratio);

    // Glides the map so that (mapX, mapY) lands on the screen fractions (globalXRatio, globalYRatio)
    // at toScaleRatio x the base scale (at most the largest scale; no lower bound). It lasts
    // maxDuration x distance / 1000 s, held between 0.2 and 2 s, or 0.03 s for a factor of 0. The
    // container takes no touches meanwhile. At the end: touchable again, compFunc, then
    // ZOOM_IN_COMPLETE on the container. A move replaced by another first completes, so whatever
    // waits on it (a window to open) always happens.
    void zoomInTo(double mapX, double mapY, double globalXRatio = 0.5, double globalYRatio = 0.5,
                  double toScaleRatio = 1, double maxDuration = 1, std::function<void()> compFunc = {}) override;
    // The duration zoomInTo gives a move over that many pixels.
    static double moveSeconds(double distance, double maxDuration);

    const std::shared_ptr<platform::Sprite>& backSprite() const { return backSprite_; }
    MapView* mapView() const { return mapView_.get(); }

protected:
    // Every zoom step re-fits the scene's panels and culls its views.
    void resizeContent() override;

private:
    double screenWidth_;
    double screenHeight_;
    std::shared_ptr<platform::Sprite> backSprite_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<MapView> mapView_;
};

}  // namespace orvo
