/*
 * Lets the player seat villagers and start a co-op action, with CoopSetup holding the choices and
 * this window showing them. build() lays out the static parts with both buttons disabled; start()
 * connects them and fills the grids and seats from the action. A seat button opens the picker,
 * whose answer comes back through onNpcSelected() and refreshes the chances. onStart() passes the
 * record to the view before closing, because removedFromStage() looks at that record to decide
 * whether the seated heads stay.
 */
#include "ui/coop/CoopWindow.h"

#include "app/SuperManager.h"
#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "data/meta/CoopAction.h"
#include "data/meta/LuckyGain.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/Slot.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/coop/CoopGainSymbol.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/npc/NpcSelectWindow.h"
#include "ui/symbol/NewDataQtyLogSymbol.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 48;
constexpr int kTitleHeight = 60;
// The window covers the screen from its top left corner and the HUD's level bar stays over it: the
// title goes just below the bar, as wide as the goal line so that it leaves the grids clear.
constexpr double kTitleY = GNBContainer::XP_Y + GNBContainer::XP_HEIGHT + 4;
constexpr int kCellWidth = 120, kCellHeight = 110;
constexpr int kGridColumns = 2, kGridRows = 3;
constexpr int kGainColumnGap = 10;
constexpr double kGridY = 150;
constexpr double kCostX = 40;
// Two columns of 120 and the gap of 10 make the grid 250 wide. Starting 290 from the right edge,
// it leaves the same margin of 40 as the cost grid has on the left.
constexpr double kGainFromRight = 40 + 2 * kCellWidth + kGainColumnGap;
constexpr double kGridBackPadding = 10;
constexpr std::uint32_t kGridBackColor = 0xF4E3C1;
constexpr int kGoalSize = 30;
constexpr int kGoalWidth = 600, kGoalHeight = 50;
constexpr double kGoalY = kTitleY + kTitleHeight + 6;
constexpr double kStartAboveBottom = 80;
constexpr int kStandInWidth = 240, kStandInHeight = 80;
constexpr int kSeatStandInSize = 70;
constexpr double kCostIconScale = 0.8;
constexpr double kCloseFromRight = 120;
constexpr const char* kStartText = "시작";
}  // namespace

CoopWindow::CoopWindow(int pw, int ph, const std::shared_ptr<CoopView>& coopView)
    : AtlasWindow(pw, ph, ATLAS_FILE),
      coopView_(coopView),
      setup_(coopView ? coopView->coop() : nullptr) {}

CoopWindow::~CoopWindow() = default;

void CoopWindow::build() {
    addTitle();
    addGrids();
    // The banner is optional. It is added before the goal text so that the text is drawn over it.
    if (auto banner = atlas().texture(BANNER_PICTURE)) {
        auto image = std::make_shared<platform::Image>(banner);
        image->setPosition((pw() - image->width()) / 2, kGoalY - 10);
        addChild(image);
    }
    npcBtnHolder_ = std::make_shared<platform::Sprite>();
    // The seat buttons do not depend on this offset, since addSeats() converts their stage
    // positions into the holder's own coordinates.
    npcBtnHolder_->setPosition(pw() * 0.5, ph() * 0.2);
    addChild(npcBtnHolder_);
    addGoal();
    addButtons();
}

void CoopWindow::addTitle() {
    const auto coop = setup_.coop();
    titleTF_ =
        DialogParts::makeText(kGoalWidth, kTitleHeight, coop ? coop->name() : "", kTitleSize, DialogParts::WHITE);
    titleTF_->setPosition((pw() - kGoalWidth) / 2.0, kTitleY);
    addChild(titleTF_);
}

void CoopWindow::addGrids() {
    costGrid_ = std::make_shared<GridContainer>(kCellWidth, kCellHeight, kGridColumns, kGridRows);
    costGrid_->setPosition(kCostX, kGridY);
    gainGrid_ = std::make_shared<GridContainer>(kCellWidth, kCellHeight, kGridColumns, kGridRows, kGainColumnGap);
    gainGrid_->setPosition(pw() - kGainFromRight, kGridY);
    for (const auto& grid : {costGrid_, gainGrid_}) {
        // Both backs get the same size, 2 * 120 + 10 + 20 = 270 wide and 3 * 110 + 20 = 350 high.
        // Each is added before its grid so that it lies underneath.
        const double width = kGridColumns * kCellWidth + kGainColumnGap + 2 * kGridBackPadding;
        auto back = ShapeHelper::makeRoundRect(width, kGridRows * kCellHeight + 2 * kGridBackPadding, 16,
                                               kGridBackColor, 0.85);
        back->setPosition(grid->x() - kGridBackPadding, grid->y() - kGridBackPadding);
        addChild(back);
        addChild(grid);
    }
}

void CoopWindow::addGoal() {
    const auto& action = setup_.action();
    const std::string goal =
        action ? action->name() + "(" + TimeStringHelper::makeKorLeftTimeStr(action->duration()) + ")" : "";
    goalTF_ = DialogParts::makeText(kGoalWidth, kGoalHeight, goal, kGoalSize, DialogParts::WHITE);
    goalTF_->setPosition((pw() - kGoalWidth) / 2.0, kGoalY);
    addChild(goalTF_);
}

void CoopWindow::addButtons() {
    auto startPicture = atlas().texture(START_PICTURE);
    startBtn_ = startPicture ? std::make_shared<platform::Button>(startPicture)
                             : DialogParts::makeWideButton(kStandInWidth, kStandInHeight, kStartText);
    // With the pivot in the middle, the position below is the button's centre, whichever of the
    // two buttons was made.
    startBtn_->setPivot(startBtn_->width() / 2, startBtn_->height() / 2);
    startBtn_->setPosition(pw() / 2.0, ph() - kStartAboveBottom);
    // Disabled until start() has connected the handlers; the close button is treated the same way.
    startBtn_->setEnabled(false);
    addChild(startBtn_);
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setPosition(pw() - kCloseFromRight, 0);
    closeBtn_->setEnabled(false);
    addChild(closeBtn_);
}

void CoopWindow::start() {
    Window::start();
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*startBtn_, lifetime().guard([this](platform::Event&) { onStart(); }));
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
    startBtn_->setEnabled(true);
    closeBtn_->setEnabled(true);
    // The buttons are enabled before this return, so a building without an action can still be
    // closed. Pressing start there is refused, as there are no seats to fill.
    if (!setup_.action()) return;
    addGains();
    addCosts();
    addSeats();
}

void CoopWindow::addGains() {
    for (const auto& gain : setup_.action()->luckyGains()) gainGrid_->add(CoopGainSymbol::make(gain));
    // Nobody is seated yet, so the sum is 0 and each card begins at a chance of 0.
    showChances();
}

void CoopWindow::addCosts() {
    for (const auto& cost : setup_.action()->costs())
        costGrid_->add(NewDataQtyLogSymbol::make(kCellWidth, kCellHeight, cost, kCostIconScale));
}

// Each seat button stands just below its seat on the building, which the zoom has brought under it.
void CoopWindow::addSeats() {
    const auto armature = coopView_ ? coopView_->armature() : nullptr;
    // Without an armature this is false for each name, so seatNames() returns an empty list and
    // the loop below never dereferences the null pointer.
    const auto hasSlot = [&armature](const std::string& name) { return armature && armature->getSlot(name) != nullptr; };
    auto seatPicture = atlas().texture(SEAT_PICTURE);
    if (!seatPicture) seatPicture = platform::Texture::fromColor(kSeatStandInSize, kSeatStandInSize, 0xC0808080);
    for (const auto& seatName : setup_.seatNames(hasSlot)) {
        auto button = std::make_shared<platform::Button>(seatPicture);
        button->setName(seatName);
        // The pivot is the middle of the bottom edge, so SEAT_BELOW_SLOT places the button's
        // bottom 40 below the slot's origin.
        button->setPivot(button->width() / 2, button->height());
        const auto& slot = armature->getSlot(seatName)->container();
        // The slot and the holder belong to different display trees, so the point goes through
        // stage coordinates. It is taken once, here; the buttons do not follow a building that
        // moves later.
        const auto onScreen = slot->localToGlobal({0, 0});
        const auto inHolder = npcBtnHolder_->globalToLocal(onScreen);
        button->setPosition(inHolder.x, inHolder.y + SEAT_BELOW_SLOT);
        npcBtnHolder_->addChild(button);
        // seatName is captured by value because the loop variable is gone by the time the button
        // is pressed.
        SuperManager::eventManager().addButtonTriggerEvent(
            *button, lifetime().guard([this, seatName](platform::Event&) { onSeatButton(seatName); }));
    }
}

void CoopWindow::onSeatButton(const std::string& seatName) {
    // The picker's callback may outlive this window. A weak pointer neither keeps the window alive
    // nor calls into it once it is gone.
    auto weak = std::weak_ptr<CoopWindow>(std::static_pointer_cast<CoopWindow>(shared_from_this()));
    picker_ = SuperManager::windowManager().openNpcSelectWindow(
        setup_.coop(), [weak, seatName](const std::shared_ptr<Npc>& npc) {
            if (auto window = weak.lock()) window->onNpcSelected(seatName, npc);
        });
}

void CoopWindow::onNpcSelected(const std::string& seatName, const std::shared_ptr<Npc>& npc) {
    auto& windows = SuperManager::windowManager();
    // A refusal returns before the picker is closed, so the player can choose another villager for
    // the same seat.
    if (setup_.seat(seatName, npc) == CoopSetup::SeatChoice::AlreadySeated) {
        windows.openAlert(ALREADY_SEATED_TEXT);
        return;
    }
    if (auto picker = picker_.lock()) picker->dispatchCloseEvent();
    // Hiding the button takes the filled seat out of the player's reach, so a seat once given is
    // not offered again in this window.
    if (auto button = npcBtnHolder_->getChildByName(seatName)) button->setVisible(false);
    if (coopView_) {
        coopView_->seat(seatName, npc->key());
        // The armature, the slot and its child armature may each be absent; the seat still counts,
        // and only the stopping of the animation is skipped.
        auto* slot = coopView_->armature() ? coopView_->armature()->getSlot(seatName) : nullptr;
        if (slot && slot->childArmature()) slot->childArmature()->animation().stop();
    }
    showChances();
}

void CoopWindow::showChances() {
    Me* me = SuperManager::me();
    if (!me || !setup_.coop()) return;
    const int levelSum = CoopSetup::levelSum(*setup_.coop(), setup_.seated(), me->npcLogger());
    for (const auto& cell : gainGrid_->symbols()) {
        // A cell of another type would make this reference cast throw std::bad_cast, so gainGrid_
        // may hold only the CoopGainSymbol cells that addGains() puts there.
        auto& card = dynamic_cast<CoopGainSymbol&>(*cell);
        // The value passed is not capped: a base chance of 0.3 at a sum of 5 gives 1.5 here, while
        // the record made by CoopSetup::start() gets 1.
        card.showProb(CoopSetup::chanceOf(card.luckyGain()->prob(), levelSum));
    }
}

void CoopWindow::onStart() {
    Me* me = SuperManager::me();
    if (!me) return;
    // This is a local copy of the view's pointer. For a building without a record,
    // CoopSetup::start() fills in the copy, and setCoopLog() below hands it to the view.
    auto coopLog = coopView_ ? coopView_->coopLog() : nullptr;
    switch (setup_.start(*me, coopLog)) {
    case CoopSetup::Start::CostsShort:
        SuperManager::windowManager().openAlert(COSTS_SHORT_TEXT);
        // Both refusals leave the window open with its seats kept, so the player can put things
        // right and press start again.
        return;
    case CoopSetup::Start::NobodySeated:
        SuperManager::windowManager().openAlert(NOBODY_SEATED_TEXT);
        return;
    case CoopSetup::Start::Started:
        break;
    }
    if (coopView_) {
        // Must come before the close: hideUnstartedHeads() asks the view for its record, and would
        // clear the heads if the view still had none.
        coopView_->setCoopLog(coopLog);
        coopView_->tick();
    }
    dispatchCloseEvent();
}

// Heads seated without a start do not stay on the building.
void CoopWindow::hideUnstartedHeads() {
    if (!coopView_) return;
    const auto& coopLog = coopView_->coopLog();
    // No record means that no action was ever started here, and a ready one means that none is
    // under way. In any other state the heads belong to a started action and stay.
    if (!coopLog || coopLog->isReady()) coopView_->hideAllSlot();
}

void CoopWindow::removedFromStage() {
    // Done on leaving the stage rather than in a button handler, so it covers the close button, a
    // successful start and any other removal alike.
    hideUnstartedHeads();
    AtlasWindow::removedFromStage();
}

}  // namespace orvo
