/*
 * Shows one villager's order and moves between three states read from the record: resting, order
 * open, and spin owed. Loading the atlas leads to build, which creates the controls hidden or
 * disabled; start connects them and sets the first state, and tick keeps it up to date while the
 * window is on the ticker. The figure loads on its own and may arrive before or after the rest.
 * Giving the order owes a spin, which swaps the send button for the wheel button; the wheel window
 * then works on the same record, so the rest it starts shows here on the next tick.
 */
#include "ui/npc/NpcWindow.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/IHasIcon.h"
#include "data/block/Npc.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "manager/WindowManager.h"
#include "platform/display/Image.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/ToolTipTouchHelper.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/dialog/DialogParts.h"
#include "ui/npc/NpcOrder.h"
#include "ui/symbol/IconTextSymbol.h"
#include "ui/symbol/SymbolHelper.h"
#include "ui/window/WindowArmatureAsset.h"

namespace orvo {

namespace {
constexpr double kBackY = 38;
constexpr double kNamePlateY = 40;
constexpr int kNameWidth = 240;
constexpr int kNameHeight = 56;
constexpr int kNameSize = 34;
constexpr double kCloseX = 704, kCloseY = 93;
constexpr double kFigureX = 172, kFigureY = 465;
constexpr double kOrderX = 374, kOrderY = 252;
constexpr double kWheelButtonX = 450, kWheelButtonY = 320;
constexpr double kSendX = 374, kSendY = 412;
constexpr int kSendWidth = 300, kSendHeight = 60;
constexpr int kWaitSize = 30;
constexpr int kButtonTextSize = 30;
constexpr unsigned kOrderFontSize = 27;
constexpr double kOrderIconScale = 1;
constexpr std::uint32_t kWaitColor = 0x5A3A1A;
constexpr const char* kPlainBack = "btnBack";
// Without its picture the wheel button is a grey square, so it can still be seen and pressed.
constexpr int kWheelStandInSize = 160;
constexpr std::uint32_t kStandInColor = 0xC0808080;
constexpr const char* kFigureMovement = "1";
}  // namespace

NpcWindow::NpcWindow(int pw, int ph, std::shared_ptr<NpcLog> npcLog)
    : Window(pw, ph), npcLog_(std::move(npcLog)), atlas_(std::make_unique<DialogAtlas>(ATLAS_FILE)) {}

NpcWindow::~NpcWindow() = default;

// The window must already be owned by a shared_ptr, so this cannot be called from the constructor.
std::shared_ptr<NpcWindow> NpcWindow::self() { return std::static_pointer_cast<NpcWindow>(shared_from_this()); }

void NpcWindow::addedToStage() {
    // Guards against building twice when the window is added to the stage again; without a record
    // nothing is loaded at all.
    if (built_ || !npcLog_) return;
    built_ = true;
    // Has to come before build, so that the send button's look and the order cells are worked out
    // from the goods that remain.
    if (Me* me = SuperManager::me()) NpcOrder::dropUndefinedGoods(*me, npcLog_);
    // A record without a villager definition still gets its window, only without a figure and with
    // an empty name.
    if (const auto npc = npcLog_->npc()) {
        figureAsset_ = std::make_unique<WindowArmatureAsset>(FIGURE_ASSET_PREFIX + std::to_string(npc->id()) + ".png");
        figureAsset_->load(lifetime().guard([this] { addFigure(); }));
    }
    atlas_->load(lifetime().guard([this] {
        build();
        ready();
    }));
}

void NpcWindow::build() {
    // The order of these calls is the drawing order, from the back up to the close button. The
    // tooltip helper below needs the grid, so it follows them.
    addBack();
    addNamePlate();
    addOrderGrid();
    addWaitText();
    addWheelButton();
    addSendButton();
    addCloseButton();
    // The tooltips show in the window layer, above every window.
    if (auto* layer = parent()) {
        toolTips_ = std::make_unique<ToolTipTouchHelper>(
            orderGrid_, std::static_pointer_cast<platform::DisplayObjectContainer>(layer->shared_from_this()));
    }
    // Ticks may come from here on, before start has run; removedFromStage takes the window off the
    // ticker again.
    SuperManager::ticker().add(self(), false);
    if (SuperManager::hasGameFrame() && SuperManager::gameFrame().isDeveloperRun()) {
        // This changes the villager's record itself, not just what the window shows.
        npcLog_->setDuration(DEVELOPER_REST_SECONDS);
    }
}

void NpcWindow::addBack() {
    if (auto texture = atlas_->texture(BACK_PICTURE)) {
        auto back = std::make_shared<platform::Image>(texture);
        back->setY(kBackY);
        addChild(back);
    }
}

void NpcWindow::addNamePlate() {
    if (auto texture = atlas_->texture(NAME_PLATE_PICTURE)) {
        auto plate = std::make_shared<platform::Image>(texture);
        plate->setPosition((pw() - plate->width()) / 2, 0);
        addChild(plate);
    }
    const auto npc = npcLog_->npc();
    auto name = DialogParts::makeText(kNameWidth, kNameHeight, npc ? npc->name() : "", kNameSize, DialogParts::WHITE);
    // Centred on the width, and upright round kNamePlateY: 40 - 56 / 2 puts the top of the text at
    // 12.
    name->setPosition((pw() - kNameWidth) / 2.0, kNamePlateY - kNameHeight / 2.0);
    addChild(name);
}

void NpcWindow::addCloseButton() {
    closeBtn_ = DialogParts::makeCloseButton();
    closeBtn_->setPivot(closeBtn_->width() * 0.5, closeBtn_->height() * 0.5);
    closeBtn_->setPosition(kCloseX, kCloseY);
    closeBtn_->setEnabled(false);
    addChild(closeBtn_);
}

// A figure that is missing or fails to load leaves the window without one.
void NpcWindow::addFigure() {
    // Not tested for null, because addedToStage loads the figure only when the villager exists.
    const auto npc = npcLog_->npc();
    figure_ = figureAsset_->build(FIGURE_ARMATURE_PREFIX + std::to_string(npc->id()));
    if (!figure_) return;
    figure_->display()->setPosition(kFigureX, kFigureY);
    figure_->display()->setTouchable(false);
    // Index 1 puts the figure just over the first child and beneath those after it. If it arrives
    // before build has added anything, the index drops to 0, as 1 would lie past the end.
    addChildAt(figure_->display(), std::min<int>(1, numChildren()));
    platform::WorldClock::shared()->add(figure_);
    // An armature without this movement is shown but not set playing.
    if (figure_->animation().hasAnimation(kFigureMovement)) figure_->animation().gotoAndPlay(kFigureMovement);
}

void NpcWindow::addOrderGrid() {
    orderGrid_ = std::make_shared<GridContainer>(ORDER_CELL_WIDTH, ORDER_CELL_HEIGHT, ORDER_COLUMNS, 1);
    orderGrid_->setPosition(kOrderX, kOrderY);
    addChild(orderGrid_);
}

void NpcWindow::addWaitText() {
    // As large as the three order cells together, 300 by 150, and at the same place: the text and
    // the grid take turns there.
    waitTF_ = DialogParts::makeText(ORDER_COLUMNS * ORDER_CELL_WIDTH, ORDER_CELL_HEIGHT, "", kWaitSize, kWaitColor);
    waitTF_->setPosition(kOrderX, kOrderY);
    waitTF_->setVisible(false);
    addChild(waitTF_);
}

void NpcWindow::addWheelButton() {
    auto texture = atlas_->texture(WHEEL_BUTTON_PICTURE);
    if (!texture) texture = platform::Texture::fromColor(kWheelStandInSize, kWheelStandInSize, kStandInColor);
    wheelBtn_ = std::make_shared<platform::Button>(texture);
    wheelBtn_->setPosition(kWheelButtonX, kWheelButtonY);
    // Hidden until start finds a spin owed or onSend earns one.
    wheelBtn_->setVisible(false);
    addChild(wheelBtn_);
}

// Its back tells in advance whether a press gives the order.
void NpcWindow::addSendButton() {
    Me* me = SuperManager::me();
    // Checked once, as the button is built. Later calls change whether the button shows and is
    // enabled, but not its back.
    const bool canGive = me && NpcOrder::canGive(*me, *npcLog_);
    sendBtn_ = DialogParts::makeWideButton(kSendWidth, kSendHeight, GIVE_TEXT,
                                           canGive ? DialogParts::BUTTON_BACK : kPlainBack);
    sendBtn_->setTextFormat(DialogParts::korFormat(kButtonTextSize, DialogParts::WHITE));
    sendBtn_->setPosition(kSendX, kSendY);
    // Disabled and hidden until start has attached the handler and read the record's state.
    sendBtn_->setEnabled(false);
    sendBtn_->setVisible(false);
    addChild(sendBtn_);
}

void NpcWindow::start() {
    Window::start();
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
    events.addButtonTriggerEvent(*sendBtn_, lifetime().guard([this](platform::Event&) { onSend(); }));
    events.addButtonTriggerEvent(*wheelBtn_, lifetime().guard([this](platform::Event&) { onWheel(); }));
    closeBtn_->setEnabled(true);
    showOrders();
    Me* me = SuperManager::me();
    // A spin left over from an earlier visit brings the wheel button up at once, in place of the
    // order.
    const bool spinOwed = npcLog_->hasSpin();
    wheelBtn_->setVisible(spinOwed);
    orderGrid_->setVisible(!spinOwed);
    sendBtn_->setVisible(!spinOwed);
    sendBtn_->setEnabled(me && NpcOrder::canGive(*me, *npcLog_));
    // Called last because a running rest overrides what was just set: it hides the grid and the
    // send button and shows the time left without waiting for the ticker.
    tick();
}

void NpcWindow::showOrders() {
    // Emptied first, so that a repeated call replaces the cells instead of adding to them.
    orderGrid_->clear();
    for (const auto& cost : npcLog_->costs()) {
        const auto good = cost->data();
        // A good without a definition has no icon to show and gets no cell.
        if (!good) continue;
        const Me* me = SuperManager::me();
        auto cell = std::make_shared<IconTextSymbol>(ORDER_CELL_WIDTH, ORDER_CELL_HEIGHT, SymbolHelper::makeIcon(good.get()),
                                                     kOrderIconScale, false, kOrderFontSize);
        const std::int64_t owned = me ? me->findQty(cost->key()) : 0;
        // The amount is shown without its sign: with 3 owned, a cost of -5 or of 5 reads "3/5".
        cell->setText(std::to_string(owned) + "/" + std::to_string(std::abs(cost->qty())));
        cell->setHasIcon(std::dynamic_pointer_cast<IHasIcon>(good));
        orderGrid_->add(cell);
    }
}

void NpcWindow::tick() {
    // The send button is made after the grid, the wait text and the wheel button, so once it
    // exists the others used below exist too.
    if (!sendBtn_) return;
    const std::int64_t left = npcLog_->leftTime();
    const bool resting = left > 0;
    if (resting) {
        sendBtn_->setEnabled(false);
        sendBtn_->setVisible(false);
        orderGrid_->setVisible(false);
        waitTF_->setText(TimeStringHelper::makeKorLeftTimeStr(static_cast<int>(left)) + LEFT_SUFFIX);
    } else {
        orderGrid_->setVisible(true);
        sendBtn_->setVisible(true);
        // Enabled whether or not the goods suffice; NpcOrder::give makes that check itself and
        // changes nothing when one is lacking.
        sendBtn_->setEnabled(true);
        wheelBtn_->setEnabled(true);
    }
    // The wait text shows exactly while the rest runs, so it never lies over a visible grid.
    waitTF_->setVisible(resting);
    // An owed spin comes before a new order: this undoes the visibility set above and leaves the
    // place to the wheel button.
    if (npcLog_->hasSpin()) sendBtn_->setVisible(false);
}

void NpcWindow::onSend() {
    Me* me = SuperManager::me();
    // A refused order leaves both the record and the window as they were.
    if (!me || !NpcOrder::give(*me, npcLog_)) return;
    orderGrid_->clear();
    wheelBtn_->setVisible(true);
    // The record now owes a spin, so this tick hides the send button at once.
    tick();
    // Sent last, so listeners find the window already in its new state.
    dispatchEventWith(ORDER_COMPLETE, false);
}

void NpcWindow::onWheel() {
    // Hidden before the wheel opens, so a second press cannot open another one.
    wheelBtn_->setVisible(false);
    SuperManager::windowManager().openNpcWheelWindow(npcLog_);
}

void NpcWindow::removedFromStage() {
    // The ticker goes first, so that no tick reaches a window whose parts are being released.
    SuperManager::ticker().remove(this);
    if (toolTips_) toolTips_->dispose();
    // The helper was built on the grid and the window layer, so it is let go as soon as the window
    // leaves that layer.
    toolTips_.reset();
    // The figure leaves the skeletal clock with its asset.
    figure_.reset();
    // Null when the record had no villager, since no figure was requested then.
    if (figureAsset_) figureAsset_->release();
    atlas_->release();
}

}  // namespace orvo
