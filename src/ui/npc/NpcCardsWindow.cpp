/*
 * Runs one row of cards from opening to leaving. build makes an empty scroller and a disabled
 * close button; start needs both, connects the button, has the subclass fill the grid through
 * addCards, and passes taps to its onCardTapped. Leaving the stage empties the grid, so the next
 * start does not add to old cards.
 */
#include "ui/npc/NpcCardsWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "eventType/TouchEventType.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/npc/NpcCard.h"

namespace orvo {

namespace {
constexpr double kCloseFromRight = 120;
// Enough columns for every villager in one row.
constexpr int kMaxCards = 200;
}  // namespace

NpcCardsWindow::NpcCardsWindow(int pw, int ph, int sideMargin, bool closeShrinksWhenDown)
    : AtlasWindow(pw, ph, ATLAS_FILE), sideMargin_(sideMargin), closeShrinksWhenDown_(closeShrinksWhenDown) {}

NpcCardsWindow::~NpcCardsWindow() = default;

const TextureAssetHelper* NpcCardsWindow::assetHelper() const { return atlas().assetHelper(); }

void NpcCardsWindow::build() {
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setScaleWhenDown(closeShrinksWhenDown_ ? UIConfig::SCALE_WHEN_DOWN : 1.0);
    closeBtn_->setPosition(pw() - kCloseFromRight, 0);
    // Stays disabled until start has attached the handler that closes the window.
    closeBtn_->setEnabled(false);
    grid_ = std::make_shared<GridContainer>(NpcCard::WIDTH, NpcCard::HEIGHT, kMaxCards, 1, CARD_GAP, 0,
                                            Padding(0, sideMargin_, 0, sideMargin_));
    scroller_ = std::make_shared<GridScroller>(SuperManager::gameFrame().juggler(), pw(), NpcCard::HEIGHT,
                                               "horizontal", platform::Rectangle(0, 0, pw(), NpcCard::HEIGHT));
    scroller_->setPosition(0, (ph() - NpcCard::HEIGHT) / 2.0);
    scroller_->add(grid_);
    addChild(scroller_);
    // Added after the scroller, so it lies on top where the two overlap.
    addChild(closeBtn_);
}

void NpcCardsWindow::start() {
    Window::start();
    SuperManager::eventManager().addButtonTriggerEvent(
        *closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
    closeBtn_->setEnabled(true);
    // The cards must be in the grid first, because the scroller's content bounds and the centring
    // are both measured from it.
    addCards();
    scroller_->updateContentBounds();
    centreRow();
    scroller_->addEventListener(TouchEventType::TAP, lifetime().guard([this](platform::Event& event) {
        event.stopPropagation();
        // A tap that finds no card among the touch target's ancestors does nothing.
        if (auto* card = scroller_->getAncesstorOfTouchTargetByClass<NpcCard>()) onCardTapped(*card);
    }));
}

void NpcCardsWindow::addCard(const std::shared_ptr<NpcCard>& card) { grid_->add(card); }

// A row narrower than the screen stands in its middle.
void NpcCardsWindow::centreRow() {
    // On a screen 1280 wide, a row of 900 starts at x 190; a row of 1500 would give -110, which is
    // held at 0 so that its first card stays reachable.
    const double rowWidth = grid_->bounds().width;
    scroller_->setX(std::max(0.0, (pw() - rowWidth) / 2));
}

void NpcCardsWindow::removedFromStage() {
    // The grid is null when the window leaves before build has run.
    if (grid_) grid_->clear(true);
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
