#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "helper/LifetimeToken.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Sprite.h"

namespace platform {
class Button;
class Quad;
class TouchEvent;
}  // namespace platform

namespace orvo {

class AStarNode;
class BlockView;
class MapView;

// The developers' map overlay: drawings of the grid model laid over the farm (the cells with
// their coordinates, the path nodes, the walkable nodes, the cells where nothing may be built,
// the locked areas), villagers scattered over the map, and the title villager walking to any bare
// spot tapped. Its button bar sits at the top left of the screen; its drawings are layers of the
// map scene, so they pan and zoom with the map. Each layer is drawn when its button shows it and
// cleared when it hides it.
//
// What the overlay adds to the map (its layers, its touch listener, its villagers) leaves with
// it when it is disposed, so reopening starts clean and nothing reaches a closed overlay.
class MapDebugContainer : public platform::Sprite {
public:
    static constexpr int HOME_KEY_CODE = 36;
    static constexpr int BUTTON_WIDTH = 80;
    static constexpr int BUTTON_HEIGHT = 40;
    static constexpr int BUTTON_SPACING = 100;
    // Labels stand on the cells whose coordinates are both multiples of this, bands on its columns and rows.
    static constexpr int LABEL_STEP = 8;

    // Builds everything at once over the started scene.
    explicit MapDebugContainer(MapView& mapView);
    ~MapDebugContainer() override;

    // The Home key of a developer run (the keyboard manager calls it): closes the open overlay, or
    // opens a new one on the root, scaled by the screen ratio. Outside a developer run, without a
    // game frame or without a started farm scene it does nothing.
    static void toggleMapDebug();

    void showGrid();
    void showLocked();

    void dispose() override;

    // The layers, for looking at what is drawn: grid, nodes, walkable, unbuildable, locked, labels.
    const std::shared_ptr<platform::MeshBatch>& gridLayer() const { return gridQB_; }
    const std::shared_ptr<platform::MeshBatch>& aStarLayer() const { return aStarQB_; }
    const std::shared_ptr<platform::MeshBatch>& walkableLayer() const { return walkableQB_; }
    const std::shared_ptr<platform::MeshBatch>& unbuildableLayer() const { return unbuildableQB_; }
    const std::shared_ptr<platform::MeshBatch>& lockedLayer() const { return lockedQB_; }
    const std::shared_ptr<platform::Sprite>& textHolder() const { return textHolder_; }
    // The buttons in bar order: "Grid", "AStar", "walkable", "unbuildable", "bg", "npc", "showLocked".
    const std::vector<std::shared_ptr<platform::Button>>& buttons() const { return buttons_; }
    const std::vector<std::weak_ptr<BlockView>>& dummyNpcViews() const { return dummyNpcViews_; }

private:
    void addLayers();
    void addButtons();
    void addButton(const std::string& label, std::function<void()> press);
    void listenToMapTouches();

    void toggleGrid();
    void flipLayer(platform::MeshBatch& layer, void (MapDebugContainer::*draw)());
    void toggleDummyNpcs();

    void showNodes();
    void showWalkableNodes();
    void showUnbuildableNodes();
    void clearLabels();
    void addDummyNpcs();
    void removeDummyNpcs();
    void onMapTouch(platform::TouchEvent& event);
    void mark(platform::MeshBatch& layer, const platform::Quad& quad, int gridX, int gridY) const;

    // Takes the layers, the listener and the villagers off the map; once.
    void takeAwayFromMap();

    std::weak_ptr<MapView> mapView_;
    std::shared_ptr<platform::MeshBatch> gridQB_;
    std::shared_ptr<platform::MeshBatch> aStarQB_;
    std::shared_ptr<platform::MeshBatch> walkableQB_;
    std::shared_ptr<platform::MeshBatch> unbuildableQB_;
    std::shared_ptr<platform::MeshBatch> lockedQB_;
    std::shared_ptr<platform::Sprite> textHolder_;
    std::vector<const AStarNode*> allAStarNodes_;
    std::vector<std::shared_ptr<platform::Button>> buttons_;
    // Empty while no dummy villagers are out.
    std::vector<std::weak_ptr<BlockView>> dummyNpcViews_;
    // Villager "8_1"'s view, found when the overlay was made.
    std::weak_ptr<BlockView> orvo_;
    std::weak_ptr<platform::DisplayObject> touchTarget_;
    platform::ListenerId touchListener_ = 0;
    LifetimeToken lifetime_;
};

}  // namespace orvo
