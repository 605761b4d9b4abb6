/*
 * Opens a fan of seeds over a field and turns a drag across the map into sowing. Reaching the
 * stage fixes the offered crops and the list of field views, then a short zoom runs, and only its
 * end lays out the first page and wires the paging buttons. While a seed is dragged, checkHit()
 * looks for an empty field under the finger and hands it to sow(), which charges the crop, updates
 * the field's record and tells the map. Each page change rebuilds the seeds from the same offer.
 */
#include "ui/panel/SowPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/LocalNotificationID.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/FruitField.h"
#include "event/MapEventType.h"
#include "log/Me.h"
#include "log/object/FieldLog.h"
#include "manager/AssetHelperManager.h"
#include "manager/LocalNotificationManager.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Button.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/panel/DragHitTest.h"
#include "ui/panel/SowOffer.h"
#include "ui/symbol/DataDragSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

SowPanel::SowPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView) : DragSymbolPanel(pw, ph, blockView) {}

std::shared_ptr<FieldView> SowPanel::fieldView() const { return std::dynamic_pointer_cast<FieldView>(blockView()); }

const std::array<platform::Point, 4>& SowPanel::pageDotLocations() {
    static const std::array<platform::Point, 4> dots{{{-118, -104}, {-95, -130}, {-66, -147}, {-33, -160}}};
    return dots;
}

void SowPanel::addedToStage() {
    DragSymbolPanel::addedToStage();
    pageDots_ = std::make_shared<platform::Canvas>();
    pageDots_->setVisible(false);
    // The back picture is later inserted at index 0 too, which pushes the dots up one place and
    // keeps them drawn above it.
    addChildAt(pageDots_, 0);
    addPagingButtons();
    addBack();
    const Me* me = SuperManager::me();
    // Without a player the level counts as 0, so the offer ends at the first crop above level 0.
    offered_ = SowOffer::offer(DataManager::current().getAllDataAs<FruitField>(), me ? int(me->lv()) : 0);
    setTotalPage(SowOffer::pageCount(offered_.size()));
    setPage(1);
    // Collected once per opening; checkHit() searches this list on every move instead of walking
    // the map again.
    if (MapView* map = mapView()) fieldViews_.assign(map->finder().getChildrenByClass<FieldView>());

    // The seeds come once the back has opened; a pop-over closed meanwhile lays out nothing.
    const std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
    platform::TweenOptions opening;
    opening.transition = std::string(platform::Transitions::EASE_IN_OUT_BACK);
    opening.onComplete = [weakSelf] {
        if (const auto self = std::static_pointer_cast<SowPanel>(weakSelf.lock()); self && self->stage()) {
            self->onOpened();
        }
    };
    // Without a game frame there is nothing to run the delay, so the panel stays at this point: no
    // seeds, and paging buttons without handlers.
    if (!SuperManager::hasGameFrame()) return;
    platform::Scheduler& juggler = SuperManager::gameFrame().juggler();
    if (back_) {
        juggler.tween(back_, ZOOM_DURATION, {{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}, std::move(opening));
    } else {
        // When the back picture is missing, the same callback runs after the same time, so the
        // seeds do not depend on the picture.
        juggler.delayCall(std::move(opening.onComplete), ZOOM_DURATION);
    }
}

void SowPanel::addBack() {
    back_ = SymbolHelper::makeImage(AssetHelperManager::current().mainAsset(), BACK_PICTURE);
    if (!back_) return;
    back_->setPivot(BACK_PIVOT_X, BACK_PIVOT_Y);
    back_->setScale(BACK_START_SCALE);
    back_->setAlpha(0);
    // A picture behind the seeds, not a touch target: a tap on it reaches what lies beneath, the
    // field itself among them, as the player sees it.
    back_->setTouchable(false);
    addChildAt(back_, 0);
}

void SowPanel::addPagingButtons() {
    const DisplayObjectHelper helper;
    nextBtn_ = helper.createPictureButton(NEXT_PICTURE, PAGING_BUTTON_SIZE, PAGING_BUTTON_SIZE);
    nextBtn_->setPosition(NEXT_X, NEXT_Y);
    nextBtn_->setVisible(false);
    addChild(nextBtn_);
    prevBtn_ = helper.createPictureButton(PREV_PICTURE, PAGING_BUTTON_SIZE, PAGING_BUTTON_SIZE);
    prevBtn_->setPosition(PREV_X, PREV_Y);
    prevBtn_->setVisible(false);
    addChild(prevBtn_);
}

void SowPanel::onOpened() {
    pageDots_->setVisible(true);
    show();
    // The handlers are attached only now, so a tap during the zoom cannot turn a page before the
    // first one is laid out.
    EventManager::current().addButtonTriggerEvent(*nextBtn_, whileAlive(&SowPanel::showNextPage));
    EventManager::current().addButtonTriggerEvent(*prevBtn_, whileAlive(&SowPanel::showPrevPage));
    ready();
}

void SowPanel::showNextPage() {
    // Wraps from the last page to the first. Since show() hides the button there, the wrap matters
    // only to code calling this method directly; showPrevPage() mirrors it.
    setPage(page() >= totalPage() ? 1 : page() + 1);
    show();
}

void SowPanel::showPrevPage() {
    setPage(page() <= 1 ? totalPage() : page() - 1);
    show();
}

void SowPanel::show() {
    // Clears and disposes the whole previous page, as the seeds are made anew each time.
    symbolHolder()->removeChildren(0, -1, true);
    nextBtn_->setVisible(page() < totalPage());
    prevBtn_->setVisible(page() > 1);
    const std::size_t first = SowOffer::firstOnPage(page());
    const std::size_t end = SowOffer::endOfPage(page(), offered_.size());
    // Rows count through the whole offer while homes restart on each page: with six crops, page 2
    // takes rows 4 and 5 and puts them at homes 0 and 1.
    for (std::size_t row = first; row < end; ++row) {
        const auto& crop = offered_[row];
        const auto fruitGain = crop->fruitGain();
        const platform::Point home = SowOffer::seedHome(row - first);
        // The crop travels along as the symbol's argument, and sow() reads it back from there. The
        // picture and the inventory key come from the crop's gain instead, so a crop without one
        // yields a seed that sow() ignores.
        addTool(DataDragSymbol::make(SEED_SIZE, SEED_SIZE, fruitGain ? fruitGain->data() : nullptr, int(home.x),
                                     int(home.y), crop));
    }
    drawPageDots();
}

void SowPanel::drawPageDots() {
    pageDots_->clear();
    const auto& dots = pageDotLocations();
    // Pages count from 1 and dots from 0, so page 2 lights dot 1. The second bound keeps a fifth
    // page from reading past the four positions.
    for (int i = 0; i < totalPage() && i < int(dots.size()); ++i) {
        pageDots_->beginFill(i == page() - 1 ? DOT_SHOWN_COLOR : DOT_OTHER_COLOR);
        pageDots_->drawCircle(dots[std::size_t(i)].x, dots[std::size_t(i)].y + DOT_DROP, DOT_RADIUS);
        pageDots_->endFill();
    }
}

void SowPanel::showAll() {
    DragSymbolPanel::showAll();
    if (back_) back_->setVisible(true);
    pageDots_->setVisible(true);
}

void SowPanel::hideAll() {
    DragSymbolPanel::hideAll();
    if (back_) back_->setVisible(false);
    pageDots_->setVisible(false);
}

void SowPanel::checkHit() {
    const auto seed = std::dynamic_pointer_cast<DataDragSymbol>(dragged());
    if (!seed) return;
    if (seed->isFarFromOrigion()) {
        hideAll();
        // Comes after hideAll() so that the seed under the finger stays on view while the rest of
        // the panel disappears.
        seed->setVisible(true);
    }
    const platform::Point finger = fingerOnMap();
    const auto bound = fieldView();
    // Reports whether the finger is over the tapped field, and nothing is sown until the panel is
    // armed. A bound view that is gone or is no field counts as not hit.
    if (!isArmed(bound && DragHitTest::isInDiamond(finger, anchorOf(*bound), bound->size()))) return;
    // Takes only the first match, so one move sows at most one field. Fields that already carry
    // fruit are passed over, which lets the finger rest on a planted field without paying twice.
    const auto empty = fieldViews_.findFirst([&finger](const std::shared_ptr<FieldView>& view) {
        const auto& log = view->fieldLog();
        return log && !log->hasFruit() && DragHitTest::isInDiamond(finger, anchorOf(*view), view->size());
    });
    if (empty) sow(empty, *seed);
}

// Sowing asks for nothing but the crop itself: the first crop above the player's level, offered to
// show what comes next, can be sown by a player who owns some.
void SowPanel::sow(const std::shared_ptr<FieldView>& fieldView, DataDragSymbol& seed) {
    Me* me = SuperManager::me();
    MapView* map = mapView();
    // The pointer form of any_cast gives null for another type instead of throwing, so a seed with
    // a foreign argument is dropped by the check below.
    const auto* crop = std::any_cast<std::shared_ptr<FruitField>>(&seed.arg());
    if (!me || !map || !crop || !*crop || !seed.data()) return;
    const std::string& cropKey = seed.data()->key();
    // Tested before anything changes: with no crop left, the field, the inventory and the reminder
    // stay as they were.
    if (!me->hasCost(cropKey, -1)) {
        map->showAlert(NO_CROP_TEXT, fieldView->x(), fieldView->y());
        return;
    }
    const FruitField& fruitField = **crop;
    const std::int64_t now = SuperManager::ticker().currentTime();
    const int duration = fruitField.duration();
    const auto fruitGain = fruitField.fruitGain();
    me->costItem(cropKey, -1);
    map->showItemIn(DataQty::make(cropKey, -1), fieldView->x(), fieldView->y());
    const auto& log = fieldView->fieldLog();
    log->sow(now, duration, fruitField.key(), cropKey, fruitGain ? fruitGain->qty() : 0);
    // Handed to the logger after sow() has filled the record, so what is logged already holds the
    // crop and its start time.
    me->fieldLogger().add(log);
    fieldView->tick();
    // Sent once the crop is paid and the record updated, so listeners find the field already sown.
    MapEventType sown(MapEventType::FIELDVIEW_SOW, std::static_pointer_cast<SowPanel>(shared_from_this()));
    map->dispatchEvent(sown);
    SuperManager::localNotificationManager().addGainNotification(LocalNotificationID::FIELD_COMPLETE, duration,
                                                                 fruitField.name());
    // Last, because the count on the seed has to reflect the crop just spent.
    seed.refresh();
}

}  // namespace orvo
