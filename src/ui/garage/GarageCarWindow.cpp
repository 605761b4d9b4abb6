/*
 * Builds the shop in two steps: build() lays out the pictures, an empty card row and the close
 * button, and start() fills the row and lets the player act. A card's trigger event leads to
 * buy(), which pays through TruckPurchase, swaps the truck's view on the map and closes the
 * window. The garage record is taken once in the constructor and kept, while the garage's view is
 * looked up again when it is needed. removedFromStage() hands back the borrowed gauges and empties
 * the row.
 */
#include "ui/garage/GarageCarWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/block/Truck.h"
#include "log/Me.h"
#include "log/object/GarageLog.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/TruckView.h"
#include "map/manager/BlockManager.h"
#include "map/manager/MapFinder.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/garage/GarageTruckSymbol.h"
#include "ui/garage/TruckPurchase.h"

namespace orvo {

namespace {
constexpr double kCoverScale = 4.0 / 3.0;
constexpr double kTitleAboveTop = 86;
constexpr int kListWidth = 810;
constexpr int kListHeight = 430;
constexpr double kListX = 312;
constexpr double kListY = 118;
constexpr int kCardGap = 10;
constexpr int kMaxCards = 100;
constexpr double kFrameMargin = 10;
constexpr std::uint32_t kFrameColor = 0x8A8A8A;
constexpr std::uint32_t kStripColor = 0xCACACA;
constexpr int kStripHeight = 100;
constexpr double kCloseX = 1177;
constexpr double kCloseY = 102;
const platform::Point kCoinGageAt{240, -60};
const platform::Point kDiaGageAt{820, -60};
// The truck stands this many cells right of its garage, on the garage's row.
constexpr int kTruckCellsRight = 2;

// Sorts a local copy of the list; the stable sort leaves trucks with equal ids in the order they
// came in.
std::vector<std::shared_ptr<Truck>> trucksById() {
    auto trucks = DataManager::current().getAllDataAs<Truck>();
    std::stable_sort(trucks.begin(), trucks.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    return trucks;
}
}  // namespace

// Without a garage view there is no record either: the window can still open, but buy() then
// refuses.
GarageCarWindow::GarageCarWindow(int pw, int ph, const std::shared_ptr<GarageView>& garageView)
    : AtlasWindow(pw, ph, ATLAS_FILE),
      garageView_(garageView),
      garageLog_(garageView ? garageView->garageLog() : nullptr) {}

GarageCarWindow::~GarageCarWindow() = default;

void GarageCarWindow::build() {
    addPictures();
    addList();
    // The light strip carries the shop down to the bottom of the screen.
    auto strip = std::make_shared<platform::Quad>(pw(), kStripHeight, kStripColor);
    // At y = ph() the strip begins exactly where the window's own height ends, so it covers
    // nothing of the shop.
    strip->setY(ph());
    strip->setTouchable(false);
    addChild(strip);
    addCloseButton();
    // The HUD is looked up only when a game frame exists. What is lent here goes back through
    // giveBack() in removedFromStage().
    IGnbContainer* hud = SuperManager::hasGameFrame() ? SuperManager::gameFrame().gnbContainer() : nullptr;
    gauges_.lend(hud, *this, kCoinGageAt, kDiaGageAt);
}

void GarageCarWindow::addPictures() {
    // A picture the atlas lacks is left out and the shop works without it.
    if (auto cover = atlas().image(COVER_PICTURE)) {
        cover->setScale(kCoverScale);
        cover->setTouchable(false);
        addChild(cover);
    }
    if (auto title = atlas().image(TITLE_PICTURE)) {
        // Centred by its own width, with its top edge 86 above the window's.
        title->setPosition((pw() - title->width()) / 2, -kTitleAboveTop);
        title->setTouchable(false);
        addChild(title);
    }
}

void GarageCarWindow::addList() {
    // The frame is the list's size plus a margin of 10 on each side: 830 x 450 at (302, 108)
    // behind the 810 x 430 list at (312, 118). It is added first so that the cards draw over it.
    auto frame = std::make_shared<platform::Quad>(kListWidth + 2 * kFrameMargin, kListHeight + 2 * kFrameMargin,
                                                  kFrameColor);
    frame->setPosition(kListX - kFrameMargin, kListY - kFrameMargin);
    addChild(frame);
    grid_ = std::make_shared<GridContainer>(GarageTruckSymbol::WIDTH, GarageTruckSymbol::HEIGHT, kMaxCards, 1,
                                            kCardGap);
    // The last argument is one card with its gap, 257 + 10 = 267, and has to follow the grid's own
    // spacing.
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), kListWidth, kListHeight,
                                               "horizontal", platform::Rectangle(0, 0, kListWidth, kListHeight),
                                               GarageTruckSymbol::WIDTH + kCardGap);
    scroller_->setPosition(kListX, kListY);
    scroller_->add(grid_);
    addChild(scroller_);
}

void GarageCarWindow::addCloseButton() {
    closeBtn_ = DialogParts::addCloseButton(*this, kCloseX, kCloseY);
    // Stays disabled until start() has filled the row.
    closeBtn_->setEnabled(false);
}

void GarageCarWindow::start() {
    Window::start();
    // The grid exists only once build() has run; without it there is no row to fill and no close
    // button to enable.
    if (!grid_) return;
    fillCards();
    onCardEvent<GarageTruckSymbol>(GarageTruckSymbol::TRIGGERED, [this](const GarageTruckSymbol& card) { buy(card); });
    closeBtn_->setEnabled(true);
}

void GarageCarWindow::fillCards() {
    const TextureAssetHelper* helper = atlas().assetHelper();
    if (!helper) return;
    const std::string present = garageLog_ ? garageLog_->truckKey() : "";
    for (const auto& truck : trucksById()) grid_->add(GarageTruckSymbol::make(*helper, truck, truck->key() == present));
    // The scroller was given an empty grid, so its content has to be measured again after the
    // cards are in.
    scroller_->updateContentBounds();
}

void GarageCarWindow::buy(const GarageTruckSymbol& card) {
    Me* me = SuperManager::me();
    if (!me || !garageLog_ || !card.truck()) {
        platform::logWarning("truck shop: the player, the garage record or the truck is missing; nothing is bought");
        return;
    }
    // The price comes from the card, not from the truck, since updateCosts() may have changed it.
    // When the purchase is refused the shop stays open, so the player can pick another truck.
    if (!TruckPurchase::buy(*me, garageLog_, *card.truck(), card.costs())) {
        SuperManager::windowManager().openAlert(TruckPurchase::SHORT_TEXT);
        return;
    }
    // Comes after the purchase because the new view is made from the truck the record names by
    // then.
    replaceTruckView();
    dispatchCloseEvent();
}

// The old truck's view goes, wherever it is; the new one stands idle beside the garage, facing the
// road, and is bound to the record both ways.
void GarageCarWindow::replaceTruckView() {
    MapView* map = MapView::ofGameFrame();
    const auto garage = garageView();
    // With no map or no garage view the purchase stands and just the picture on the map is left as
    // it was.
    if (!map || !garage) return;
    // The old view is recognised by its record and not by its place, because the truck may be
    // anywhere on the map.
    for (const auto& truckView : map->finder().getChildrenByClass<TruckView>()) {
        if (truckView->garageLog() == garageLog_) map->removeBlockView(truckView);
    }
    auto truckView = std::dynamic_pointer_cast<TruckView>(BlockManager::current().makeByBlock(garageLog_->truck()));
    if (!truckView) return;
    // A garage at column 10, row 7 gets its truck at column 12, row 7.
    map->addBlockView(truckView, garage->gridX() + kTruckCellsRight, garage->gridY(), true);
    truckView->walkFront(-1);
    // The loop above compares this record, so without it the next purchase could not find and
    // remove this view.
    truckView->setGarageLog(garageLog_);
    garageLog_->setTruckView(truckView);
    garageLog_->setGarageView(garage);
}

void GarageCarWindow::removedFromStage() {
    gauges_.giveBack();
    if (grid_) grid_->clear(true);
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
