/*
 * Plays back a payout that is already settled. start() lists the helpers from the record, has
 * CoopPayout collect the reward, then reads the resulting favours. From there beatFavour() runs
 * once per helper card on the juggler until the OK button appears, and onOk() sends the won cells
 * flying before a delayed close. helperCards_, newFavours_ and beats_ share one index, so the
 * cards and favours must keep the same order.
 */
#include "ui/coop/CoopRewardWindow.h"

#include "app/SuperManager.h"
#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "log/Me.h"
#include "log/object/CoopLog.h"
#include "log/object/NpcLog.h"
#include "manager/UIManager.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "ui/coop/CoopNpcSelectSymbol.h"
#include "ui/coop/CoopRowLayout.h"
#include "ui/dialog/DialogParts.h"
#include "ui/npc/NpcXpPanel.h"
#include "ui/symbol/NewGainSymbol.h"

namespace orvo {

namespace {
constexpr double kHelpersY = 140;
constexpr double kGap = 10;
constexpr int kWonSize = 140;
constexpr double kWonY = 380;
constexpr int kOkWidth = 120, kOkHeight = 80;
constexpr double kOkAboveBottom = 80;
constexpr double kCloseFromRight = 120;
constexpr int kButtonTextSize = 30;
}  // namespace

CoopRewardWindow::CoopRewardWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView)
    : Window(pw, ph), coopView_(coopView) {}

CoopRewardWindow::~CoopRewardWindow() = default;

void CoopRewardWindow::addedToStage() {
    // Arriving on the stage again must not add a second pair of buttons. Both buttons have to
    // exist before start(), which dereferences them, so ready() comes last.
    if (built_) return;
    built_ = true;
    okBtn_ = DialogParts::makeWideButton(kOkWidth, kOkHeight, OK_TEXT);
    okBtn_->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    okBtn_->setPosition(pw() / 2.0, ph() - kOkAboveBottom);
    okBtn_->setVisible(false);
    addChild(okBtn_);
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setPosition(pw() - kCloseFromRight, 0);
    addChild(closeBtn_);
    ready();
}

void CoopRewardWindow::start() {
    Window::start();
    Me* me = SuperManager::me();
    const auto coopLog = coopView_ ? coopView_->coopLog() : nullptr;
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*okBtn_, lifetime().guard([this](platform::Event&) { onOk(); }));
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { onClose(); }));
    // Without a player or a record nothing is given and OK stays hidden, which leaves the close
    // button as the way out. given_ keeps a repeated start() from collecting twice.
    if (!me || !coopLog || given_) return;
    given_ = true;
    // The cards are built from the record's seats, so this must come before collect(), which
    // changes the record.
    addHelpers();
    const auto reward = CoopPayout::collect(*me, coopLog);
    // Each card moves to its own villager's favour: a seat whose villager has no definition has no
    // card, so the cards do not follow the seats one for one.
    for (const auto& card : helperCards_) {
        // Read after collect(), so the gauge moves to the new favour. A villager without a record
        // still pushes 0, which keeps the indexes in step with the cards.
        const auto npcLog = me->npcLogger().findAs<NpcLog>(card->npc()->key());
        newFavours_.push_back(npcLog ? npcLog->favor() : 0);
    }
    addWon(reward.won);
    // With no cards there would be no beat to reveal the button.
    if (helperCards_.empty()) {
        okBtn_->setVisible(true);
        return;
    }
    SuperManager::gameFrame().juggler().repeatCall(lifetime().guard([this] { beatFavour(); }), FAVOUR_BEAT,
                                                   static_cast<int>(helperCards_.size()));
}

void CoopRewardWindow::addHelpers() {
    std::vector<std::shared_ptr<GridSymbol>> cells = CoopRowLayout::helperCards(*coopView_->coopLog());
    // The downcast holds because CoopRowLayout::helperCards() puts nothing but CoopNpcSelectSymbol
    // objects in its list.
    for (const auto& cell : cells) helperCards_.push_back(std::static_pointer_cast<CoopNpcSelectSymbol>(cell));
    CoopRowLayout::addCentredRow(*this, cells, pw() / 2.0, kHelpersY, kGap);
}

void CoopRewardWindow::addWon(const DataQtyList& won) {
    std::vector<std::shared_ptr<GridSymbol>> cells;
    for (const auto& gain : won) {
        auto cell = NewGainSymbol::make(kWonSize, kWonSize, gain, 1);
        wonCells_.push_back(cell);
        cells.push_back(cell);
    }
    CoopRowLayout::addCentredRow(*this, cells, pw() / 2.0, kWonY, kGap);
}

// The k-th beat moves the k-th villager's gauge; "확인" follows the last.
void CoopRewardWindow::beatFavour() {
    // With three cards, beats_ is 0, 1 and 2 on the three calls. The third raises it to 3, which
    // shows OK.
    if (beats_ < helperCards_.size() && beats_ < newFavours_.size())
        helperCards_[beats_]->xpGage()->update(newFavours_[beats_]);
    ++beats_;
    if (beats_ >= helperCards_.size()) okBtn_->setVisible(true);
}

void CoopRewardWindow::onOk() {
    if (isClosing()) return;
    okBtn_->setVisible(false);
    if (coopView_) coopView_->hideAllSlot();
    for (std::size_t i = 0; i < wonCells_.size(); ++i) {
        const auto& cell = wonCells_[i];
        // Three cells pass 0, 0.1 and 0.2 here, while the close below waits 3 * 0.4 = 1.2. With
        // nothing won the wait is 0.
        SuperManager::uiManager().showFlysingSymbol(cell->dataQty(), cell->localToGlobal({0, 0}), FLIGHT_STEP * double(i));
        cell->setVisible(false);
    }
    SuperManager::gameFrame().juggler().delayCall(lifetime().guard([this] { dispatchCloseEvent(); }),
                                                  CLOSE_STEP * double(wonCells_.size()));
}

// The heads leave the building however the window closes: the action is over.
void CoopRewardWindow::onClose() {
    if (coopView_) coopView_->hideAllSlot();
    dispatchCloseEvent();
}

}  // namespace orvo
