/*
 * Turns a released key into a developer action: a window opened, the HUD changed, the game sent,
 * or debug output shown. applykeyUp checks once that this is a developer run with a game frame,
 * and the private helpers below it then use the frame without asking again. The object keeps
 * little state: the remote save callback, and the atlas picture with its touch handler, which are
 * made together and dropped together.
 */
#include "manager/KeyboardManager.h"

#include <string>

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/meta/Level.h"
#include "manager/AssetHelperManager.h"
#include "manager/AttendanceManager.h"
#include "manager/WindowManager.h"
#include "map/MapDebugContainer.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/KeyCodes.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/display/TouchManager.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {
namespace {

// The picture of key 8 stands on a plain back, so that the atlas's empty space shows as such.
constexpr std::uint32_t kAtlasBackColor = 0xFFFFFF;

// Null stands both for "no game frame yet" and for "not a developer run", so the caller needs one
// test. hasGameFrame is asked first because the frame is fetched only once it is known to exist.
IGameFrame* developerFrame() {
    if (!SuperManager::hasGameFrame()) return nullptr;
    IGameFrame& frame = SuperManager::gameFrame();
    return frame.isDeveloperRun() ? &frame : nullptr;
}

}  // namespace

KeyboardManager::KeyboardManager() = default;

// The atlas picture hangs in the game frame's display tree, not in this object, so it has to be
// taken down here or it could stay on screen.
KeyboardManager::~KeyboardManager() { removeHudAtlas(); }

// Keeps code 36 for Home alone: the platform's Home becomes 36, and a platform 36 becomes 0, which
// no case of applykeyUp handles. The Home test comes first, so it would win even if both codes
// were equal. Other codes pass unchanged, so 49 stays 49 and opens the settings.
std::int32_t KeyboardManager::gameKeyCode(std::int32_t platformKeyCode) {
    if (platformKeyCode == platform::KeyCodes::kHome) return HOME;
    // The platform's 36 is "$" on the keyboards that have it unshifted: no Home.
    if (platformKeyCode == HOME) return 0;
    return platformKeyCode;
}

void KeyboardManager::applykeyUp(std::int32_t keyCode) {
    IGameFrame* frame = developerFrame();
    if (!frame) return;
    switch (keyCode) {
        case KEY_1: SuperManager::windowManager().openSettingWindow(false); break;
        case KEY_2: openAttendance(); break;
        case KEY_3: openLevelUp(); break;
        case KEY_4: toggleHud(); break;
        case KEY_5: raiseCoinGage(); break;
        case KEY_6: raiseDiaGage(); break;
        case KEY_7:
        case KEY_0: saveRemote(); break;
        case KEY_8: showHudAtlas(); break;
        case KEY_9: listBlockViews(); break;
        case HOME: toggleMapDebug(); break;
        default: break;
    }
}

void KeyboardManager::toggleMapDebug() { MapDebugContainer::toggleMapDebug(); }

// The window reads the player's due record; without one there is no day to show.
void KeyboardManager::openAttendance() {
    // The record is fetched once, so the one tested for null is the one the window gets.
    const auto due = SuperManager::attendanceManager().getAvaLog();
    if (!due) {
        platform::logInfo("shortcut 2: no attendance reward is due; no window");
        return;
    }
    SuperManager::windowManager().openAttendanceWindow(due);
}

void KeyboardManager::openLevelUp() {
    const auto level = DataManager::current().getData<Level>(LEVEL_UP_ID);
    if (!level) {
        platform::logWarning("shortcut 3: no level record " + std::to_string(LEVEL_UP_ID));
        return;
    }
    IGameFrame& frame = SuperManager::gameFrame();
    SuperManager::windowManager().openWindow(
        std::make_shared<LevelUpWindow>(int(frame.gameWidth()), int(frame.gameHeight()), level));
}

void KeyboardManager::toggleHud() {
    if (IGnbContainer* hud = SuperManager::gameFrame().gnbContainer()) hud->display().setVisible(!hud->display().visible());
}

// Only what the gauges show moves: the player's counts stay.
void KeyboardManager::raiseCoinGage() {
    // The gauge belongs to the concrete HUD class. The cast gives null when there is no HUD or it
    // is of another class, and the key then does nothing. The step is added to the value on show:
    // with 500 showing, the gauge is refreshed to 1500.
    if (auto* hud = dynamic_cast<GNBContainer*>(SuperManager::gameFrame().gnbContainer()))
        hud->refreshCoinGage(std::int64_t(hud->coinGage().showingValue) + GAGE_STEP);
}

void KeyboardManager::raiseDiaGage() {
    if (auto* hud = dynamic_cast<GNBContainer*>(SuperManager::gameFrame().gnbContainer()))
        hud->refreshDiaGage(std::int64_t(hud->diaGage().showingValue) + GAGE_STEP);
}

void KeyboardManager::saveRemote() {
    // The callback is empty until setRemoteSave is called, and calling an empty std::function
    // throws, so that case is only logged.
    if (remoteSave_) {
        remoteSave_();
    } else {
        platform::logInfo("shortcut 7: no game manager sends the game");
    }
}

void KeyboardManager::showHudAtlas() {
    // Taking the old picture down first keeps a second press from stacking another one on top. It
    // also means that a press without a texture leaves nothing on show.
    removeHudAtlas();
    const auto& texture = AssetHelperManager::current().gnbTA().renderTexture();
    if (!texture) return;
    auto picture = std::make_shared<platform::Image>(texture);
    auto back = std::make_shared<platform::Quad>(picture->width(), picture->height(), kAtlasBackColor);
    atlasPreview_ = std::make_shared<platform::Sprite>();
    // The back is added before the picture so that it lies beneath it. Both sit in one sprite, so
    // a single scale shrinks them together: an atlas 2048 wide shows 512 wide.
    atlasPreview_->addChild(back);
    atlasPreview_->addChild(picture);
    atlasPreview_->setScale(ATLAS_SCALE);
    SuperManager::gameFrame().main().addChild(atlasPreview_);
    atlasTouch_ = std::make_unique<TouchManager>(atlasPreview_);
    atlasTouch_->setTapFunc(lifetime_.guard([this](platform::TouchEvent&) { removeHudAtlas(); }));
}

void KeyboardManager::removeHudAtlas() {
    // Each part is tested on its own, so this may be called with nothing on show, as the
    // destructor and the first press of key 8 do.
    if (atlasTouch_) {
        atlasTouch_->purge();
        atlasTouch_.reset();
    }
    if (atlasPreview_) {
        atlasPreview_->removeFromParent(true);
        atlasPreview_.reset();
    }
}

void KeyboardManager::listBlockViews() {
    auto* map = dynamic_cast<MapView*>(SuperManager::gameFrame().mapView());
    // Without a map, or with one of another class, there is nothing to list and no line is logged.
    if (!map) return;
    const auto views = map->finder().getChildrenByBlockKey(LISTED_BLOCK_KEY);
    platform::logInfo("shortcut 9: " + std::to_string(views.size()) + " views of " + LISTED_BLOCK_KEY);
    for (const auto& view : views) {
        platform::logInfo("  " + view->hasBlockKey() + " at " + std::to_string(view->gridX()) + ", " +
                          std::to_string(view->gridY()));
    }
}

}  // namespace orvo
