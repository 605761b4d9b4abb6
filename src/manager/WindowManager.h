#pragma once
#include <functional>
#include <memory>
#include <string>
#include "data/IDataQty.h"
#include "manager/ScreenOpening.h"
#include "manager/WindowStack.h"
#include "platform/display/DisplayObject.h"

namespace orvo {

class AdverLog;
class AdverLogSymbol;
class AdverLogWindow;
class AnimalView;
class AttendanceLog;
class BlockSale;
class BlockView;
class Coop;
class CoopView;
class CreateAdverWindow;
class FactoryView;
class GarageView;
class GinsengFieldView;
class IHasWords;
class IMapCamera;
class InvenWindow;
class Npc;
class NpcLog;
class NpcSelectWindow;
class PetHouseView;
class PetView;
class Seller;
class StationView;

// The game's window manager: the window stack with an opener for each screen and shared dialog.
// An opener makes the window with the design size and the choices its row of the screen table
// gives, moves the map camera for the screens of map objects and opens the window on the stack.
class WindowManager : public WindowStack {
public:
    // The map view a screen belongs to; the camera moves to its position on the map.
    using ViewPtr = std::shared_ptr<platform::DisplayObject>;
    template <typename W>
    using MakeScreen = std::function<std::shared_ptr<W>(int pw, int ph)>;
    using ApplyCosts = std::function<void(const DataQtyList& costs)>;

    // The game's one manager; the service locator hands it out.
    static WindowManager& current();

    // Opens a screen the way its row of the opening table says: make is given the design size
    // (-1 x -1 for the whole screen) and returns the window with the screen's subject; view is
    // the map object the camera visits (null: no camera move). Returns the window, or null when
    // the row's rules kept it from opening (one at a time, developer only, no window made).
    // Typed openers of the screens are one line over this. W is the screen's class: a row that opens
    // one at a time looks for a window of that class on the window layer.
    template <typename W = Window>
    std::shared_ptr<W> openScreen(Screen screen, const MakeScreen<W>& make, const ViewPtr& view = nullptr,
                                  AfterClose afterCloseFunc = {}) {
        return openScreen<W>(ScreenOpening::of(screen), make, view, std::move(afterCloseFunc));
    }
    // The same with a row the caller has adjusted (the dialogue window's backdrop).
    template <typename W = Window>
    std::shared_ptr<W> openScreen(const ScreenOpening& opening, const MakeScreen<W>& make,
                                  const ViewPtr& view = nullptr, AfterClose afterCloseFunc = {}) {
        if (opening.oneAtATime && hasWindowOfClass<W>()) return nullptr;
        auto makeWindow = [&make](int pw, int ph) -> WindowPtr { return make ? make(pw, ph) : nullptr; };
        return std::dynamic_pointer_cast<W>(openScreenWindow(opening, makeWindow, view, std::move(afterCloseFunc)));
    }

    // The dialogue window slides up from below; afterCloseFunc runs after it has gone.
    void openWordWindow(std::shared_ptr<IHasWords> hasWords, AfterClose afterCloseFunc = {}, bool useBlack = true);
    // The attendance window, 1120 x 560 over the backdrop, for the player's due record;
    // afterCloseFunc runs once it has closed.
    void openAttendanceWindow(std::shared_ptr<AttendanceLog> avaAttendaneLog, AfterClose afterCloseFunc = {});
    // The build shop, the full width of the screen and 686 high at its bottom, on the entry's tab
    // (the quest hints go to an entry) or, without one, on its first tab.
    void openBlockSaleWindow(const std::shared_ptr<BlockSale>& blockSale);
    // The settings window, 800 x 680, zooming in over the backdrop; a tap on the backdrop closes it
    // unless closeByBackdrop is false (the developer shortcut's opening).
    void openSettingWindow(bool closeByBackdrop = true);
    // The developer save-and-load window, 1120 x 640, opens only in a developer run; false otherwise.
    bool openAdminWindow();
    // The map-preset editor over the whole screen in that mode ("preset" or "tile"), developer runs
    // only; afterCloseFunc runs once it has closed. False when it did not open.
    bool openPresetWindow(const std::string& mode, AfterClose afterCloseFunc = {});
    // The screens of map objects and of the farm's houses, each by its row of the opening table. The
    // view is the screen's subject and, for the co-op, garage and inventory screens, where the
    // camera goes.
    void openNpcWindow(const std::shared_ptr<NpcLog>& npcLog);
    // The villager's lucky wheel, over its order window.
    void openNpcWheelWindow(const std::shared_ptr<NpcLog>& npcLog);
    void openNpcListWindow();
    // The co-op helper picker for the building; selectFunc receives each tapped villager. The caller
    // closes the picker it gets back.
    std::shared_ptr<NpcSelectWindow> openNpcSelectWindow(const std::shared_ptr<Coop>& coop,
                             const std::function<void(const std::shared_ptr<Npc>&)>& selectFunc);
    void openStationWindow(const std::shared_ptr<StationView>& stationView);
    void openStationProgressWindow(const std::shared_ptr<StationView>& stationView);
    void openFactoryWindow(const std::shared_ptr<FactoryView>& factoryView);
    void openCoopWindow(const std::shared_ptr<CoopView>& coopView);
    void openCoopProgressWindow(const std::shared_ptr<CoopView>& coopView);
    void openCoopRewardWindow(const std::shared_ptr<CoopView>& coopView);
    void openGarageWindow(const std::shared_ptr<GarageView>& garageView);
    void openGarageCarWindow(const std::shared_ptr<GarageView>& garageView);
    void openGarageProgressWindow(const std::shared_ptr<GarageView>& garageView);
    // The view is not used: the achievements are the signed-in player's.
    void openGameGoalWindow(const std::shared_ptr<BlockView>& blockView = nullptr);
    void openSellingWindow();
    // The shop counter over the whole screen, the map camera on the shop while it is open.
    void openShopWindow(const std::shared_ptr<BlockView>& shopView);
    // The invitation of Facebook friends, as wide as the screen, over the friends screen.
    void openInviteWindow();
    void openAdverWindow();
    // The guild creation form over the whole screen, without a transition.
    void openCreateGuildWindow();
    // The player's guild home at the game's full size, closed also by the backdrop; it loads the
    // player's guild from the guild store, or tells the player there is none to show.
    void openGuildHomeWindow();
    // The advert form for the advert posted in this run (null when none was), over the billboard.
    std::shared_ptr<CreateAdverWindow> openCreateAdverWindow(const std::shared_ptr<AdverLog>& adverLog);
    // The stall of the player whose billboard card was tapped, for buying.
    std::shared_ptr<AdverLogWindow> openAdverLogWindow(const std::shared_ptr<AdverLogSymbol>& symbol);
    // The silo beside the silo building: nothing while an inventory window is open (and the camera
    // stays); without a view, the silo building of the farm. The camera brings the building to a
    // quarter of the screen's width once the window is opening.
    void openInvenWindow(std::shared_ptr<BlockView> blockView = nullptr, AfterClose afterCloseFunc = {});
    // One seller of the slot market over the whole screen; no screen of the game opens it yet.
    void openMarketSellerWindow(const std::shared_ptr<Seller>& seller);
    // The silo in selling mode for the stall, over a dimmed backdrop, also over another inventory;
    // the stall listens on the window it returns for the selector's events.
    std::shared_ptr<InvenWindow> openInvenSelectWindow();
    void openGachaWindow();
    // The ripe ginseng of a field, over the whole screen.
    void openGinsengWindow(const std::shared_ptr<GinsengFieldView>& ginsengFieldView);
    // The adoption question for the pet that has walked up to its house.
    void openPetSelectWindow(const std::shared_ptr<PetHouseView>& petHouseView, const std::shared_ptr<PetView>& petView);
    // An animal's name, from its panel's "보기", over the backdrop.
    void openAnimalWindow(const std::shared_ptr<AnimalView>& animalView);
    // The monuments that can stand on a rented plot, over the backdrop.
    void openMonumentWindow(const std::shared_ptr<BlockView>& rentView);
    // The travelling salesman's offer, over the farm without a backdrop.
    void openSalesmanWindow();

    // The developer save-and-load window opens only in a developer run; false otherwise.
    bool openAdminWindow(const std::function<WindowPtr(int pw, int ph)>& makeAdminWindow);

    // The shared dialogs, each 640 x 360 over a dimmed backdrop, opened at once over whatever is open.
    void openAlert(const std::string& text, AfterClose afterCloseFunc = {});
    void openConfirmWindow(const std::string& msg, AfterClose yesFunc, AfterClose noFunc = {});
    // applyFunc receives the costs to be paid once the dialog has gone.
    void openCostWindow(const std::string& title, const std::string& desc, const DataQtyList& costs,
                        ApplyCosts applyFunc);
    // upgradeFunc receives the costs to be paid on the press, before the dialog closes.
    void openUpgradeWindow(const DataQtyList& costs, ApplyCosts upgradeFunc);
    // The whole-screen reward screen of gains the caller has already granted.
    void openGainWindow(const std::string& title, const std::string& content, const DataQtyList& gains,
                        AfterClose afterCloseFunc = {});

private:
    // Opens W(pw, ph, subject...) by the screen's row; the camera goes to view.
    template <typename W, typename... Subject>
    void openSized(Screen screen, const ViewPtr& view, const Subject&... subject) {
        openScreen<W>(screen, [&](int pw, int ph) { return std::make_shared<W>(pw, ph, subject...); }, view);
    }
    // The silo's view on the farm scene; none when there is no scene or no silo.
    std::shared_ptr<BlockView> siloView() const;
    WindowPtr openScreenWindow(const ScreenOpening& opening, const std::function<WindowPtr(int, int)>& make,
                               const ViewPtr& view, AfterClose afterCloseFunc);
    void openAsScreen(const ScreenOpening& opening, const WindowPtr& window, AfterClose afterCloseFunc);
    void moveCameraFor(const ScreenOpening& opening, const WindowPtr& window, const ViewPtr& view,
                       AfterClose afterCloseFunc);
    IMapCamera* camera() const;
    static void zoomOutTo(const std::weak_ptr<platform::DisplayObject>& view);
};

}  // namespace orvo
