#pragma once
#include <memory>
#include <optional>
#include "bridge/BridgeCallback.h"
#include "map/GridPoint.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"

namespace orvo {

class BlockSale;
class BlockSaleOption;
class BlockView;
class BuildLog;
class IGnbContainer;
class IMapCamera;
class MapPreset;
class Me;
class Player;

// What the toolkit reads of the game's frame: the root, the window layer, the logical screen and
// the shared animation scheduler. The game manager provides it; tests provide a small one.
class IGameFrame {
public:
    virtual ~IGameFrame() = default;

    // The root display object; game-wide events are dispatched on it.
    virtual platform::DisplayObjectContainer& main() = 0;
    // The layer above the HUD that only the window manager fills.
    virtual platform::DisplayObjectContainer& windowContainer() = 0;
    // The logical screen: always 1280 wide, as high as the viewport's aspect gives.
    virtual unsigned gameWidth() const = 0;
    virtual unsigned gameHeight() const = 0;
    virtual platform::Scheduler& juggler() = 0;
    // Started with --developer: the developer tools may open.
    virtual bool isDeveloperRun() const = 0;
    // The viewport's width in pixels divided by 1280: the scale of the HUD and window layers.
    virtual double ratio() const = 0;

    // The parts of the game that come and go: each is null while it does not exist (before start-up
    // has made it, or in a test that does without it), and its users then skip what needs it.
    // The HUD above the map.
    virtual IGnbContainer* gnbContainer() = 0;
    // The camera container over the farm scene.
    virtual IMapCamera* mapViewContainer() = 0;
    // The farm scene; map effects are added on top of it in its coordinates.
    virtual platform::DisplayObjectContainer* mapView() = 0;
    // The signed-in player.
    virtual Me* me() = 0;
    // The player whose farm the map shows: the signed-in player at home, another player's record
    // while visiting. The map draws that player's upgrades and compares it with me() to choose what
    // a tap does. Frames that never visit leave it at me().
    virtual Player* player();

    // Buys a build-shop entry onto the cell of a view standing there (a rented plot): the option's
    // costs fly out of the view, the player pays them only when holding all of them, the view goes
    // and the block takes its cell, as a construction when the entry has a build time; then a save.
    // The game manager does it; a frame without one logs that nothing was built.
    virtual void buyBlockView(const std::shared_ptr<BlockView>& blockView, const std::shared_ptr<BlockSale>& blockSale,
                              const std::shared_ptr<BlockSaleOption>& blockSaleOption);

    // Starts the map's placement of a build-shop entry priced by currentOption, at toGridPoint or,
    // without one, at the cell under the screen's centre; gives the placed view, null when nothing
    // could be placed. The game manager does it; a frame without one logs that nothing is placed.
    virtual std::shared_ptr<BlockView> build(const std::shared_ptr<BlockSale>& blockSale,
                                             const std::shared_ptr<BlockSaleOption>& currentOption,
                                             std::optional<GridPoint> toGridPoint = {});

    // What the settings window and the developer save-and-load tool ask of the game. The game
    // manager implements these with its own steps; the defaults do what a frame without them can.
    // Rewrites the player's image in the local store from the whole saved game and flushes it
    // (after an edit the player must not lose). By default: the player's whole-image save and the
    // flush of the store the player journals into.
    virtual void saveLocal();
    // The save a screen asks for once it has changed records in place: the game manager's save,
    // which writes only after start-up and while saving is on (never during a tutorial, never
    // after a developer load). By default saveLocal while the player journals (a tutorial turns the
    // journal off with the saves).
    virtual void saveGame();
    // Asks the application to end after this frame, the way every quit ends it (the exit save
    // included, unless saving was stopped). By default the runtime's quit.
    virtual void quit();
    // A developer load has replaced the stored game: nothing of the game still running may be
    // written any more, locally or remotely, until the next start. The game manager switches off
    // its own saves; the local store refuses the rest by itself (stopSavingGame), so by default
    // there is nothing more to stop.
    virtual void stopSaving() {}
    // Facebook sign-in (the game manager also stores the player's social key) and sign-out. Each
    // answers through one of its functions, or through neither when the player cancels or no
    // Facebook bridge is installed. By default only the native bridge's own steps.
    virtual void login(BridgeCallback successFunc, BridgeCallback errorFunc);
    virtual void logout(BridgeCallback successFunc, BridgeCallback errorFunc);
    // Shows the player's own farm anew (the friends screen's way home), rebuilding it also when it is
    // the farm on screen. The game manager does it; a frame without one logs that nothing changed.
    virtual void goHome();
    // The game manager's part in finishing a construction: the construction panel's open button
    // hands it the site's record and view, and the game manager puts the finished block in their
    // place, grants the experience and saves. Frames without a game manager (demos, tests that do
    // without) only log that nothing finishes the construction.
    virtual void openBuildBlockView(const std::shared_ptr<BuildLog>& buildLog,
                                    const std::shared_ptr<BlockView>& blockView);
    // A fixed map object the player cleared away (an obstacle): its preset record gets
    // availability 0 and is journalled, so the farm is built without it from now on. By default the
    // signed-in player's own step; the game manager may add its own.
    virtual void removeMapPreset(const std::shared_ptr<MapPreset>& preset);
};

}  // namespace orvo
