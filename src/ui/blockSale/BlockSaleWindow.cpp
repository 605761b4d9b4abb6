/*
 * Runs the build shop's window from loading to leaving. Once on stage it loads its pictures,
 * copies them into a run-time atlas and builds its back, tabs, grid and close button; start() then
 * arms the listeners and opens the first tab shown. Choosing a tab moves the highlight and, after
 * a short delay, replaces all cards with fresh offers. A card's event leads to an alert or to a
 * placement with the shop hidden. The coin and diamond gauges of the HUD are borrowed meanwhile
 * and go back when the window leaves the stage.
 */
#include "ui/blockSale/BlockSaleWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IGnbContainer.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/effect/Transformer.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/widget/TabRow.h"
#include "ui/blockSale/BlockSaleCatalog.h"
#include "ui/blockSale/BlockSaleOffer.h"
#include "ui/blockSale/BlockSaleSymbol.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr std::uint32_t kStripColor = 0x93C6DB;
// The strip covers y 684 to 784 and the band 200 to 700, so they overlap by 16. The band is added
// later and lies on top there.
constexpr double kStripY = 684;
constexpr int kStripHeight = 100;
constexpr std::uint32_t kBandColor = 0x5D8FA4;
constexpr double kBandY = 200;
constexpr int kBandHeight = 500;
constexpr double kTopBackRightX = 640;
constexpr double kBottomBackMargin = 10;
constexpr double kTitleY = -74;
constexpr double kTabY = 133;
const TabRow kTabRow(179, 115, kTabY, 178);
constexpr double kTabNewShiftX = -30;
constexpr double kTabNewY = 103;
constexpr double kHighlightFromScale = 0.1;
constexpr double kSelectSeconds = 0.1;
constexpr int kMaxCards = 100;
constexpr int kCardGap = 10;
constexpr int kCardMargin = 10;
constexpr double kGridY = 204;
// Room for a card of 367 with the margin of 10 above and below, 387 in all.
constexpr int kGridHeight = 400;
// One card of 257 plus the gap of 10; change it together with either of them.
constexpr int kGridStep = 267;
constexpr double kCardPressedScale = 1.02;
constexpr double kCloseX = 1202;
constexpr double kCloseY = 65;
constexpr double kCoinGaugeX = 240;
constexpr double kDiaGaugeX = 820;
constexpr double kGaugeY = -60;
constexpr int kBuildTextSize = 27;

// What the shop draws while a picture of its atlas is missing: a plain patch of the picture's size,
// so that the shop can still be read and used.
struct StandIn {
    const char* name;
    int width;
    int height;
    // Carries alpha in its top byte, 0xFF being opaque, unlike the six-digit strip and band
    // colours.
    std::uint32_t argb;
};
// Also the list of pictures that copyPersistentPictures() takes over: a window picture left out of
// it would not reach the run-time atlas, and persistentImage() would yield an empty sprite.
constexpr StandIn kStandIns[] = {
    {BlockSaleWindow::TOP_BACK_LEFT, 640, 210, 0xFF8FBF5A},
    {BlockSaleWindow::TOP_BACK_RIGHT, 640, 210, 0xFF8FBF5A},
    {BlockSaleWindow::BOTTOM_BACK, 128, 90, 0xFF7A5230},
    {BlockSaleWindow::TITLE, 360, 90, 0xFFD9473C},
    {BlockSaleWindow::TAB_SELECTED, 112, 112, 0xFFFFC83C},
    {BlockSaleWindow::TAB_NEW, 60, 36, 0xFFE53935},
    {BlockSaleWindow::TAB_BACK, 104, 104, 0xFFF7EBD3},
    {BlockSaleSymbol::BACK_PICTURE, BlockSaleSymbol::WIDTH, BlockSaleSymbol::HEIGHT, 0xFFF7EBD3},
    {BlockSaleSymbol::NEW_PICTURE, 70, 36, 0xFFE53935},
    {BlockSaleWindow::BUILD_BUTTON, 200, 64, 0xFF4CAF50},
};
constexpr int kTabPictureSize = 64;
constexpr int kCaptionWidth = 96;
constexpr int kCaptionHeight = 28;
constexpr std::uint32_t kTabPictureColor = 0xFFB0BEC5;

template <typename T>
void centrePivot(T& object) {
    object.setPivot(object.width() * 0.5, object.height() * 0.5);
}

// Climbs from the touched object through its parents to the card around it, or gives null when
// there is none. The shared pointer returned keeps the card alive while the caller works on it,
// which requires cards to be owned by a shared_ptr, as make() ensures.
std::shared_ptr<BlockSaleSymbol> cardAt(platform::EventDispatcher* target) {
    for (auto* node = dynamic_cast<platform::DisplayObject*>(target); node; node = node->parent())
        if (auto* card = dynamic_cast<BlockSaleSymbol*>(node))
            return std::static_pointer_cast<BlockSaleSymbol>(card->shared_from_this());
    return nullptr;
}
}  // namespace

BlockSaleWindow::BlockSaleWindow(int pw, int ph, int type, std::shared_ptr<BlockSale> blockSale)
    : Window(pw, ph),
      type_(type == 0 ? BlockSale::FIELD : type),
      blockSale_(std::move(blockSale)),
      loader_(std::make_unique<DialogAtlas>(ATLAS_FILE)) {}

// Defaulted here, where DialogAtlas.h is included, because destroying the unique_ptr in loader_
// needs the complete type.
BlockSaleWindow::~BlockSaleWindow() = default;

// The shop rests on the screen's bottom edge; on a screen too low for what stands above its top
// edge, that comes down to the screen's top edge rather than be cut off.
double BlockSaleWindow::aboveTop(double y) const {
    // In the window's coordinates the screen's top edge lies at -roomAbove. With a game height of
    // 760 and a window of 700 that is -60, so a title at -74 comes down to -60; with 100 of room
    // it stays at -74.
    const double roomAbove = double(SuperManager::gameFrame().gameHeight()) - ph();
    return std::max(y, -roomAbove);
}

const std::shared_ptr<platform::Button>& BlockSaleWindow::tabButton(int type) const {
    // The method returns a reference, so an unknown type needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<platform::Button> kNone;
    const auto at = std::find_if(tabs_.begin(), tabs_.end(), [type](const Tab& tab) { return tab.type == type; });
    return at == tabs_.end() ? kNone : at->button;
}

std::shared_ptr<platform::DisplayObject> BlockSaleWindow::tabNewMark(int type) const {
    const auto at = std::find_if(tabs_.begin(), tabs_.end(), [type](const Tab& tab) { return tab.type == type; });
    return at == tabs_.end() ? nullptr : at->newMark;
}

void BlockSaleWindow::addedToStage() {
    if (built_) return;
    // Set before the load starts, so that being put on stage again, even while the pictures are
    // still loading, does not begin a second build.
    built_ = true;
    loader_->load(lifetime().guard([this] {
        // Must run ahead of ready(), because start() arms nothing while tabs_ is empty.
        build();
        ready();
    }));
}

void BlockSaleWindow::build() {
    // Gathered before addTabs(), which reads it to decide which tabs get a "new" mark. Without a
    // player the map stays as it was and is not filled.
    if (Me* me = SuperManager::me()) newSales_ = BlockSaleCatalog::newSalesByType(*me);
    auto strip = std::make_shared<platform::Quad>(pw(), kStripHeight, kStripColor);
    strip->setY(kStripY);
    addChild(strip);
    // Comes before every piece below, as they all take their pictures from atlas_.
    copyPersistentPictures();
    addBack();
    addTabs();
    addGrid();
    addCloseButton();
}

// The shop's own pieces go into the run-time atlas once for the whole visit, ahead of any card.
void BlockSaleWindow::copyPersistentPictures() {
    // May be null, in which case every picture of the shop's own atlas is replaced by its plain
    // patch.
    const TextureAssetHelper* pictures = loader_->assetHelper();
    auto copy = [this](const std::string& name, std::shared_ptr<platform::Texture> texture) {
        atlas_.draw(name, std::make_shared<platform::Image>(std::move(texture)), true);
    };
    for (const StandIn& standIn : kStandIns) {
        auto texture = pictures ? pictures->getTexture(standIn.name) : nullptr;
        copy(standIn.name, texture ? texture : platform::Texture::fromColor(standIn.width, standIn.height, standIn.argb));
    }
    auto close = DialogParts::mainTextureOrStandIn(DialogParts::CLOSE_BUTTON, 80, 80);
    copy(DialogParts::CLOSE_BUTTON, close);
    for (const BlockSaleTab& tab : BlockSaleCatalog::tabs()) {
        for (const auto& [name, width, height] : {std::tuple{tab.iconPicture(), kTabPictureSize, kTabPictureSize},
                                                  std::tuple{tab.captionPicture(), kCaptionWidth, kCaptionHeight}}) {
            auto texture = pictures ? pictures->getTexture(name) : nullptr;
            copy(name, texture ? texture : platform::Texture::fromColor(width, height, kTabPictureColor));
        }
    }
    // Last, because it reads the build button's back out of the atlas again.
    addMergedBuildButton();
}

// One picture of the button with its text serves every card's build button.
void BlockSaleWindow::addMergedBuildButton() {
    auto merged = std::make_shared<platform::Sprite>();
    auto back = persistentImage(BUILD_BUTTON);
    merged->addChild(back);
    auto format = DialogParts::korFormat(kBuildTextSize, DialogParts::WHITE);
    format.bold = true;
    format.hAlign = platform::TextHAlign::Center;
    format.vAlign = platform::TextVAlign::Center;
    // The text field is as large as the back, so centring within the field centres the text on the
    // button.
    merged->addChild(std::make_shared<platform::TextField>(back->width(), back->height(), BUILD_TEXT, format));
    atlas_.draw(BlockSaleSymbol::MERGED_BUILD_BTN_TEX, merged, true);
}

std::shared_ptr<platform::DisplayObject> BlockSaleWindow::persistentImage(const std::string& name) const {
    const auto texture = atlas_.texture(name);
    if (texture) return std::make_shared<platform::Image>(texture);
    // An empty sprite instead of null lets callers position and add the result without a check.
    return std::make_shared<platform::Sprite>();
}

void BlockSaleWindow::addBack() {
    auto band = std::make_shared<platform::Quad>(pw(), kBandHeight, kBandColor);
    band->setY(kBandY);
    addChild(band);
    addChild(persistentImage(TOP_BACK_LEFT));
    auto right = persistentImage(TOP_BACK_RIGHT);
    right->setX(kTopBackRightX);
    addChild(right);
    const auto tile = atlas_.texture(BOTTOM_BACK);
    // Tiles run from the left until the width is covered, the last one possibly reaching past the
    // edge: tiles of 128 fill 1280 with 10 pieces and 1300 with 11. Without the picture the loop
    // does not start.
    for (double x = 0; tile && x < pw(); x += tile->width()) {
        auto piece = std::make_shared<platform::Image>(tile);
        piece->setPosition(x, ph() - kBottomBackMargin - piece->height());
        addChild(piece);
    }
    auto title = persistentImage(TITLE);
    title->setPosition((pw() - title->width()) * 0.5, aboveTop(kTitleY));
    addChild(title);
}

void BlockSaleWindow::addTabs() {
    // Added before the tabs so that it lies behind them, and hidden until select() moves it to a
    // tab.
    highlight_ = persistentImage(TAB_SELECTED);
    centrePivot(*highlight_);
    highlight_->setY(kTabY);
    highlight_->setVisible(false);
    highlight_->setTouchable(false);
    addChild(highlight_);
    const auto& all = BlockSaleCatalog::tabs();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const double x = kTabRow.xOf(i);
        auto back = persistentImage(TAB_BACK);
        centrePivot(*back);
        kTabRow.placeTab(*back, i);
        // The back and the caption are pictures only; the button between them is what takes the
        // press.
        back->setTouchable(false);
        addChild(back);
        Tab tab{all[i].type, std::make_shared<platform::Button>(atlas_.texture(all[i].iconPicture())), nullptr};
        tab.button->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
        centrePivot(*tab.button);
        kTabRow.placeTab(*tab.button, i);
        addChild(tab.button);
        const auto opened = newSales_.find(all[i].type);
        // A type can be present with an empty list, which earns no mark.
        if (opened != newSales_.end() && !opened->second.empty()) {
            tab.newMark = persistentImage(TAB_NEW);
            tab.newMark->setPosition(x + kTabNewShiftX, kTabNewY);
            tab.newMark->setTouchable(false);
            addChild(tab.newMark);
            Transformer::make(tab.newMark)->blink();
        }
        auto caption = persistentImage(all[i].captionPicture());
        centrePivot(*caption);
        kTabRow.placeCaption(*caption, i);
        caption->setTouchable(false);
        addChild(caption);
        // Entries follow the catalogue's order, which start() relies on when it uses tabIndexOf()
        // as an index into tabs_.
        tabs_.push_back(std::move(tab));
    }
}

void BlockSaleWindow::addGrid() {
    grid_ = std::make_shared<GridContainer>(BlockSaleSymbol::WIDTH, BlockSaleSymbol::HEIGHT, kMaxCards, 1, kCardGap, 0,
                                            Padding(kCardMargin, kCardMargin, kCardMargin, kCardMargin));
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), pw(), kGridHeight, "horizontal",
                                               platform::Rectangle(0, 0, pw(), kGridHeight), kGridStep);
    scroller_->setY(kGridY);
    scroller_->add(grid_);
    addChild(scroller_);
}

void BlockSaleWindow::addCloseButton() {
    closeBtn_ = std::make_shared<platform::Button>(atlas_.texture(DialogParts::CLOSE_BUTTON));
    closeBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    centrePivot(*closeBtn_);
    closeBtn_->setPosition(kCloseX, kCloseY);
    // showSymbols() enables it once a tab's cards are laid out.
    closeBtn_->setEnabled(false);
    addChild(closeBtn_);
}

void BlockSaleWindow::start() {
    Window::start();
    // Shown before its pieces were made (a stand-in that skips the loading): nothing to arm.
    if (tabs_.empty()) return;
    // Its pictures live on in the run-time atlas.
    loader_->release();
    borrowHudGauges();
    // Listens on the window itself, since the cards' events bubble up; cards made for later tabs
    // need no listener of their own.
    addEventListener(BlockSaleSymbol::TRIGGERED,
                     lifetime().guard([this](platform::Event& event) { onCardTriggered(event); }));
    SuperManager::eventManager().addButtonTriggerEvent(
        *closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
    for (const Tab& tab : tabs_) {
        // The callback keeps the plain button pointer, not the loop's tab; tabs_ holds the button
        // for as long as the window does.
        const platform::Button* button = tab.button.get();
        SuperManager::eventManager().addButtonTriggerEvent(
            *tab.button, lifetime().guard([this, button](platform::Event&) { select(*button); }));
    }
    watchCardPresses();
    // A type without a tab (a monument) opens the first tab.
    if (blockSale_) type_ = blockSale_->type();
    // Opening goes through the same path as a press, so the first cards appear only after the
    // highlight's delay.
    select(*tabs_[BlockSaleCatalog::tabIndexOf(type_)].button);
}

// A button that is not among the tabs is ignored. Pressing the current tab again is not filtered
// out: its cards are made anew, with fresh counts.
void BlockSaleWindow::select(const platform::Button& tabButton) {
    const auto at = std::find_if(tabs_.begin(), tabs_.end(),
                                 [&tabButton](const Tab& tab) { return tab.button.get() == &tabButton; });
    if (at == tabs_.end()) return;
    const int type = at->type;
    auto& juggler = SuperManager::gameFrame().juggler();
    highlight_->setVisible(true);
    TabRow::popMarker(juggler, highlight_, tabButton, kHighlightFromScale, kSelectSeconds);
    // Making the cards waits 0.1 seconds, as long as the highlight's effect lasts. The type is
    // copied into the callback because the iterator is local.
    juggler.delayCall(lifetime().guard([this, type] { selectType(type); }), kSelectSeconds);
}

void BlockSaleWindow::selectType(int type) {
    type_ = type;
    showSymbols();
    // Sent after showSymbols(), so listeners find the new cards in place.
    dispatchEventWith(TYPE_SELECTED, false, type);
}

void BlockSaleWindow::showSymbols() {
    // The old cards are cleared before the atlas starts a new tab, because their pictures belong
    // to the tab being left.
    scroller_->clear();
    atlas_.startTab();
    Me* me = SuperManager::me();
    if (!me) return;
    std::shared_ptr<BlockSaleSymbol> given;
    for (const auto& sale : BlockSaleCatalog::salesOfType(type_)) {
        auto offer = BlockSaleOffer::of(sale, *me, BlockSaleCatalog::isNewOpened(*sale, *me));
        auto card = BlockSaleSymbol::make(atlas_, std::move(offer));
        grid_->add(card);
        // Matched by key, so the entry handed to the window need not be the same object as the
        // catalogue's.
        if (blockSale_ && sale->key() == blockSale_->key()) given = card;
    }
    // The cards have changed the content's size, so the bounds are renewed before any scrolling to
    // a card.
    scroller_->updateContentBounds();
    closeBtn_->setEnabled(true);
    // Goes out before the scroll below, so a listener must not expect the given card to be in view
    // yet.
    dispatchEventWith(COMPLETE, false);
    if (given) {
        scroller_->goTo(*given);
    } else {
        grid_->hideOutsideSymbols(scroller_->pw(), scroller_->ph());
    }
}

// A pressed card grows a little about its centre and goes back to its slot when the touch ends,
// also at the end of a drag.
void BlockSaleWindow::watchCardPresses() {
    // One listener on the grid serves the cards of every tab, since the grid itself stays while
    // its cards are replaced.
    grid_->addEventListener(platform::TouchEvent::kType, lifetime().guard([this](platform::Event& event) {
        auto* touches = dynamic_cast<platform::TouchEvent*>(&event);
        if (!touches) return;
        const auto card = cardAt(event.target());
        if (!card) return;
        if (touches->getTouch(grid_.get(), platform::TouchPhase::Began)) {
            // Back to the slot first, so that the offset below starts from there and repeated
            // presses cannot add up.
            grid_->arrange(*card);
            const double grow = kCardPressedScale - 1;
            card->setScale(kCardPressedScale);
            // Half the growth is taken off each coordinate to hold the centre still: 257 * 0.02 /
            // 2 = 2.57 to the left and 367 * 0.02 / 2 = 3.67 up.
            card->setPosition(card->x() - card->pw() * grow * 0.5, card->y() - card->ph() * grow * 0.5);
        } else if (touches->getTouch(grid_.get(), platform::TouchPhase::Ended)) {
            card->setScale(1);
            grid_->arrange(*card);
        }
    }));
}

void BlockSaleWindow::onCardTriggered(platform::Event& event) {
    const auto card = cardAt(event.target());
    // An event from outside any card is left to travel on.
    if (!card) return;
    event.stopPropagation();
    // A hidden shop already has a placement under way, so a late press must not start another; a
    // closing one starts none either.
    if (isClosing() || !visible()) return;
    buy(*card);
}

void BlockSaleWindow::buy(const BlockSaleSymbol& card) {
    Me* me = SuperManager::me();
    if (!me) return;
    // The refusal weighs the counts taken when the card was made against the costs the player can
    // pay now. The shop stays open behind the alert.
    if (const auto refusal = card.offer().purchaseRefusal(*me)) {
        SuperManager::windowManager().openAlert(*refusal);
        return;
    }
    // Hidden, not removed: the cards, the atlas and the borrowed gauges stay as they are for the
    // shop's return.
    setVisible(false);
    if (black()) black()->setVisible(false);
    // The placement shows the shop again when it is cancelled; a placement that cannot start at all
    // must not leave the shop hidden for good.
    if (!SuperManager::gameFrame().build(card.blockSale(), card.optionByQty(), toGridPoint_)) {
        setVisible(true);
        if (black()) black()->setVisible(true);
    }
}

void BlockSaleWindow::borrowHudGauges() {
    IGnbContainer* hud = SuperManager::gameFrame().gnbContainer();
    if (!hud) return;
    for (const auto& [gauge, x] : {std::pair{&hud->coinGageBody(), kCoinGaugeX}, std::pair{&hud->diaGageBody(), kDiaGaugeX}}) {
        auto shared = gauge->shared_from_this();
        const bool taken = std::any_of(borrowedGauges_.begin(), borrowedGauges_.end(),
                                       [&shared](const BorrowedGauge& borrowed) { return borrowed.gauge == shared; });
        // A gauge already on the list is skipped; a second record would hold its place in this
        // window instead of its home in the HUD.
        if (taken) continue;
        platform::DisplayObjectContainer* home = gauge->parent();
        // Place, index and visibility are noted before the lines below change them. The index is
        // -1 for a gauge without a parent.
        BorrowedGauge borrowed{shared, {}, gauge->x(), gauge->y(), home ? home->getChildIndex(gauge) : -1,
                               gauge->visible()};
        if (home)
            borrowed.home = std::static_pointer_cast<platform::DisplayObjectContainer>(home->shared_from_this());
        borrowedGauges_.push_back(borrowed);
        gauge->setPosition(x, aboveTop(kGaugeY));
        gauge->setVisible(true);
        addChild(shared);
    }
}

void BlockSaleWindow::returnHudGauges() {
    // Newest first, to undo the borrowing step by step. Gauges at 3 and 4 are noted as 3 and 3,
    // since taking the first moves the second down; putting the second back at 3 and then the
    // first at 3 restores 3 and 4.
    for (auto it = borrowedGauges_.rbegin(); it != borrowedGauges_.rend(); ++it) {
        // A gauge that has since been moved to another parent is left where it is.
        if (it->gauge->parent() != this) continue;
        it->gauge->removeFromParent();
        it->gauge->setPosition(it->x, it->y);
        it->gauge->setVisible(it->visible);
        // The home is held weakly; if it is gone, the gauge regains its values but no parent.
        if (const auto home = it->home.lock()) {
            // The home may have lost children meanwhile: index 5 among 3 children becomes 3, the
            // end of the list. The -1 of a missing parent would become 0.
            const int index = std::clamp(it->index, 0, home->numChildren());
            home->addChildAt(it->gauge, index);
        }
    }
    borrowedGauges_.clear();
}

void BlockSaleWindow::removedFromStage() {
    returnHudGauges();
    // The grid is null if the window leaves before its pictures were loaded. Cards are cleared
    // before the purge because they draw from the atlas.
    if (grid_) grid_->clear(true);
    atlas_.purge();
    // Covers a window that leaves before start() reached its own release.
    loader_->release();
    Me* me = SuperManager::me();
    // The shop level is written on leaving, so every tab drawn during the visit still works with
    // the earlier one.
    if (me && me->myInfo().isNewShop(me->lv())) me->myInfo().setShopLv(me->lv());
}

}  // namespace orvo
