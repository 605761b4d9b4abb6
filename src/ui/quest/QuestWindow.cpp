/*
 * Loads the quest atlas, builds the window's content from one quest log and handles the hints and
 * the close. A hint button's event bubbles from its row to the window, which opens a balloon
 * there; the balloon's go event comes back and followHint turns the goal into steps on the map or
 * in the shop. Such steps run only after the windows have closed, so they capture what they need
 * and not the window. The rows and the balloon borrow the atlas, so it must be loaded before they
 * are built and released after they are gone.
 */
#include "ui/quest/QuestWindow.h"

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/meta/Quest.h"
#include "data/meta/QuestGoal.h"
#include "log/Me.h"
#include "manager/QuestHintFinder.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/blockView/FactoryView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/IMapCamera.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gnb/HudPicture.h"
#include "ui/quest/QuestGoalHintPanel.h"
#include "ui/quest/QuestGoalLogSymbol.h"
#include "ui/quest/QuestWindowEventType.h"
#include "ui/symbol/FlyingRewardCells.h"
#include "ui/symbol/LevelUpGainSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {

constexpr double kTitleX = 245, kTitleY = 22, kTitleWidth = 280, kTitleHeight = 48;
constexpr int kTitleSizeAboveLarge = 3;
constexpr double kFaceX = 180, kFaceY = 40, kFaceScale = 0.65;
constexpr double kCloseX = 724, kCloseY = 80;
// A grid with one row however many cells it gets.
constexpr std::int32_t kOneRowColumns = 1 << 20;

// Once every window has closed, the camera goes to the view, and for a factory its window opens
// there. The view is held weakly: a view taken off the map meanwhile needs no visit.
void zoomTo(const QuestHintFinder::Step& step) {
    // The fields are copied out because the deferred call may run after the caller's list of steps
    // is gone.
    std::weak_ptr<BlockView> view = step.view;
    const QuestHintFinder::Aim aim = step.aim;
    const bool opensFactoryWindow = step.opensFactoryWindow;
    SuperManager::windowManager().closeAllAndThen([view, aim, opensFactoryWindow] {
        const auto shown = view.lock();
        // Looked up when the windows have closed, not when the hint was pressed, as the frame or
        // its camera may be missing by then.
        IMapCamera* camera = SuperManager::hasGameFrame() ? SuperManager::gameFrame().mapViewContainer() : nullptr;
        if (!shown || !camera) return;
        std::function<void()> arrived;
        if (opensFactoryWindow) {
            // The view is locked again on arrival, since it can leave the map while the camera
            // moves. A view that is no factory opens nothing.
            arrived = [view] {
                if (auto factory = std::dynamic_pointer_cast<FactoryView>(view.lock()))
                    SuperManager::windowManager().openFactoryWindow(factory);
            };
        }
        camera->zoomInTo(shown->x(), shown->y(), aim.globalXRatio, aim.globalYRatio, aim.toScaleRatio,
                         aim.maxDuration, std::move(arrived));
    });
}

void openBuildShop(const std::shared_ptr<BlockSale>& blockSale) {
    // The capture shares ownership, so the sale stays alive until the windows have closed.
    SuperManager::windowManager().closeAllAndThen(
        [blockSale] { SuperManager::windowManager().openBlockSaleWindow(blockSale); });
}

}  // namespace

// quest_ is read from the member questLog_, which is declared first and therefore already set;
// swapping the two declarations would break this.
QuestWindow::QuestWindow(int pw, int ph, QuestLogPtr questLog)
    : Window(pw, ph), questLog_(std::move(questLog)), quest_(questLog_ ? questLog_->quest() : nullptr), atlas_(ATLAS) {}

QuestWindow::~QuestWindow() = default;

void QuestWindow::addedToStage() {
    // Keeps the listeners and the atlas load from being set up a second time.
    if (built_) return;
    built_ = true;
    addEventListener(QuestWindowEventType::HINT_TRIGGERED, lifetime().guard([this](platform::Event& event) {
        // The request is dealt with here, so it goes no further up than this window.
        event.stopPropagation();
        if (auto* row = dynamic_cast<QuestGoalLogSymbol*>(event.target())) openHint(*row);
    }));
    addEventListener(platform::TouchEvent::kType, lifetime().guard([this](platform::Event& event) {
        if (auto* touch = dynamic_cast<platform::TouchEvent*>(&event)) onTouch(*touch);
    }));
    // ready() waits for the load because the goal rows ask the atlas for their pictures while they
    // are built.
    atlas_.load(lifetime().guard([this] {
        showBack();
        ready();
    }));
}

void QuestWindow::showBack() {
    // Index 0 puts the back behind whatever has been added already. If the atlas lacks the
    // picture, the window goes without a back.
    if (auto texture = atlas_.texture(BACK)) addChildAt(std::make_shared<platform::Image>(texture), 0);
}

// The window reads its quest once, here: later changes of the goal records are not followed.
void QuestWindow::start() {
    Window::start();
    addTitle();
    addFace();
    addGoals();
    addCloseButton();
    addGains();
}

void QuestWindow::addTitle() {
    auto format = SymbolHelper::format(FontEmbed::KOR_HEAD, UIConfig::LARGE_KOR_SIZE() + kTitleSizeAboveLarge,
                                       UIConfig::DEFAULT_FONT_COLOR());
    format.bold = true;
    titleTF_ = SymbolHelper::makeText(kTitleWidth, kTitleHeight, quest_ ? quest_->localName() : "", format);
    SymbolHelper::fitInBox(*titleTF_, format.size / 2);
    titleTF_->setPosition(kTitleX, kTitleY);
    titleTF_->setTouchable(false);
    addChild(titleTF_);
}

void QuestWindow::addFace() {
    faceImg_ = quest_ ? HudPicture::npcFace(quest_->npcID()) : nullptr;
    if (!faceImg_) return;
    faceImg_->setScale(kFaceScale);
    faceImg_->setPosition(kFaceX, kFaceY);
    addChild(faceImg_);
}

void QuestWindow::addGoals() {
    goalGrid_ = std::make_shared<GridContainer>(QuestGoalLogSymbol::WIDTH, QuestGoalLogSymbol::HEIGHT, 1, 1);
    goalGrid_->setPosition(GOALS_X, GOALS_Y);
    addChild(goalGrid_);
    if (!questLog_) return;
    for (const auto& goalLog : questLog_->questGoalLogs()) {
        // A record whose goal is missing gets no row, so the grid can hold fewer rows than the log
        // has records.
        if (goalLog->questGoal()) goalGrid_->add(QuestGoalLogSymbol::make(atlas_, goalLog));
    }
}

void QuestWindow::addCloseButton() {
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setPivot(closeBtn_->width() / 2, closeBtn_->height() / 2);
    closeBtn_->setPosition(kCloseX, kCloseY);
    closeBtn_->setScaleWhenDown(UIConfig::SCALE_WHEN_DOWN);
    addChild(closeBtn_);
    EventManager::current().addButtonTriggerEvent(*closeBtn_,
                                                  lifetime().guard([this](platform::Event&) { onClosePressed(); }));
}

void QuestWindow::addGains() {
    gainGrid_ = std::make_shared<GridContainer>(GAIN_WIDTH, GAIN_HEIGHT, kOneRowColumns, 1);
    if (quest_) {
        for (const auto& gain : quest_->showingGains()) gainGrid_->add(LevelUpGainSymbol::make(gain));
    }
    // Measured after the cells are in, as the row is centred by its real width: a row 336 wide
    // starts at (774 - 336) / 2 = 219. An empty grid counts as 0 wide.
    const double rowWidth = gainGrid_->symbols().empty() ? 0 : gainGrid_->bounds().width;
    gainGrid_->setPosition((CONTENT_WIDTH - rowWidth) / 2, GAINS_Y);
    addChild(gainGrid_);
}

// Only a booked quest flies its rewards: one whose goals became met while the window stood open was
// not booked, so nothing flies for it, and its next tap in the column completes it.
void QuestWindow::onClosePressed() {
    if (!closeBtn_->enabled() || isClosing()) return;
    // The window stays open while the rewards fly, so the button is switched off at the first
    // press; a second one would fly them again.
    closeBtn_->setEnabled(false);
    if (!questLog_ || !questLog_->isComplete()) return dispatchCloseEvent();
    flyGains();
    // The wait grows with the number of cells. With three, the icons start 0.1 s apart and the
    // window closes after 0.6 s, well after the last has set off; with none the delay is 0.
    const double closeDelay = CLOSE_STEP_SECONDS * static_cast<double>(gainGrid_->symbols().size());
    SuperManager::gameFrame().juggler().delayCall(lifetime().guard([this] { dispatchCloseEvent(); }), closeDelay);
}

void QuestWindow::flyGains() {
    FlyingRewardCells::flyAndHide(*gainGrid_, FLIGHT_STAGGER_SECONDS, 1, UIManager::kFlightFontSize);
}

void QuestWindow::openHint(QuestGoalLogSymbol& row) {
    // At most one balloon is open at a time, so the one before goes first.
    closeHint();
    const auto goal = row.questGoalLog() ? row.questGoalLog()->questGoal() : nullptr;
    hintPanel_ = std::make_shared<QuestGoalHintPanel>(HINT_PANEL_WIDTH, HINT_PANEL_HEIGHT, atlas_, goal);
    // Going through global coordinates takes in the grid's and the row's own positions. For an
    // unscaled row at the grid's origin, (495, 15) becomes (115 + 495, 127 + 15) = (610, 142).
    const platform::Point anchor = globalToLocal(row.localToGlobal({HINT_OFFSET_X, HINT_OFFSET_Y}));
    hintPanel_->setPosition(anchor.x, anchor.y);
    // The handler captures the goal itself, because the window lets go of the balloon before it
    // follows the hint.
    hintPanel_->addEventListener(QuestWindowEventType::HINT_GO_TRIGGERED,
                                 lifetime().guard([this, goal](platform::Event&) {
                                     // The balloon goes by itself once it has told of the press.
                                     hintPanel_.reset();
                                     followHint(goal);
                                 }));
    addChild(hintPanel_);
    // Sent last, so a listener finds the balloon already placed and added to the window.
    dispatchEventWith(HINT_PANEL_ADDED, false, hintPanel_);
}

void QuestWindow::closeHint() {
    if (!hintPanel_) return;
    hintPanel_->close();
    hintPanel_.reset();
}

void QuestWindow::onTouch(platform::TouchEvent& event) {
    const auto touch = event.getTouch(this, platform::TouchPhase::Began);
    // A touch that begins inside the balloon leaves it open, or its go button could not be
    // pressed. Touching another row's hint button closes this balloon first, and the button's
    // trigger then opens the new one.
    if (hintPanel_ && touch && !isInHintPanel(touch->target().get())) closeHint();
}

bool QuestWindow::isInHintPanel(const platform::DisplayObject* object) const {
    // The touched object is often a part of the balloon, such as its button, so the search climbs
    // through the parents. A null object gives false, which counts as a touch outside.
    for (const platform::DisplayObject* node = object; node; node = node->parent())
        if (node == hintPanel_.get()) return true;
    return false;
}

void QuestWindow::followHint(const std::shared_ptr<QuestGoal>& goal) {
    auto* mapView = SuperManager::hasGameFrame() ? dynamic_cast<MapView*>(SuperManager::gameFrame().mapView()) : nullptr;
    Me* me = SuperManager::me();
    // If the goal, the map or the player is missing, nothing happens and the window stays open.
    if (!goal || !mapView || !me) return;
    for (const auto& step : QuestHintFinder(mapView->finder(), *me).find(*goal)) {
        // A step with a sale leads to the shop; the others are visits to a view on the map.
        if (step.blockSale) {
            openBuildShop(step.blockSale);
        } else {
            zoomTo(step);
        }
    }
}

void QuestWindow::removedFromStage() {
    // Also clears hintPanel_, which would otherwise keep the balloon alive after the children are
    // removed.
    closeHint();
    // The rows and the balloon draw from the atlas, so they go before it.
    removeChildren(0, -1, true);
    atlas_.release();
}

}  // namespace orvo
