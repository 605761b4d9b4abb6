#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/DataQty.h"
#include "map/GridPoint.h"
#include "map/GridRect.h"
#include "map/IResizable.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/ui/ContainerBase.h"

namespace orvo {

class AStarNode;
class Block;
class BlockView;
class BlockViewContainerStack;
class BuildProgressPanel;
class GarageLog;
class GarageView;
class IHasBlock;
class IMapPresetAdmin;
class IMapViewHelper;
class MapArrivals;
class LongPress;
class MapBG;
class MapData;
class MapFinder;
class MapGrid;
class MapViewHelper;
class MoveMode;
class MovingPanel;
class OtherMapViewHelper;
class Panel;
class PetView;
class Player;
class Salesman;
class ShopGuestManager;
class TouchManager;
class TrainView;

// The farm scene: the one display object on which a farm is drawn, built and changed. It owns the
// grid model, the ground, the tile layer, the depth layers, the panel layer, the view finder, the
// shop-guest queue, the tap helpers and the touch tracking. Views enter and leave the map only
// through it (makeAndAdd, addBlockView, removeBlockView), so the grid's occupancy and walkability,
// the layers and the game clock stay in step with what is shown.
//
// Display tree, back to front: the content holder (ground, tile layer, depth layers; it receives
// every touch of the map), the panel layer, then whatever is added on top (floating texts, flying
// gains, effects). All positions are scene coordinates; the camera container moves and scales
// the scene as a whole.
//
// Made once with the developer flag, started once with the farm's geometry; for every farm shown
// the caller runs clear() and show(player). The scene is never torn down in the game.
class MapView : public platform::Sprite, public IResizable {
public:
    // Sent bubbling at the end of every map touch outside move mode.
    static constexpr const char* TOUCH_ENDED = "MapViewTouchEnded";
    // The road prefix of the ground.
    static constexpr const char* ROAD_TEXTURE = "land";
    // The default fence line: fence 7 at column -1 on every odd row from 1 to 31 but 5 and 7, where
    // the road into the pasture crosses it.
    static constexpr int DEFAULT_FENCE_ID = 7;
    static constexpr int DEFAULT_FENCE_X = -1;
    // The row of the shop guests' start cell, made walkable again after a farm is built.
    static constexpr int WALKABLE_ROW_Y = -1;
    static constexpr int WALKABLE_ROW_FIRST_X = -10;
    static constexpr int WALKABLE_ROW_LAST_X = 4;
    // A pet's outing, as its detail bar starts it.
    static constexpr int PET_OUTING_DURATION = 5;

    explicit MapView(bool verbose = false);
    ~MapView() override;
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    // The farm scene of the game frame; null without a frame or while it shows no scene.
    static MapView* ofGameFrame();

    // ---- Building a farm ----

    // Builds the scene once for the geometry: grid, ground with its roads, layers, helpers, touch.
    void start(const MapData& mapData);
    // Builds the player's farm on the cleared scene: the tile views of the farm shown before go,
    // then the default fences, the presets and, for a player with a database id, the placed
    // objects, the sites, the re-attached records and the walkers; then the walkable row, the shop
    // guests and the train. The player must stay alive while it is shown (until clear()).
    void show(Player* player);
    // Takes every view of the depth layers off through removeBlockView, closes the drag overlays
    // and forgets the player, also in the shop-guest queue: after it nothing of the scene reaches
    // the farm it showed, so that farm's player may go. The tile layer, the panels and the helpers
    // stay; the argument has no effect.
    void clear(bool dispose = true);
    // Stops the map before another farm is loaded: the map takes no touches and its panels and drag
    // overlays close until the next show.
    void pause();
    // Shows every map preset whose record of the shown player is missing or available.
    void addMapPresets();
    // Binds the shown player's records to the ticked views (and every ginseng field) by their keys.
    void resetLogs();
    // Binds the shown player's record of the view's kind to the view by its key (none: unbound).
    void resetLog(BlockView& blockView);

    // ---- Placement ----

    // Makes the view of the definition or placing record and places it; none when the factory
    // makes none (nothing is placed then).
    std::shared_ptr<BlockView> makeAndAdd(const std::shared_ptr<Block>& block, int gridX, int gridY,
                                          bool useMarkGrid = true, bool useTick = true);
    std::shared_ptr<BlockView> makeAndAdd(const std::shared_ptr<IHasBlock>& hasBlock, int gridX, int gridY,
                                          bool useMarkGrid = true, bool useTick = true);
    // Places the view at the cell: a tile into the tile layer, anything else into its depth layer
    // with its footprint made unwalkable (walkers excepted); with isOccupying the footprint's cells
    // name the view as their occupant. A tickable view joins the game clock (ticked at once with
    // useTick). A view already placed is first released from the cells it marked. Null is ignored.
    void addBlockView(const std::shared_ptr<BlockView>& blockView, int gridX, int gridY, bool isOccupying = true,
                      bool useTick = false);
    // Takes the view off the map: off the game clock, its marks undone (releaseFootprint), a locked
    // area's cells buildable again, its panels closed; then removed() and disposal.
    void removeBlockView(const std::shared_ptr<BlockView>& blockView);
    // Undoes exactly what placing marked: the cells that still name the view lose it, and the
    // footprint it made unwalkable is walkable again except where another placed object or the
    // fence line blocks it. Lifting a view into move mode does the same.
    void releaseFootprint(BlockView& blockView);
    // Every view of the depth layers gets the value; the holder, the stack, its layers and the
    // panel layer stay touchable.
    void setChildrenTouchable(bool value);
    // The record's cell and facing, when it has a grid position (a map record, a site, a preset);
    // a saved record changed in place is journalled at once by re-adding it to its logger.
    void updateHasBlockGridPosition(const std::shared_ptr<IHasBlock>& hasBlock, int gridX, int gridY, int dirX);

    // ---- Culling and scale ----

    // Marks every non-walking view off the screen as culled (not drawn, not hit) and every one on
    // it as not; walkers and tiles are never culled, and a view hidden by its owner stays hidden.
    void hideOutsideBlockViews();
    // The same as resizeAndStickAllPanels.
    void resize() override;
    // resize(), then the culling pass; the camera calls it at every zoom step.
    void resizeAll();

    // ---- Panel layer ----

    // Hides the other panels, then adds the panel and sticks every panel to its view.
    void addPanel(const std::shared_ptr<Panel>& panel);
    // Removes and disposes every panel but the build-progress panels and the moving panel.
    void hidePanels();
    // Every panel at scale (1 / scene scale) x ratio, every view panel at its view's point, and the
    // moving panel re-stuck.
    void resizeAndStickAllPanels();
    void showBuildProgressPanel(const std::shared_ptr<BlockView>& blockView);
    void showSkipBuildPanel(const std::shared_ptr<BlockView>& blockView,
                            const std::shared_ptr<BuildProgressPanel>& progressPanel);

    // ---- Feedback at a map point ----

    // A floating text at the point, on top of the scene (outside the panel layer, so that neither
    // hidePanels nor a zoom touches it), sized for the screen as it is now.
    void showAlert(const std::string& msg, double px, double py);
    void showItemIn(const IDataQtyPtr& dataQty, double px, double py);
    void showItemsOut(const DataQtyList& dataQtys, double px, double py, bool useSeperate = false);

    // ---- Touch, selection and move mode ----
    // One finger on the scene: a tap on a view hands it to the tap actions in charge, a tap on the
    // ground closes the panels, a long press (1 s, 0.5 s in a developer run) on an object of the own
    // farm lifts it into move mode, and a moved finger leaves the touch to the camera's pan. In
    // move mode a touch that begins on the moving view drags it cell by cell (see MoveMode).

    // The view a touch on the display object means: its block-view ancestor where an opaque pixel
    // of it is touched (the moving view, a field's crops and a shop guest's order bubble always
    // count), otherwise the occupant of the ground cell under the finger, or none.
    std::shared_ptr<BlockView> getTouchedBlockView(platform::DisplayObject* touchedDispObj);
    // Move mode for the view under a new moving panel with the caller's ok and cancel; the view is
    // dragged by the touch under way.
    void addMovingPanel(const std::shared_ptr<BlockView>& blockView,
                        std::function<void(const platform::Point&)> okFunc, std::function<void()> cancelFunc);
    // Lifts the view (the touched one when none is given) into move mode: ok saves its new cell and
    // facing, cancel puts it back, remove takes it off for good. Nothing without a view.
    void startMoving(const std::shared_ptr<BlockView>& blockView = nullptr);
    // Moves the dragged view to the cell under the finger.
    void dragBlockView();
    // Every view opaque, then the occupants of the view's footprint at alpha 0.5 (1 when dim is
    // false).
    void showOccupiedViewsUnder(const BlockView& blockView, bool dim = true);
    void showAllChildrenAlphaTrue();
    // The views placed by map records: opaque and touchable, or at alpha 0.5 and untouchable.
    void setMapLogViewTouchable(bool touchable = true);
    // The screen's centre in scene coordinates.
    platform::Point getGlobalCenterToViewHolder() const;
    // The tap actions in charge: the own farm's while the shown player is the signed-in one.
    IMapViewHelper& mapViewHelper();
    // The shown farm is the signed-in player's (or no player is signed in).
    bool showsOwnFarm() const;
    // Where a preset moved or removed in move mode goes in a developer run with the administrator
    // switch on; the developer tools connect it. Held weakly.
    void setPresetAdmin(std::weak_ptr<IMapPresetAdmin> presetAdmin);
    std::shared_ptr<BlockView> movingBlockView() const;
    std::shared_ptr<BlockView> draggedBlockView() const;

    bool useMovingBlockView = false;
    bool useSelectBlockView = false;
    bool useEmptyTouch = false;
    // A tap on a locked area may open its purchase; the tutorial turns it off.
    bool useSelectedLockedArea = true;
    const std::shared_ptr<MovingPanel>& movingPanel() const { return movingPanel_; }
    void setMovingPanel(std::shared_ptr<MovingPanel> panel) { movingPanel_ = std::move(panel); }

    // ---- Walkers coming and going ----
    // The walks, trucks, pets, villagers, the train and the salesman; MapArrivals does the work.
    // The scene also hears "TruckEventTypeFinish" (a garage record as data: its truck drives home)
    // and "TraniViewLeave" (the train shrinks away over 4 s and hides).

    // Walks a walker from its cell to the cell at the time scale, then compFunc; without a route
    // (its own cell, or none) compFunc runs at once. A view that cannot walk, or is off the map,
    // is left alone and compFunc is not called.
    void moveBlockViewTo(const std::shared_ptr<BlockView>& blockView, double timeScale, int toGridX, int toGridY,
                         std::function<void()> compFunc);
    // Along y first, then along x, the corner once; only the leg that exists when the other has no
    // route; none when neither has.
    std::vector<AStarNode*> findEnterNodes(int fromGridX, int fromGridY, int toGridX, int toGridY);
    // Every garage's truck: beside its garage while no delivery runs, hidden down the road while
    // one does.
    void addTruckView();
    // The train grows from 0.2 to its size in 4 s; then the scene is touchable and compFunc runs
    // (at once without a train).
    void enterTrainView(std::function<void()> compFunc = {});
    // The train shrinks away over 4 s and hides; nothing while it leaves or is away.
    void leaveTrainView();
    // The truck drives down the main road from its garage's row and hides at its end.
    void startTruck(const std::shared_ptr<GarageView>& garageView, const std::shared_ptr<GarageLog>& garageLog);
    // The truck shows and drives up the main road to its garage's row.
    void finishTruck(const std::shared_ptr<GarageLog>& garageLog);
    // The pet's outing to (10, 10) and back, its record started now for the duration and journalled.
    // Nothing for a pet already out.
    void startPet(const std::shared_ptr<PetView>& petView, int duration = PET_OUTING_DURATION);
    // The pet home from its outing earns the signed-in player 10 coins and 10 experience and rests
    // for 600 s; reward and record are journalled together. Once per outing: nothing for a pet that
    // is still out, already rewarded, resting or only fed.
    void finishPet(const std::shared_ptr<PetView>& petView);
    // On the own farm: the salesman appears (saved as on the farm) or walks in when his time came.
    void checkSalesman(int ct);
    // He walks down the road, untouchable, and goes off the map.
    void leaveSalesman();
    void addSalesman(const std::shared_ptr<Salesman>& salesman);
    void enterSalesman(const std::shared_ptr<Salesman>& salesman);
    std::shared_ptr<TrainView> trainView() const { return trainView_.lock(); }
    const std::shared_ptr<Salesman>& salesman() const { return salesman_; }

    // ---- Parts ----

    Player* player() const { return player_; }
    void setPlayer(Player* player) { player_ = player; }
    const MapData& mapData() const { return *mapData_; }
    MapGrid& mapGrid() { return *mapGrid_; }
    MapBG& mapBG() { return *mapBG_; }
    MapFinder& finder() { return *finder_; }
    BlockViewContainerStack& viewStack() { return *viewStack_; }
    const std::shared_ptr<BlockViewContainerStack>& viewStackPtr() const { return viewStack_; }
    platform::Sprite& tileContainer() { return *tileContainer_; }
    platform::Sprite& contentHolder() { return *contentHolder_; }
    ContainerBase& panelContainer() { return *panelContainer_; }
    TouchManager* touchManager() { return touchManager_.get(); }
    ShopGuestManager& shopGuestManager() { return *shopGuestManager_; }
    bool verbose() const { return verbose_; }
    void setVerbose(bool verbose) { verbose_ = verbose; }
    bool started() const { return mapData_ != nullptr; }
    int minGridX() const;
    int maxGridX() const;
    int minGridY() const;
    int maxGridY() const;

private:
    void buildLayers(const MapData& mapData);
    void drawRoads(const MapData& mapData);
    void startTouch();
    void listenToOwnEvents();

    void removeTileViews();
    void addDefaultFences();
    void addMapLogs();
    void addBuildLogs();
    void addPets();
    void addNpcs();
    void addTrainView();
    void applyWalkableMapNodes();
    void setWalkableRow(const GridRect& within);

    // Makes the area walkable again and re-applies every block that still reaches into it.
    void unblockArea(const GridRect& area);
    void closePanelsOf(const BlockView& blockView);
    void onBlockViewMove(platform::Event& event);
    bool isOnMap(const BlockView& blockView) const;
    double screenRatio() const;
    void diagnose(const std::string& message) const;

    void onTouchBegan(platform::TouchEvent& event);
    void onTouchMoved(platform::TouchEvent& event);
    void onTouchEnded(platform::TouchEvent& event);
    void onEmptyTouch(platform::Event& event);
    void onLongPress();
    // A tap that meant no view: the HUD's detail bar goes and, with useEmptyTouch, the panels.
    void onEmptyTap();
    // False, with a line in the log, for a view anchored far off the farm or larger than its grid.
    bool fitsTheScene(const BlockView& blockView, int gridX, int gridY) const;
    // A tap on the object whose sowing or obstacle panel is open leaves everything as it is.
    bool keepsPanelOnRetap(const BlockView& blockView) const;
    // Drag overlays lie over the farm they were opened on and act on it: they go with it.
    void closeDragOverlays();
    // Whether holding the finger on the view lifts it: a placed object of the own farm while
    // useMovingBlockView is on, or a preset for the administrator in a developer run.
    bool liftsOnLongPress(const BlockView& blockView) const;
    // The occupant of the ground cell under the finger, each coordinate cut toward zero.
    std::shared_ptr<BlockView> occupantUnderTouch() const;

    bool verbose_;
    Player* player_ = nullptr;
    std::unique_ptr<MapData> mapData_;
    std::unique_ptr<MapGrid> mapGrid_;
    std::shared_ptr<platform::Sprite> contentHolder_;
    std::shared_ptr<MapBG> mapBG_;
    std::shared_ptr<platform::Sprite> tileContainer_;
    std::shared_ptr<BlockViewContainerStack> viewStack_;
    std::shared_ptr<ContainerBase> panelContainer_;
    std::unique_ptr<MapFinder> finder_;
    std::unique_ptr<ShopGuestManager> shopGuestManager_;
    std::unique_ptr<MapViewHelper> mapViewHelper_;
    std::unique_ptr<OtherMapViewHelper> otherMapViewHelper_;
    std::unique_ptr<TouchManager> touchManager_;
    std::shared_ptr<MovingPanel> movingPanel_;
    // The view the current touch began on; none once it became a pan.
    std::weak_ptr<BlockView> touchBeganBlockView_;
    std::unique_ptr<LongPress> tapTimer_;
    std::unique_ptr<MoveMode> moveMode_;

    // The footprints placed views made unwalkable, by view (never dereferenced: identity only).
    std::unordered_map<const BlockView*, GridRect> blockedAreas_;
    // Path nodes the scene itself blocked beside the fence line.
    std::vector<GridPoint> sceneBlockedNodes_;
    bool walkableRowApplied_ = false;

    // ---- Walkers coming and going ----
    void startWalkers();
    void onTruckFinish(platform::Event& event);

    std::unique_ptr<MapArrivals> arrivals_;
    std::weak_ptr<TrainView> trainView_;
    std::shared_ptr<Salesman> salesman_;
};

}  // namespace orvo
