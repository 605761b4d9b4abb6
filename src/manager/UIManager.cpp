/*
 * Puts short-lived display objects over the game and lets tweens, events or later calls take them
 * away. Reward symbols are handed to the root or the map view and not kept here, while the tap
 * arrow, the spotlight and the busy overlay stay in members, one of each, so that a later call can
 * replace or remove them. Arrow and guide share the one spotlight, so showing or removing either
 * also changes what the other has on the screen. The game frame is fetched anew by each effect,
 * which gives up when it is missing.
 */
#include "manager/UIManager.h"

#include <cstdint>
#include <cstdlib>

#include "app/SuperManager.h"
#include "data/DataQty.h"
#include "data/block/Block.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "manager/AssetHelperManager.h"
#include "manager/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/display/NativeInputText.h"
#include "toolkit/display/NativeInputTextEvent.h"
#include "toolkit/effect/ProgressContainer.h"
#include "ui/symbol/GainSymbol.h"
#include "ui/symbol/IconSymbol.h"
#include "ui/symbol/MapGainSymbol.h"
#include "ui/tutorial/BlackCircleMask.h"
#include "ui/tutorial/TapArrow.h"

namespace orvo {
namespace {

// Returned by reference so that resetForTests can put null back into the same slot that current()
// fills.
UIManager*& instance() {
    static UIManager* manager = nullptr;
    return manager;
}

// Compares the record's identity, not its contents. The test on param keeps an entry without a
// record from matching a param that is missing too, as two null pointers compare equal.
bool isSameRecord(const DataPtr& data, const std::shared_ptr<Param>& param) { return param && data == param; }

// The gauge a reward flies to: experience, coins and diamonds to their own, everything else to xp.
platform::DisplayObject& gaugeFor(IGnbContainer& gnb, const IDataQty& dataQty) {
    const DataPtr data = dataQty.data();
    if (isSameRecord(data, Param::coin())) return gnb.coinGageBody();
    if (isSameRecord(data, Param::dia())) return gnb.diaGageBody();
    return gnb.xpGage();
}

// Where the symbol ends its flight, in the root's coordinates; without a HUD it stays where it is.
platform::Point flightTarget(IGameFrame& frame, const IDataQty& dataQty, const platform::Point& from) {
    IGnbContainer* gnb = frame.gnbContainer();
    if (!gnb) return from;
    const platform::DisplayObject& gauge = gaugeFor(*gnb, dataQty);
    // The gauge's x and y are read as coordinates inside the HUD's display. They go through global
    // coordinates because the symbol flies as a child of the root, not of the HUD.
    const platform::Point global = gnb->display().localToGlobal({gauge.x(), gauge.y()});
    return frame.main().globalToLocal(global);
}

// An entry without a record gives false here: dynamic_cast on a null pointer yields null.
bool isMapObject(const IDataQty& dataQty) { return dynamic_cast<const Block*>(dataQty.data().get()) != nullptr; }

}  // namespace

UIManager& UIManager::current() {
    // Never destroyed: effects finishing during exit may still reach it.
    if (!instance()) instance() = new UIManager();
    return *instance();
}

void UIManager::resetForTests() {
    delete instance();
    instance() = nullptr;
}

// Asking hasGameFrame first turns a missing frame into null, which the callers below test before
// they touch anything.
IGameFrame* UIManager::frame() { return SuperManager::hasGameFrame() ? &SuperManager::gameFrame() : nullptr; }

void UIManager::showFlyingSymbols(const DataQtyList& dataQtys, const platform::Point& globalFromPoint) {
    double delay = 0;
    for (const auto& dataQty : dataQtys) {
        showFlysingSymbol(dataQty, globalFromPoint, delay);
        // The delay grows for a skipped entry as well, so the others keep their slots: three
        // entries start at 0, 0.2 and 0.4 s, and the last one lands at 0.9 s.
        delay += kFlightStagger;
    }
}

void UIManager::showFlysingSymbol(const IDataQtyPtr& dataQty, const platform::Point& globalFromPoint, double delay,
                                  double iconScale, int fontSize) {
    IGameFrame* game = frame();
    if (!dataQty || !game) {
        platform::logWarning("flying reward skipped: no reward or no game frame");
        return;
    }
    auto symbol = GainSymbol::make(dataQty, iconScale, fontSize);
    game->main().addChild(symbol);
    symbol->setScale(game->ratio());
    const platform::Point from = game->main().globalToLocal(globalFromPoint);
    symbol->setPosition(from.x, from.y);

    const platform::Point to = flightTarget(*game, *dataQty, from);
    platform::TweenOptions options;
    options.delaySeconds = delay;
    // The symbol is held by its parent only; a symbol gone meanwhile drops its tween with it.
    options.onComplete = [weak = std::weak_ptr<GainSymbol>(symbol)] {
        // The gauges tween to what the player holds at this moment. When several rewards were
        // credited before the flight, the first landing therefore already shows the whole gain.
        refreshGages();
        if (auto alive = weak.lock()) alive->hide();
    };
    game->juggler().tween(symbol, kFlightSeconds, {{"x", to.x}, {"y", to.y}}, std::move(options));
    symbol->show();
}

void UIManager::refreshGNBGages() { refreshGages(); }

void UIManager::refreshGages() {
    IGameFrame* game = frame();
    if (!game) return;
    IGnbContainer* gnb = game->gnbContainer();
    Me* me = game->me();
    // Both the HUD and the player must be there before the first gauge is touched, so the four
    // gauges are refreshed together or not at all.
    if (!gnb || !me) return;
    gnb->refreshXpGage(me->xp(), IGnbContainer::GAGE_TWEEN_SECONDS);
    gnb->refreshCoinGage(me->coin(), IGnbContainer::GAGE_TWEEN_SECONDS);
    gnb->refreshDiaGage(me->dia(), IGnbContainer::GAGE_TWEEN_SECONDS);
    gnb->refreshInvenGage(me->siloQty(), IGnbContainer::GAGE_TWEEN_SECONDS);
}

void UIManager::showItemsOut(const DataQtyList& dataQtys, double px, double py, bool useSeperate) {
    double delay = 0;
    for (const auto& dataQty : dataQtys) {
        // Skipping comes before the delay grows, so a skipped entry leaves no gap: a coin entry, a
        // map object and an item pop at 0 and 0.1 s.
        if (!dataQty || isMapObject(*dataQty)) continue;
        if (!useSeperate) {
            showSymbolOut(dataQty, px, py, delay);
            delay += kPopStagger;
            continue;
        }
        // A cost pops its units as -1 each, so it never looks like a gain.
        const std::int64_t units = std::llabs(static_cast<std::int64_t>(dataQty->qty()));
        const int unit = dataQty->qty() < 0 ? -1 : 1;
        // A quantity of -3 pops three entries of -1 at 0, 0.05 and 0.1 s, and the next entry
        // begins at 0.15 s. A quantity of 0 pops nothing here, while without useSeperate it still
        // gets its one symbol.
        for (std::int64_t i = 0; i < units; ++i) {
            showSymbolOut(DataQty::make(dataQty->key(), unit), px, py, delay);
            delay += kSeparatePopStagger;
        }
    }
}

void UIManager::showItemOut(const IDataQtyPtr& dataQty, double px, double py) { showSymbolOut(dataQty, px, py); }

void UIManager::showSymbolOut(const IDataQtyPtr& dataQty, double px, double py, double delay) {
    IGameFrame* game = frame();
    platform::DisplayObjectContainer* map = game ? game->mapView() : nullptr;
    if (!dataQty || !map) {
        platform::trace("pop-out skipped: no entry or no map view");
        return;
    }
    // The sound belongs to the moment the goods are earned, not to the symbol's delayed show.
    SuperManager::soundManager().playRandomGainSound();
    auto symbol = MapGainSymbol::make(dataQty, delay);
    symbol->setScale(kPopScale);
    // The point is used unconverted because the symbol becomes a child of the map view: px and py
    // are map coordinates, unlike the stage point a flying reward starts from.
    symbol->setPosition(px, py);
    map->addChild(symbol);
}

void UIManager::showItemIn(const IDataQtyPtr& dataQty, double px, double py) {
    IGameFrame* game = frame();
    platform::DisplayObjectContainer* map = game ? game->mapView() : nullptr;
    const auto* item = dataQty ? dynamic_cast<const Item*>(dataQty->data().get()) : nullptr;
    // Stops before the sound, so an entry whose record is not an Item is silent as well as
    // invisible.
    if (!item || !map) return;
    SuperManager::soundManager().playRandomGainSound();

    const auto icon = item->icon();
    auto image = SuperManager::assetHelperManager().iconAsset().makeIconImageByIcon(icon.get());
    // The pivot is half the unscaled quad, while the symbol's size below is the scaled one: a quad
    // 100 wide gets its pivot at 50 and a symbol width of 80.
    image->setPivot(image->quadWidth() / 2, image->quadHeight() / 2);
    auto symbol = std::make_shared<IconSymbol>(static_cast<std::int32_t>(image->quadWidth() * kDropIconScale),
                                               static_cast<std::int32_t>(image->quadHeight() * kDropIconScale), image,
                                               kDropIconScale);
    symbol->setPosition(px - 20, py - 100);
    map->addChild(symbol);

    // The drop has two legs. For a map point of (300, 500) the icon starts at (280, 400), reaches
    // (290, 450) after 0.2 s and lands on (300, 500) after another 0.4 s, so it covers the second
    // half at half the speed.
    game->juggler().tween(symbol, kDropFirstSeconds, {{"x", px - 10}, {"y", py - 50}});
    platform::TweenOptions landing;
    // The wait equals the first leg's length. With a shorter one both tweens would set x and y at
    // the same time.
    landing.delaySeconds = kDropFirstSeconds;
    landing.onComplete = [weak = std::weak_ptr<IconSymbol>(symbol)] {
        if (auto alive = weak.lock()) alive->removeFromParent(true);
    };
    game->juggler().tween(symbol, kDropSecondSeconds, {{"x", px}, {"y", py}}, std::move(landing));
}

void UIManager::addTapArrow(const std::shared_ptr<platform::DisplayObject>& dispObj) {
    IGameFrame* game = frame();
    if (!dispObj || !game) return;
    // Comes after the checks, so a null target or a missing frame leaves the present arrow and
    // spotlight as they are.
    removeTapArrow();
    tapArrow_ = std::make_shared<TapArrow>(dispObj);
    game->main().addChild(tapArrow_);
    // The centre is read back from the arrow, so the spotlight follows the place the arrow took
    // for its target. The cast cuts fractions off: 123.9 becomes 123.
    addBlackCircleMask(static_cast<int>(tapArrow_->x()), static_cast<int>(tapArrow_->y()));
}

void UIManager::removeTapArrow() {
    if (tapArrow_) {
        tapArrow_->removeFromParent();
        tapArrow_.reset();
    }
    // Stands outside the test on purpose of order: even with no arrow shown, a spotlight set by
    // addGuideArrow or addBlackCircleMask goes.
    removeBlackCircleMask();
}

void UIManager::addGuideArrow(const std::shared_ptr<platform::DisplayObject>& dispObj) {
    if (!dispObj || !frame()) return;
    // When the arrow's rule finds no point for the object, the spotlight falls back to a
    // default-made Point.
    const platform::Point centre = TapArrow::pointedPoint(dispObj.get()).value_or(platform::Point());
    addBlackCircleMask(static_cast<int>(centre.x), static_cast<int>(centre.y), true);
}

void UIManager::removeGuideArrow() { removeBlackCircleMask(); }

void UIManager::addBlackCircleMask(int px, int py, bool underWindowLayer) {
    IGameFrame* game = frame();
    if (!game) return;
    removeBlackCircleMask();
    blackCircleMask_ = std::make_shared<BlackCircleMask>(px, py, game->ratio());
    blackCircleMask_->setTouchable(false);
    platform::DisplayObjectContainer& root = game->main();
    // The index must be read after the old spotlight has gone. With the map at 0, the old
    // spotlight at 1 and the window layer at 2, an index read earlier would be 2, but the layer
    // has moved down to 1 by then, and the new spotlight would land above it.
    const int layerIndex = root.getChildIndex(&game->windowContainer());
    if (underWindowLayer && layerIndex >= 0) {
        // Inserting at the layer's own index pushes the layer up by one. A layer that is not a
        // child of the root fails the test above, and the spotlight then goes on top.
        root.addChildAt(blackCircleMask_, layerIndex);
    } else {
        root.addChild(blackCircleMask_);
    }
}

void UIManager::removeBlackCircleMask() {
    if (!blackCircleMask_) return;
    blackCircleMask_->removeFromParent(true);
    blackCircleMask_.reset();
}

void UIManager::openNativeInputText(const std::string& text, CloseFunc closeFunc) {
    IGameFrame* game = frame();
    if (!game) {
        // closeFunc is dropped uncalled here, so a caller must not wait for it without a game
        // frame.
        platform::logWarning("text entry not opened: no game frame");
        return;
    }
    platform::Stage* stage = game->main().stage();
    const double width = stage ? stage->stageWidth() : game->gameWidth();
    const double height = stage ? stage->stageHeight() : game->gameHeight();
    auto overlay = std::make_shared<NativeInputText>(width, height, text, displayWindow_);
    // The listener has to remove itself by an id that exists only once addEventListener has
    // returned, hence the shared cell filled afterwards. It holds the overlay weakly, since the
    // overlay holds the listener and a strong pointer would keep both alive.
    auto listener = std::make_shared<platform::ListenerId>(0);
    *listener = overlay->addEventListener(
        NativeInputTextEvent::REMOVED, [weak = std::weak_ptr<NativeInputText>(overlay), listener,
                                        closeFunc = std::move(closeFunc)](platform::Event& event) {
            if (auto alive = weak.lock()) alive->removeEventListener(NativeInputTextEvent::REMOVED, *listener);
            const auto* removed = dynamic_cast<const NativeInputTextEvent*>(&event);
            if (closeFunc && removed) closeFunc(removed->text());
        });
    // Above everything of the game, the root included, as the platform's own entry would be.
    if (stage) {
        stage->addChild(overlay);
    } else {
        game->main().addChild(overlay);
    }
}

void UIManager::zoomOutTo(const platform::DisplayObject& blockView) {
    IGameFrame* game = frame();
    IMapCamera* camera = game ? game->mapViewContainer() : nullptr;
    // The object's position is read once, at the call; an object that moves afterwards is not
    // followed.
    if (!camera) return;
    camera->zoomInTo(blockView.x(), blockView.y(), kZoomOutXRatio, kZoomOutYRatio, kZoomOutScaleRatio,
                     kZoomOutDuration);
}

void UIManager::showProgress() {
    IGameFrame* game = frame();
    if (!game) return;
    // A second overlay would leave the first one on the screen for good, swallowing every touch.
    if (progressContainer_ && progressContainer_->parent() && !progressContainer_->isHiding()) return;
    progressContainer_ = std::make_shared<ProgressContainer>(game->gameWidth(), game->gameHeight());
    // The root is in screen pixels: scaled like the window layer, the logical size covers the screen.
    progressContainer_->setScale(game->ratio());
    game->main().addChild(progressContainer_);
}

// No count is kept: after two showProgress calls in a row, the first hideProgress already takes
// the overlay away.
void UIManager::hideProgress() {
    if (!progressContainer_) return;
    if (progressContainer_->parent()) progressContainer_->hide();
    // The pointer goes at once, while the parent still holds the overlay as it hides. A
    // showProgress in that time builds a new one instead of reusing it.
    progressContainer_.reset();
}

}  // namespace orvo
