#include "ui/panel/MovingPanel.h"

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/block/Block.h"
#include "data/block/Deco.h"
#include "data/block/Fence.h"
#include "data/block/Tile.h"
#include "manager/AssetHelperManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

constexpr double BUTTON_SIDE_X = 180;
constexpr double BUTTON_Y = 30;
constexpr double FLIP_SCALE = 0.7;
constexpr double FLIP_DROP_PER_CELL = 60;
constexpr int REMOVE_WIDTH = 120;
constexpr int REMOVE_HEIGHT = 60;
constexpr double REMOVE_X = 240;
// Stand-in size of a picture button whose picture the main atlas lacks.
constexpr int PICTURE_FALLBACK_SIZE = 80;
// The area a finger may grab the object by, around its anchor, in screen units.
constexpr double TOUCH_AREA_WIDTH = 180;
constexpr double TOUCH_AREA_HEIGHT = 240;
constexpr int POINT_FONT_SIZE = 30;
constexpr double POINT_WIDTH = 200;
constexpr double POINT_HEIGHT = 40;
constexpr double POINT_Y = 120;

}  // namespace

MovingPanel::MovingPanel(const std::shared_ptr<BlockView>& blockView, OkFunc okFunc, CancelFunc cancelFunc,
                         bool usePointTF)
    : BlockViewPanel(blockView, PANEL_WIDTH, PANEL_HEIGHT),
      okFunc_(std::move(okFunc)),
      cancelFunc_(std::move(cancelFunc)),
      usePointTF_(usePointTF) {}

void MovingPanel::addedToStage() {
    const auto view = blockView();
    if (!view) return;
    // A footprint the scene drew already (white, in move mode) stays as it is.
    view->addBottom();
    view->setTouchable(true);
    lendTouchArea(*view);
    buildButtons(*view);
    buildPointText();
    wireButtons();
    ready();
    stickAndResize();
}

void MovingPanel::removedFromStage() {
    if (touchArea_) {
        touchArea_->removeFromParent(true);
        touchArea_.reset();
    }
    // Once: a panel that comes back is no longer the one move mode was entered with.
    if (auto onRemoved = std::move(onRemoved_)) {
        onRemoved_ = nullptr;
        onRemoved();
    }
}

void MovingPanel::lendTouchArea(BlockView& view) {
    touchArea_ = std::make_shared<platform::Quad>(TOUCH_AREA_WIDTH, TOUCH_AREA_HEIGHT, 0x000000);
    touchArea_->setAlpha(0);
    touchArea_->setPivot(TOUCH_AREA_WIDTH / 2, TOUCH_AREA_HEIGHT / 2);
    view.addChild(touchArea_);
}

void MovingPanel::buildButtons(const BlockView& view) {
    const DisplayObjectHelper helper;
    okBtn_ = helper.createPictureButton(OK_PICTURE, PICTURE_FALLBACK_SIZE, PICTURE_FALLBACK_SIZE);
    okBtn_->setPosition(-BUTTON_SIDE_X, BUTTON_Y);
    cancelBtn_ = helper.createPictureButton(CANCEL_PICTURE, PICTURE_FALLBACK_SIZE, PICTURE_FALLBACK_SIZE);
    cancelBtn_->setPosition(BUTTON_SIDE_X, BUTTON_Y);
    flipBtn_ = helper.createPictureButton(CANCEL_PICTURE, PICTURE_FALLBACK_SIZE, PICTURE_FALLBACK_SIZE);
    addFlipMark(*flipBtn_);
    flipBtn_->setScale(FLIP_SCALE);
    flipBtn_->setPosition(0, FLIP_DROP_PER_CELL * view.h());
    removeBtn_ = helper.createDummyButton(REMOVE_WIDTH, REMOVE_HEIGHT, REMOVE_TEXT);
    removeBtn_->setPosition(REMOVE_X, 0);
    removeBtn_->setVisible(offersRemove(view));
    for (const auto& button : {okBtn_, cancelBtn_, flipBtn_, removeBtn_}) {
        button->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
        addChild(button);
    }
}

// The turn button wears the cancel picture; its own mark over the face says what it does.
void MovingPanel::addFlipMark(platform::Button& button) {
    auto mark = SymbolHelper::makeImage(AssetHelperManager::current().mainAsset(), FLIP_MARK_PICTURE);
    if (!mark) return;
    mark->setPivot(mark->width() / 2, mark->height() / 2);
    mark->setPosition(button.buttonWidth() / 2, button.buttonHeight() / 2);
    mark->setTouchable(false);
    button.content().addChild(mark);
}

void MovingPanel::buildPointText() {
    const auto format = SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::ENG_STROKE), POINT_FONT_SIZE, 0xFFFFFF,
                                             platform::TextHAlign::Center);
    pointTF_ = SymbolHelper::makeText(POINT_WIDTH, POINT_HEIGHT, "", format);
    pointTF_->setPosition(-POINT_WIDTH / 2, POINT_Y);
    pointTF_->setTouchable(false);
    pointTF_->setVisible(usePointTF_);
    addChild(pointTF_);
}

void MovingPanel::wireButtons() {
    EventManager& events = EventManager::current();
    events.addButtonTriggerEvent(*okBtn_, whileAlive(&MovingPanel::onOk));
    events.addButtonTriggerEvent(*cancelBtn_, whileAlive(&MovingPanel::onCancel));
    events.addButtonTriggerEvent(*flipBtn_, whileAlive(&MovingPanel::onFlip));
    events.addButtonTriggerEvent(*removeBtn_, whileAlive(&MovingPanel::onRemove));
}

// Decorations, fences and tiles may be thrown away; in a developer run everything may.
bool MovingPanel::offersRemove(const BlockView& view) const {
    const Block* block = view.block().get();
    const bool removable =
        dynamic_cast<const Deco*>(block) || dynamic_cast<const Fence*>(block) || dynamic_cast<const Tile*>(block);
    return removable || developerRun();
}

void MovingPanel::stickAndResize() {
    const auto view = blockView();
    if (!view) return;
    setPosition(view->x(), view->y() + DROP_PER_SIZE * view->size());
    if (touchArea_) touchArea_->setScale(scaleX());
    if (pointTF_) pointTF_->setText(std::to_string(view->gridX()) + "," + std::to_string(view->gridY()));
    MapView* map = mapView();
    if (!map) return;
    setOKBtnEnable(map->mapGrid().isBuildableArea(view->gridX(), view->gridY(), view->w(), view->h()));
    map->showOccupiedViewsUnder(*view, true);
}

void MovingPanel::setOKBtnEnable(bool enabled) {
    if (okBtn_) okBtn_->setEnabled(enabled);
}

// Each press keeps the panel alive until its function has run (closing may drop the scene's hold
// on it): the buttons' handlers hold it for the step.
void MovingPanel::onOk() {
    const auto view = blockView();
    if (!view) return;
    const platform::Point next(view->gridX(), view->gridY() + view->h());
    view->removeBottom();
    const OkFunc okFunc = okFunc_;
    close();
    if (okFunc) okFunc(next);
}

void MovingPanel::onCancel() {
    const CancelFunc cancelFunc = cancelFunc_;
    close();
    if (cancelFunc) cancelFunc();
}

// Placing a bought block sets no remove function: delete then does what cancel does (the unbought
// view goes and the build shop returns), so no unbought object is left standing on the farm.
void MovingPanel::onRemove() {
    if (!removeFunc_) {
        onCancel();
        return;
    }
    const CancelFunc removeFunc = removeFunc_;
    close();
    if (removeFunc) removeFunc();
}

// A turn swaps the footprint, so whether ok may be pressed is asked again.
void MovingPanel::onFlip() {
    if (const auto view = blockView()) view->flip();
    stickAndResize();
}

}  // namespace orvo
