/*
 * Builds the bar for a selected map object once and starts moving the object on request.
 * addedToStage creates the back, the move button and the name field in turn, then lets the
 * subclass add its parts through buildDetail. The name field is only created and placed here,
 * without a text. Pressing the button runs onMove, which looks up the map and the bound view
 * afresh.
 */
#include "ui/panel/BlockViewDetailPanel.h"

#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "map/MapView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/widget/AutoSizeTextField.h"

namespace orvo {
namespace {

// The back's corners keep their size; only its middle stretches.
const platform::Rectangle BACK_SCALE9_GRID(30, 30, 30, 30);
// Equal to the corner inset of the grid above, so the drawn back is rounded by the same 30 units
// that the picture keeps unstretched.
constexpr double PLAIN_BACK_RADIUS = 30;
// Stand-in size of the move button when the main atlas lacks its picture.
constexpr int MOVE_FALLBACK_SIZE = 70;

}  // namespace

MapView* BlockViewDetailPanel::gameMap() {
    return SuperManager::hasGameFrame() ? dynamic_cast<MapView*>(SuperManager::gameFrame().mapView()) : nullptr;
}

void BlockViewDetailPanel::addedToStage() {
    // The back doubles as the mark that the bar is built: coming to the stage again would
    // otherwise add every part a second time.
    if (back_) return;
    // Children added later are drawn on top, so the back has to come first.
    buildBack();
    buildMoveButton();
    buildName();
    buildDetail();
}

void BlockViewDetailPanel::buildBack() {
    if (auto texture = AssetHelperManager::current().mainAsset().getTexture(BACK_PICTURE)) {
        auto back = std::make_shared<platform::Image>(texture);
        back->setScale9Grid(BACK_SCALE9_GRID);
        back->setWidth(pw());
        back->setHeight(ph());
        back_ = back;
    } else {
        back_ = ShapeHelper::makeRoundRect_2(nullptr, pw(), ph(), PLAIN_BACK_RADIUS, 0x000000);
    }
    back_->setAlpha(BACK_ALPHA);
    back_->setTouchable(false);
    addChild(back_);
}

void BlockViewDetailPanel::buildMoveButton() {
    moveBtn_ = DisplayObjectHelper().createPictureButton(MOVE_PICTURE, MOVE_FALLBACK_SIZE, MOVE_FALLBACK_SIZE);
    // Measured from the right edge: a bar 500 wide has its button at x 420.
    moveBtn_->setPosition(pw() - MOVE_FROM_RIGHT, ph() / 2.0);
    addChild(moveBtn_);
    EventManager::current().addButtonTriggerEvent(*moveBtn_, whileAlive(&BlockViewDetailPanel::onMove));
}

void BlockViewDetailPanel::buildName() {
    nameTF_ = AutoSizeTextField::make(FontEmbed::KOR_HEAD, NAME_SIZE, 0xFFFFFF);
    nameTF_->setPosition(pw() / 2.0, NAME_Y);
    nameTF_->setTouchable(false);
    addChild(nameTF_);
}

void BlockViewDetailPanel::onMove() {
    MapView* map = gameMap();
    const auto view = blockView();
    // Does nothing when no map is shown or the object has gone since the bar was opened.
    if (map && view) map->startMoving(view);
}

}  // namespace orvo
