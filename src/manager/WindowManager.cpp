/*
 * Builds the game's windows and opens them, moving the map camera to the object a window belongs
 * to. openScreenWindow checks whether a screen may open, builds and prepares its window and passes
 * it to moveCameraFor, which decides when openAsScreen hands it to openWindow: at once, or after
 * the camera's move. The ScreenOpening given for a screen sets its size, backdrop, camera pattern
 * and the way its closing function is attached. Some methods call openWindow themselves and so go
 * without those checks and camera moves.
 */
#include "manager/WindowManager.h"
#include "app/SuperManager.h"
#include "data/block/House.h"
#include "data/meta/BlockSale.h"
#include "manager/UIManager.h"
#include "map/MapView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IMapCamera.h"
#include "ui/attendance/AttendanceWindow.h"
#include "ui/adver/AdverLogWindow.h"
#include "ui/adver/AdverWindow.h"
#include "ui/adver/CreateAdverWindow.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/celebration/WordWindow.h"
#include "ui/coop/CoopProgressWindow.h"
#include "ui/coop/CoopRewardWindow.h"
#include "ui/coop/CoopWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/dialog/CostWindow.h"
#include "ui/dialog/GainWindow.h"
#include "ui/dialog/UpgradeWindow.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/gacha/GachaWindow.h"
#include "ui/gameGoal/GameGoalWindow.h"
#include "ui/invite/FacebookInviteWindow.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/GuildHomeWindow.h"
#include "ui/garage/GarageCarWindow.h"
#include "ui/garage/GarageProgressWindow.h"
#include "ui/garage/GarageWindow.h"
#include "ui/market/MarketSellerWindow.h"
#include "ui/npc/NpcListWindow.h"
#include "ui/npc/NpcSelectWindow.h"
#include "ui/npc/NpcWheelWindow.h"
#include "ui/npc/NpcWindow.h"
#include "ui/pet/PetSelectWindow.h"
#include "ui/selling/MySellingWindow.h"
#include "ui/shop/ShopWindow.h"
#include "ui/station/StationProgressWindow.h"
#include "ui/station/StationWindow.h"
#include "ui/window/AdminWindow.h"
#include "ui/window/PresetWindow.h"
#include "ui/window/AnimalWindow.h"
#include "ui/window/GinsengWindow.h"
#include "ui/window/InvenWindow.h"
#include "ui/window/MonumentWindow.h"
#include "ui/window/SalesmanWindow.h"
#include "ui/window/SettingWindow.h"

namespace orvo {

namespace {
constexpr const char* kRemovedFromStage = "removedFromStage";

// Where each camera pattern brings the map object: screen fractions across and down, scale
// factor over the base scale, and the duration factor of the move.
struct CameraAim {
    // With 0.25 and 0.6, a screen 1000 wide and 600 high shows the object at x 250, y 360. A scale
    // ratio of 1.5 shows it half as large again as at base scale.
    double globalXRatio, globalYRatio, toScaleRatio, maxDuration;
};
// An aim is picked by the camera pattern, not by the screen: this one serves
// OpenAfterMoveBackOnRemoval, kGarageAim MoveWithOpeningBackOnClose, kShopAim its shop variant and
// kInvenAim MoveAfterOpening. Changing one therefore changes it for each screen with that pattern.
constexpr CameraAim kCoopAim{0.5, 0.2, 1.5, 0.25};
constexpr CameraAim kGarageAim{0.25, 0.6, 1.5, 0.25};
constexpr CameraAim kInvenAim{0.25, 0.4, 1, 0.25};
constexpr CameraAim kShopAim{0.25, 0.5, 1.5, 0.25};

// The object's position is read once, when the move starts. Without compFunc the camera gets an
// empty function and nothing waits for the move's end.
void aimAt(IMapCamera& camera, const platform::DisplayObject& view, const CameraAim& aim,
           std::function<void()> compFunc = {}) {
    camera.zoomInTo(view.x(), view.y(), aim.globalXRatio, aim.globalYRatio, aim.toScaleRatio, aim.maxDuration,
                    std::move(compFunc));
}

}  // namespace

// The instance is made on the first call and not destroyed at exit, so callbacks that hold its
// address stay valid.
WindowManager& WindowManager::current() {
    static auto* instance = new WindowManager();
    return *instance;
}

// Returns the window, or null when it was refused, could not be made or is held back; a caller
// can't tell these cases apart. The factory runs before this method returns and is not kept, which
// is why the open methods may let it capture their arguments by reference.
WindowManager::WindowPtr WindowManager::openScreenWindow(const ScreenOpening& opening,
                                                          const std::function<WindowPtr(int, int)>& make,
                                                          const ViewPtr& view, AfterClose afterCloseFunc) {
    const char* name = ScreenOpening::nameOf(opening.screen);
    IGameFrame* game = frame();
    if (!game) {
        platform::logError(std::string(name) + " was opened before the window manager was started; it is not shown");
        // A refused opening drops afterCloseFunc without calling it, here and in the two refusals
        // below.
        return nullptr;
    }
    if (opening.developerOnly && !game->isDeveloperRun()) {
        platform::logWarning(std::string(name) + " opens only in a developer run (--developer)");
        return nullptr;
    }
    const unsigned w = game->gameWidth();
    const unsigned h = game->gameHeight();
    // The lengths are resolved against the frame's size at this moment, so the window is built for
    // the screen as it is now.
    WindowPtr window = make(opening.width.resolve(w, h), opening.height.resolve(w, h));
    if (!window) {
        platform::logError(std::string(name) + " could not be made; nothing opens");
        return nullptr;
    }
    // A screen still to come moves no camera either.
    if (holdBackPending(window, afterCloseFunc)) return nullptr;
    // The switch is only ever turned on here; a false in the opening leaves the window's own
    // setting alone.
    if (opening.useBlackClose) window->setUseBlackClose(true);
    // Under this rule the function is moved into the window now. What the next line passes on is
    // then a moved-from function, which openAsScreen does not read for this rule.
    if (opening.afterClose == AfterCloseRule::SetBeforeOpening) window->setAfterCloseFunc(std::move(afterCloseFunc));
    moveCameraFor(opening, window, view, std::move(afterCloseFunc));
    // The window may not be on the screen yet: with OpenAfterMoveBackOnRemoval it opens when the
    // camera is done.
    return window;
}

// Runs while started: right after openScreenWindow's checks, or guarded by whileStarted.
void WindowManager::openAsScreen(const ScreenOpening& opening, const WindowPtr& window, AfterClose afterCloseFunc) {
    const IGameFrame& game = *frame();
    // The rule decides the one place where the closing function is attached. openWindow gets it
    // for PassedToOpenWindow and an empty function otherwise.
    const bool passed = opening.afterClose == AfterCloseRule::PassedToOpenWindow;
    openWindow(window, opening.useBlack, opening.letters,
               opening.offsetOn(game.gameWidth(), game.gameHeight()), opening.transition,
               passed ? std::move(afterCloseFunc) : AfterClose{});
    // Set once openWindow has returned, so nothing that runs during the opening finds this
    // function on the window yet.
    if (opening.afterClose == AfterCloseRule::SetAfterOpening) window->setAfterCloseFunc(std::move(afterCloseFunc));
}

// Without a camera or a map object the screen simply opens.
void WindowManager::moveCameraFor(const ScreenOpening& opening, const WindowPtr& window, const ViewPtr& view,
                                  AfterClose afterCloseFunc) {
    // The camera is asked for only when there is a map object to show, so a null view opens the
    // screen with the map left where it is.
    IMapCamera* mapCamera = view ? camera() : nullptr;
    if (!mapCamera || opening.camera == CameraPattern::None) {
        openAsScreen(opening, window, std::move(afterCloseFunc));
        return;
    }
    // The listeners below outlive this call, so they hold the view weakly: an open window must not
    // keep an object alive that the map has dropped.
    std::weak_ptr<platform::DisplayObject> weakView = view;
    switch (opening.camera) {
        // The camera moves first and the window opens at the end of the move. The way back waits
        // until the window has left the stage.
        case CameraPattern::OpenAfterMoveBackOnRemoval: {
            // The id is known only after addEventListener has returned, while the listener needs
            // it to remove itself; the shared cell carries it across.
            auto listenerId = std::make_shared<platform::ListenerId>(0);
            *listenerId = window->addEventListener(kRemovedFromStage, [weakView, listenerId](platform::Event& e) {
                // The camera goes back once per opening; a window that is put on the stage again
                // would not trigger it a second time.
                e.currentTarget()->removeEventListener(kRemovedFromStage, *listenerId);
                zoomOutTo(weakView);
            });
            // The camera runs this also when a later move replaces this one, so the window always opens
            // (unless the window manager has left the frame by then).
            aimAt(*mapCamera, *view, kCoopAim,
                  whileStarted([this, opening, window, afterCloseFunc = std::move(afterCloseFunc)] {
                      // Runs after moveCameraFor has returned, so the opening and the window are
                      // held by value. The closing function is copied, not moved, because a lambda
                      // that is not mutable sees its captures as const.
                      openAsScreen(opening, window, afterCloseFunc);
                  }));
            return;
        }
        // Camera and window start together here, and the camera turns back as soon as closing is
        // requested, without waiting for the window to leave the stage.
        case CameraPattern::MoveWithOpeningBackOnClose:
        case CameraPattern::ShopMoveWithOpeningBackOnClose: {
            // The listener is in place before the window opens, so a close requested right after
            // the opening still brings the camera back.
            auto listenerId = std::make_shared<platform::ListenerId>(0);
            *listenerId = window->addEventListener(Window::REQUEST_CLOSE, [weakView, listenerId](platform::Event& e) {
                e.currentTarget()->removeEventListener(Window::REQUEST_CLOSE, *listenerId);
                zoomOutTo(weakView);
            });
            const bool shop = opening.camera == CameraPattern::ShopMoveWithOpeningBackOnClose;
            aimAt(*mapCamera, *view, shop ? kShopAim : kGarageAim);
            openAsScreen(opening, window, std::move(afterCloseFunc));
            return;
        }
        // The window opens first and the camera moves afterwards. No listener is added, so closing
        // such a window leaves the map where this move took it.
        case CameraPattern::MoveAfterOpening:
            openAsScreen(opening, window, std::move(afterCloseFunc));
            aimAt(*mapCamera, *view, kInvenAim);
            return;
        // The early return above has handled this pattern already; the label completes the switch.
        case CameraPattern::None: break;
    }
}

// Null before the manager has a game frame, and also when the frame has no map camera.
IMapCamera* WindowManager::camera() const { return frame() ? frame()->mapViewContainer() : nullptr; }

// The view is read when the camera goes back; a view gone from the map by then needs no way back.
void WindowManager::zoomOutTo(const std::weak_ptr<platform::DisplayObject>& view) {
    // Whichever aim brought the object forward, the way back is the same: the UI manager takes it
    // to the middle, 40 % down the screen, at base scale.
    if (auto shown = view.lock()) SuperManager::uiManager().zoomOutTo(*shown);
}

// The backdrop is the caller's choice, so the screen's opening is copied and changed for this one
// call; later openings of the same screen start from its own values again.
void WindowManager::openWordWindow(std::shared_ptr<IHasWords> hasWords, AfterClose afterCloseFunc, bool useBlack) {
    ScreenOpening opening = ScreenOpening::of(Screen::Word);
    opening.useBlack = useBlack;
    openScreen<WordWindow>(
        opening, [&hasWords](int pw, int ph) { return std::make_shared<WordWindow>(pw, ph, hasWords); }, nullptr,
        std::move(afterCloseFunc));
}

void WindowManager::openAttendanceWindow(std::shared_ptr<AttendanceLog> avaAttendaneLog, AfterClose afterCloseFunc) {
    openScreen<AttendanceWindow>(
        Screen::Attendance,
        [&avaAttendaneLog](int pw, int ph) { return std::make_shared<AttendanceWindow>(pw, ph, avaAttendaneLog); },
        nullptr, std::move(afterCloseFunc));
}

void WindowManager::openBlockSaleWindow(const std::shared_ptr<BlockSale>& blockSale) {
    openSized<BlockSaleWindow>(Screen::BlockSale, nullptr, 0, blockSale);
}

// The backdrop's tap is decided per call on a copy of the opening. With false, openScreenWindow
// does not touch the window's setting.
void WindowManager::openSettingWindow(bool closeByBackdrop) {
    ScreenOpening opening = ScreenOpening::of(Screen::Setting);
    opening.useBlackClose = closeByBackdrop;
    openScreen<SettingWindow>(opening, [](int pw, int ph) { return std::make_shared<SettingWindow>(pw, ph); });
}

// The answer says whether a window was opened now. False covers a refusal as well as a window held
// back for later.
bool WindowManager::openAdminWindow() {
    return openAdminWindow([](int pw, int ph) { return std::make_shared<AdminWindow>(pw, ph); });
}

// True only when the window could be opened at once. On false because of a refusal, afterCloseFunc
// will not run, so the caller has to go on by itself.
bool WindowManager::openPresetWindow(const std::string& mode, AfterClose afterCloseFunc) {
    return openScreen<PresetWindow>(
               Screen::Preset, [&mode](int pw, int ph) { return std::make_shared<PresetWindow>(pw, ph, mode); },
               nullptr, std::move(afterCloseFunc)) != nullptr;
}

void WindowManager::openNpcWindow(const std::shared_ptr<NpcLog>& npcLog) {
    openSized<NpcWindow>(Screen::Npc, nullptr, npcLog);
}

void WindowManager::openNpcWheelWindow(const std::shared_ptr<NpcLog>& npcLog) {
    openSized<NpcWheelWindow>(Screen::NpcWheel, nullptr, npcLog);
}

void WindowManager::openNpcListWindow() { openSized<NpcListWindow>(Screen::NpcList, nullptr); }

// Null when the window did not open, so the result must be tested before use. selectFunc is handed
// to the window as it is; no closing function is set for a window closed without a choice.
std::shared_ptr<NpcSelectWindow> WindowManager::openNpcSelectWindow(
    const std::shared_ptr<Coop>& coop, const std::function<void(const std::shared_ptr<Npc>&)>& selectFunc) {
    return openScreen<NpcSelectWindow>(Screen::NpcSelect, [&](int pw, int ph) {
        return std::make_shared<NpcSelectWindow>(pw, ph, selectFunc, coop);
    });
}

// The factory ignores the resolved lengths: this window takes only its view, so the sizes in the
// screen's opening have no effect on what is built.
void WindowManager::openStationWindow(const std::shared_ptr<StationView>& stationView) {
    openScreen<StationWindow>(Screen::Station, [&](int, int) { return std::make_shared<StationWindow>(stationView); });
}

void WindowManager::openStationProgressWindow(const std::shared_ptr<StationView>& stationView) {
    openScreen<StationProgressWindow>(Screen::StationProgress,
                                      [&](int, int) { return std::make_shared<StationProgressWindow>(stationView); });
}

void WindowManager::openFactoryWindow(const std::shared_ptr<FactoryView>& factoryView) {
    openSized<FactoryWindow>(Screen::Factory, nullptr, factoryView);
}

// The view is given twice: first as the map object the camera goes to, then as the window's own
// argument.
void WindowManager::openCoopWindow(const std::shared_ptr<CoopView>& coopView) {
    openSized<CoopWindow>(Screen::Coop, coopView, coopView);
}

void WindowManager::openCoopProgressWindow(const std::shared_ptr<CoopView>& coopView) {
    openSized<CoopProgressWindow>(Screen::CoopProgress, coopView, coopView);
}

void WindowManager::openCoopRewardWindow(const std::shared_ptr<CoopView>& coopView) {
    openSized<CoopRewardWindow>(Screen::CoopReward, coopView, coopView);
}

void WindowManager::openGarageWindow(const std::shared_ptr<GarageView>& garageView) {
    openSized<GarageWindow>(Screen::Garage, garageView, garageView);
}

void WindowManager::openGarageCarWindow(const std::shared_ptr<GarageView>& garageView) {
    openSized<GarageCarWindow>(Screen::GarageCar, garageView, garageView);
}

// Null stands in the camera's place, unlike for the other two garage windows: the map stays where
// it is, and the view reaches only the window.
void WindowManager::openGarageProgressWindow(const std::shared_ptr<GarageView>& garageView) {
    openSized<GarageProgressWindow>(Screen::GarageProgress, nullptr, garageView);
}

void WindowManager::openInvenWindow(std::shared_ptr<BlockView> blockView, AfterClose afterCloseFunc) {
    // The silo stands in for a missing view, both as the window's argument and as the camera's
    // object. If there is no silo on the map either, the window is built with null and the camera
    // does not move.
    if (!blockView) blockView = siloView();
    openScreen<InvenWindow>(
        Screen::Inven, [&blockView](int pw, int ph) { return std::make_shared<InvenWindow>(pw, ph, blockView); },
        blockView, std::move(afterCloseFunc));
}

void WindowManager::openMarketSellerWindow(const std::shared_ptr<Seller>& seller) {
    openSized<MarketSellerWindow>(Screen::MarketSeller, nullptr, seller);
}

// Unlike openInvenWindow, no silo is looked up: the window is built without a view, and the camera
// has no object to go to.
std::shared_ptr<InvenWindow> WindowManager::openInvenSelectWindow() {
    auto window = openScreen<InvenWindow>(
        Screen::InvenSelect, [](int pw, int ph) { return std::make_shared<InvenWindow>(pw, ph, nullptr); });
    // The selector is shown on a window that is already open, since without a map object nothing
    // delays the opening. A refused window is null and is passed on as such.
    if (window) window->showSelector();
    return window;
}

std::shared_ptr<BlockView> WindowManager::siloView() const {
    // The cast gives null for a missing map as well as for a map view of another kind.
    auto* map = frame() ? dynamic_cast<MapView*>(frame()->mapView()) : nullptr;
    // The finder is asked only once the map has started; until then there is no silo view to
    // offer.
    if (!map || !map->started()) return nullptr;
    return map->finder().getChildByBlockKey(House::SILO);
}

void WindowManager::openGachaWindow() {
    openScreen<GachaWindow>(Screen::Gacha, [](int pw, int ph) { return std::make_shared<GachaWindow>(pw, ph); });
}

void WindowManager::openGinsengWindow(const std::shared_ptr<GinsengFieldView>& ginsengFieldView) {
    openScreen<GinsengWindow>(Screen::Ginseng, [&ginsengFieldView](int pw, int ph) {
        return std::make_shared<GinsengWindow>(pw, ph, ginsengFieldView);
    });
}

// Both views go to the window alone, and the resolved lengths are ignored. No map object is given
// for the camera.
void WindowManager::openPetSelectWindow(const std::shared_ptr<PetHouseView>& petHouseView,
                                        const std::shared_ptr<PetView>& petView) {
    openScreen<PetSelectWindow>(Screen::PetSelect, [&](int, int) {
        return std::make_shared<PetSelectWindow>(petHouseView, petView);
    });
}

// Calls openWindow directly, so there is no size to resolve, no developer check, no holding back
// and no camera move.
void WindowManager::openAnimalWindow(const std::shared_ptr<AnimalView>& animalView) {
    openWindow(std::make_shared<AnimalWindow>(animalView));
}

void WindowManager::openMonumentWindow(const std::shared_ptr<BlockView>& rentView) {
    openWindow(std::make_shared<MonumentWindow>(rentView));
}

// The window asks for the whole screen in both directions, and the false turns off the backdrop,
// the argument that openAsScreen fills from useBlack.
void WindowManager::openSalesmanWindow() {
    openWindow(std::make_shared<SalesmanWindow>(DesignLength::WHOLE_SCREEN, DesignLength::WHOLE_SCREEN), false);
}

// The view is accepted but not used, so this window opens without moving the camera to it.
void WindowManager::openGameGoalWindow(const std::shared_ptr<BlockView>& /*blockView*/) {
    openSized<GameGoalWindow>(Screen::GameGoal, nullptr);
}

void WindowManager::openSellingWindow() { openSized<MySellingWindow>(Screen::Selling, nullptr); }

// The view serves the camera only; the window itself is built without it.
void WindowManager::openShopWindow(const std::shared_ptr<BlockView>& shopView) {
    openSized<ShopWindow>(Screen::Shop, shopView);
}

void WindowManager::openInviteWindow() { openSized<FacebookInviteWindow>(Screen::Invite, nullptr); }

void WindowManager::openAdverWindow() { openSized<AdverWindow>(Screen::Adver, nullptr); }

void WindowManager::openCreateGuildWindow() { openSized<CreateGuildWindow>(Screen::CreateGuild, nullptr); }

void WindowManager::openGuildHomeWindow() {
    // The frame's size is needed before openWindow is reached, so the test stands here. Without a
    // frame nothing opens and nothing is logged.
    if (!frame()) return;
    auto home = GuildHomeWindow::make(int(frame()->gameWidth()), int(frame()->gameHeight()), nullptr);
    // Set by hand because this window does not pass through openScreenWindow, which would do it
    // from the opening.
    home->setUseBlackClose(true);
    openWindow(home);
}

// The caller gets the window to work with it further, or null when it did not open.
std::shared_ptr<CreateAdverWindow> WindowManager::openCreateAdverWindow(const std::shared_ptr<AdverLog>& adverLog) {
    return openScreen<CreateAdverWindow>(Screen::CreateAdver, [&adverLog](int pw, int ph) {
        return std::make_shared<CreateAdverWindow>(pw, ph, adverLog);
    });
}

std::shared_ptr<AdverLogWindow> WindowManager::openAdverLogWindow(const std::shared_ptr<AdverLogSymbol>& symbol) {
    return openScreen<AdverLogWindow>(Screen::AdverLog, [&symbol](int pw, int ph) {
        return std::make_shared<AdverLogWindow>(pw, ph, symbol);
    });
}

// Takes the factory from outside, so any Window can be opened under the admin screen's rules; the
// overload without arguments supplies AdminWindow.
bool WindowManager::openAdminWindow(const std::function<WindowPtr(int pw, int ph)>& makeAdminWindow) {
    return openScreen<Window>(Screen::Admin, makeAdminWindow) != nullptr;
}

void WindowManager::openAlert(const std::string& text, AfterClose afterCloseFunc) {
    openScreen<AlertWindow>(
        Screen::Alert,
        [&text](int pw, int ph) { return std::make_shared<AlertWindow>(unsigned(pw), unsigned(ph), text); },
        nullptr, std::move(afterCloseFunc));
}

// The answers belong to the window, and no closing function is set. If the opening is refused,
// neither of them is called.
void WindowManager::openConfirmWindow(const std::string& msg, AfterClose yesFunc, AfterClose noFunc) {
    openScreen<ConfirmWindow>(Screen::Confirm, [&](int pw, int ph) {
        // Moving out of the captured arguments is right for a factory that runs once; a second run
        // would build a window with emptied functions.
        return std::make_shared<ConfirmWindow>(pw, ph, msg, std::move(yesFunc), std::move(noFunc));
    });
}

// applyFunc is moved into the window by the factory, so here too the factory may run only once. A
// refused opening applies nothing.
void WindowManager::openCostWindow(const std::string& title, const std::string& desc, const DataQtyList& costs,
                                   ApplyCosts applyFunc) {
    openScreen<CostWindow>(Screen::Cost, [&](int pw, int ph) {
        return std::make_shared<CostWindow>(pw, ph, title, desc, costs, std::move(applyFunc));
    });
}

void WindowManager::openUpgradeWindow(const DataQtyList& costs, ApplyCosts upgradeFunc) {
    openScreen<UpgradeWindow>(Screen::Upgrade, [&](int pw, int ph) {
        return std::make_shared<UpgradeWindow>(pw, ph, costs, std::move(upgradeFunc));
    });
}

// The window only shows the gains it is given. Work that must follow it goes into afterCloseFunc,
// which does not run when the opening is refused.
void WindowManager::openGainWindow(const std::string& title, const std::string& content, const DataQtyList& gains,
                                   AfterClose afterCloseFunc) {
    openScreen<GainWindow>(
        Screen::Gain, [&](int pw, int ph) { return std::make_shared<GainWindow>(pw, ph, title, content, gains); },
        nullptr, std::move(afterCloseFunc));
}

}  // namespace orvo
