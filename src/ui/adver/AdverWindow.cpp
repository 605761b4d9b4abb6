/*
 * Runs two independent reads side by side, the player's own advert into a panel and everyone
 * else's into a strip of cards. build() must finish the notices and the grid before it starts the
 * reads, because both use them unchecked. Each part has its own notice whose button repeats only
 * that part's read, so one may fail while the other shows its content. The panel is made by the
 * first answer and reset by later ones or by a fresh post, whereas the cards are thrown away and
 * rebuilt with each answer.
 */
#include "ui/adver/AdverWindow.h"

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/IHasIcon.h"
#include "eventType/TouchEventType.h"
#include "manager/WindowManager.h"
#include "net/trade/TradeService.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "ui/adver/AdverLogSymbol.h"
#include "ui/adver/MyAdverPanel.h"
#include "ui/dialog/DialogParts.h"
#include "ui/selling/TradeNotice.h"
#include "ui/selling/TradeScreenParts.h"

namespace orvo {

namespace {
constexpr double kTitleX = 60;
constexpr double kTitleY = 40;
constexpr double kTitleWidth = 426;
constexpr double kTitleHeight = 106;
constexpr int kTitleSize = 44;
constexpr double kPanelRightInset = 100;
constexpr double kPanelY = 20;
constexpr double kBoardY = 260;
constexpr double kCloseInset = 44;

}  // namespace

AdverWindow::AdverWindow(int pw, int ph) : TradeWindow(pw, ph, ATLAS_WIDTH, ATLAS_HEIGHT) {}

AdverWindow::~AdverWindow() = default;

void AdverWindow::build() {
    // The back grows on both sides and starts at a negative offset to stay centred: in a window
    // 1280 wide it runs from -100 to 1380.
    addBack(pw() + 2 * BACK_OVERHANG, ph() + 2 * BACK_OVERHANG, -BACK_OVERHANG, -BACK_OVERHANG);
    addTitle();
    const double panelX = pw() - kPanelRightInset - MyAdverPanel::WIDTH;
    // The notice has the panel's size and place, and showMyAdvert() later copies its position for
    // the panel, so moving the notice here moves both.
    myAdverNotice_ = std::make_shared<TradeNotice>(MyAdverPanel::WIDTH, MyAdverPanel::HEIGHT,
                                                   lifetime().guard([this] { readMyAdvert(); }));
    myAdverNotice_->setPosition(panelX, kPanelY);
    addChild(myAdverNotice_);
    addBoard();
    closeBtn_ = DialogParts::addCloseButton(*this, pw() - kCloseInset, kCloseInset);
    // The two reads go out together; their answers may come in either order.
    readMyAdvert();
    readBoard();
}

void AdverWindow::addTitle() {
    // Without the plate's texture the title still appears, as bare text in the same place.
    if (auto plate = DialogParts::mainTexture(TITLE_PLATE)) {
        auto image = std::make_shared<platform::Image>(plate);
        image->setPosition(kTitleX, kTitleY);
        image->setWidth(kTitleWidth);
        image->setHeight(kTitleHeight);
        image->setTouchable(false);
        addChild(image);
    }
    auto title = TradeScreenParts::text(kTitleWidth, kTitleHeight, TITLE_TEXT, kTitleSize, 0x3A2A10);
    title->setPosition(kTitleX, kTitleY);
    addChild(title);
}

// Two cards to a column, column after column: a strip that scrolls sideways reaches every card.
void AdverWindow::addBoard() {
    // The view of 1120 by 440 measures two cards of 560 across and two of 220 down.
    grid_ = std::make_shared<GridContainer>(AdverLogSymbol::WIDTH, AdverLogSymbol::HEIGHT, ROWS, ROWS);
    grid_->setFillColumns(true);
    auto list = addCellList(grid_, VIEW_WIDTH, VIEW_HEIGHT, ScrollDirection::HORIZONTAL, (pw() - VIEW_WIDTH) / 2.0,
                            kBoardY, [this] { onCardTapped(); }, [this] { readBoard(); });
    scroller_ = list.scroller;
    boardNotice_ = list.notice;
}

void AdverWindow::readMyAdvert() {
    myAdverNotice_->hide();
    TradeService* trade = TradeScreenParts::service();
    if (!trade) return myAdverNotice_->show(TradeProblem::closed());
    trade->billboard().readMyAdvert(whileOpen([this](const AdverLogPtr& advert) { showMyAdvert(advert); }),
                                    whileOpen([this](const TradeProblem& problem) {
                                        if (!problem.text.empty()) myAdverNotice_->show(problem);
                                    }));
}

void AdverWindow::showMyAdvert(const AdverLogPtr& adverLog) {
    // A repeated read or a new post reuses the panel; making another would stack it over the
    // first.
    if (myAdverPanel_) return myAdverPanel_->reset(adverLog);
    myAdverPanel_ = MyAdverPanel::make(
        adverLog, lifetime().guard([this](const AdverLogPtr& posted) { showMyAdverLog(posted); }));
    myAdverPanel_->setPosition(myAdverNotice_->x(), myAdverNotice_->y());
    addChild(myAdverPanel_);
}

void AdverWindow::showMyAdverLog(const AdverLogPtr& adverLog) {
    // An advert that comes before the panel exists is dropped here, not kept for later; the panel
    // then shows what its own read brings.
    if (myAdverPanel_ && adverLog) myAdverPanel_->reset(adverLog);
}

void AdverWindow::readBoard() {
    boardNotice_->hide();
    icons().clear();
    grid_->clear(true);
    // The bounds are brought up to date here as well as in showSymbols(), which does not run when
    // the service is closed or the read fails.
    scroller_->updateContentBounds();
    TradeService* trade = TradeScreenParts::service();
    if (!trade) return boardNotice_->show(TradeProblem::closed());
    trade->billboard().readAdverts(whileOpen([this](const AdverLogList& cards) { showSymbols(cards); }),
                                   whileOpen([this](const TradeProblem& problem) {
                                       if (!problem.text.empty()) boardNotice_->show(problem);
                                   }));
}

void AdverWindow::showSymbols(const AdverLogList& cards) {
    icons().clear();
    grid_->clear(true);
    // pictureSource is a plain pointer into villager, so villager has to stay in scope until the
    // last card is made. If the data is null or has no icon, the cast gives null and iconOf gets
    // that.
    const auto villager = DataManager::current().getDataByKey(CARD_PICTURE);
    const auto* pictureSource = dynamic_cast<const IHasIcon*>(villager.get());
    TradeService* trade = TradeScreenParts::service();
    const std::string myId = trade ? trade->context().myId() : std::string();
    for (const auto& advert : cards) {
        // The player's own advert has the panel, so it gets no card.
        if (!advert || advert->key() == myId) continue;
        std::vector<std::shared_ptr<platform::Image>> goods;
        // Each listing adds an entry, a null icon included, so that position i here remains
        // listing i of the advert.
        for (const auto& entry : advert->sellings())
            goods.push_back(icons().iconOf(dynamic_cast<const IHasIcon*>(entry->data().get())));
        // The inset is taken off twice per direction: 560 by 220 less 2 * 8 gives a back of 544 by
        // 204.
        auto back = TradeScreenParts::stretched(pictures(), TradeScreenParts::CARD_BACK,
                                                AdverLogSymbol::WIDTH - 2 * AdverLogSymbol::BACK_INSET,
                                                AdverLogSymbol::HEIGHT - 2 * AdverLogSymbol::BACK_INSET);
        grid_->add(AdverLogSymbol::make(advert, icons().iconOf(pictureSource), std::move(back), std::move(goods)));
    }
    scroller_->updateContentBounds();
}

// Gives the first match. The grid owns the card, so the plain pointer must not be kept across a
// new read or showSymbols(), which clear the grid.
AdverLogSymbol* AdverWindow::cardOf(const std::string& playerId) const {
    if (!grid_) return nullptr;
    for (const auto& symbol : grid_->symbols()) {
        auto* card = dynamic_cast<AdverLogSymbol*>(symbol.get());
        if (card && card->adverLog() && card->adverLog()->key() == playerId) return card;
    }
    return nullptr;
}

void AdverWindow::onCardTapped() {
    auto* card = scroller_->getAncesstorOfTouchTargetByClass<AdverLogSymbol>();
    if (!card) return;
    // The card is passed as a shared pointer because the stall window holds on to it and may do so
    // after the board has been cleared.
    SuperManager::windowManager().openAdverLogWindow(std::static_pointer_cast<AdverLogSymbol>(card->shared_from_this()));
}

void AdverWindow::removedFromStage() {
    if (grid_) grid_->clear(true);
    TradeWindow::removedFromStage();
}

}  // namespace orvo
