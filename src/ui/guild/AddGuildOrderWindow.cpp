/*
 * Collects a quantity of the guild order's item and hands it to the guild store. The item and the
 * maximum are fixed when the window is constructed; the step buttons all go through choose(),
 * which keeps the quantity within them. deliver() charges the player and logs the contribution
 * before the store answers, so a refusal has to reverse both. While an answer is awaited,
 * delivering_ blocks new choices and a second delivery.
 */
#include "ui/guild/AddGuildOrderWindow.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/IHasIcon.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "platform/core/Log.h"
#include "ui/gage/GuildPurchaseGageBody.h"
#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 48;
constexpr double kTitleY = 20;
constexpr double kIconY = 170;
constexpr int kGageWidth = 300;
constexpr int kGageHeight = 60;
constexpr double kGageY = 250;
constexpr double kQtyY = 330;
constexpr int kQtySize = 40;
constexpr double kStepY = 410;
constexpr int kStepSize = 60;
constexpr int kAllWidth = 100;
constexpr double kStepGap = 20;
constexpr double kActionsFromBottom = 110;
constexpr int kActionWidth = 180;
constexpr int kActionHeight = 70;
constexpr double kActionGap = 20;

// No guild or no current order gives an empty key.
std::string orderItemOf(const Guild* guild) {
    return guild && guild->currentOrder() ? guild->currentOrder()->dataKey() : std::string();
}
int stockOf(const std::string& key) {
    const Me* me = SuperManager::me();
    const std::int64_t stock = me ? me->findQty(key) : 0;
    // The lower bound of 0 keeps the maximum from going negative, and a stock beyond int stops at
    // the int limit.
    return int(std::clamp<std::int64_t>(stock, 0, std::numeric_limits<int>::max()));
}
}  // namespace

// The stock is looked up by the key already in chosen_, which works because chosen_ is declared
// before maxQty_.
AddGuildOrderWindow::AddGuildOrderWindow(int pw, int ph, std::shared_ptr<Guild> guild)
    : Window(pw, ph), guild_(std::move(guild)), chosen_(orderItemOf(guild_.get()), 0), maxQty_(stockOf(chosen_.key())) {}

AddGuildOrderWindow::~AddGuildOrderWindow() = default;

std::shared_ptr<AddGuildOrderWindow> AddGuildOrderWindow::make(int pw, int ph, std::shared_ptr<Guild> guild) {
    return std::make_shared<AddGuildOrderWindow>(pw, ph, std::move(guild));
}

void AddGuildOrderWindow::addedToStage() {
    // The confirm button marks the window as built, so a second joining adds no duplicates.
    if (!okBtn_) build();
}

void AddGuildOrderWindow::build() {
    GuildParts::addBack(*this, pw(), ph());
    GuildParts::addText(*this, TITLE, pw(), kTitleSize, 0, kTitleY, "center");
    const auto item = DataManager::current().getDataByKey(chosen_.key());
    // Data that is missing or has no icon fails the cast, and the window then goes without a
    // picture.
    if (dynamic_cast<const IHasIcon*>(item.get())) {
        auto icon = SymbolHelper::makeIcon(item.get());
        icon->setPosition(pw() / 2.0, kIconY);
        icon->setTouchable(false);
        addChild(icon);
    }
    // The gauge stands for the order's progress, which this window does not show yet.
    gage_ = std::make_shared<GuildPurchaseGageBody>(kGageWidth, kGageHeight);
    gage_->setPosition((pw() - kGageWidth) / 2.0, kGageY);
    addChild(gage_);
    qtyTF_ = GuildParts::addText(*this, "0", pw(), kQtySize, 0, kQtyY, "center");
    // The three step buttons are centred as one row: in a window 600 wide they start at 170, 250
    // and 370.
    const double stepsLeft = (pw() - 2 * kStepSize - kAllWidth - 2 * kStepGap) / 2.0;
    minusBtn_ = GuildParts::addButton(*this, lifetime(), kStepSize, kStepSize, "-", stepsLeft, kStepY,
                                      [this] { choose(chosen_.qty() - 1); });
    allBtn_ = GuildParts::addButton(*this, lifetime(), kAllWidth, kStepSize, "ALL", stepsLeft + kStepSize + kStepGap,
                                    kStepY, [this] { choose(maxQty_); });
    plusBtn_ = GuildParts::addButton(*this, lifetime(), kStepSize, kStepSize, "+",
                                     stepsLeft + kStepSize + kAllWidth + 2 * kStepGap, kStepY,
                                     [this] { choose(chosen_.qty() + 1); });
    const double actionsLeft = (pw() - 2 * kActionWidth - kActionGap) / 2.0;
    const double actionsY = ph() - kActionsFromBottom;
    okBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kActionHeight, "확인", actionsLeft, actionsY,
                                   [this] { deliver(); });
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kActionHeight, "닫기",
                                      actionsLeft + kActionWidth + kActionGap, actionsY, [this] { dispatchCloseEvent(); });
    ready();
}

// Between 0 and the stock the window opened with; the text then shows the choice.
void AddGuildOrderWindow::choose(int qty) {
    // A quantity out of range is ignored, not clamped: "-" at 0 and "+" at the maximum leave the
    // choice as it is. During a delivery the choice stays at what was handed over.
    if (delivering_ || qty < 0 || qty > maxQty_) return;
    chosen_.setQty(qty);
    qtyTF_->setText(std::to_string(qty) + "/" + std::to_string(maxQty_));
}

void AddGuildOrderWindow::deliver() {
    Me* me = SuperManager::me();
    GuildStore* store = GuildStore::installed();
    const auto order = guild_ ? guild_->currentOrder() : nullptr;
    const int qty = chosen_.qty();
    // Every condition is tested before anything is charged, so a press that fails one leaves the
    // stock and the order untouched.
    if (qty <= 0 || !store || !me || !order || delivering_ || isClosing()) return;
    // The refusal callback may run after the window is gone, so it gets its own copies of these
    // values and of the order pointer.
    const std::string playerID = me->objectId();
    const std::string item = chosen_.key();
    // A negative amount takes goods away and a positive one returns them: delivering 5 passes -5
    // here, and a refusal passes 5.
    me->costItem(item, -qty);
    order->addLog(playerID, qty);
    GuildParts::saveGame();
    // Set before the store is called; if the store answered within the call, setting it afterwards
    // would undo the reset made by the callback.
    delivering_ = true;
    okBtn_->setEnabled(false);
    // The window's share of a refusal is wrapped separately, because the callback that returns the
    // goods must not depend on the window.
    auto refused = lifetime().guard([this] { onRefused(); });
    store->deliver(
        guild_, order->key(), playerID, qty, lifetime().guard([this] {
            delivering_ = false;
            dispatchCloseEvent();
        }),
        // The goods come back whether or not the window is still open.
        [order, playerID, item, qty, refused](const std::string& error) mutable {
            platform::logWarning("the guild did not take the delivery: " + error);
            // The player is looked up again, since the answer may come much later than the press.
            if (Me* player = SuperManager::me()) player->costItem(item, qty);
            order->takeBackLog(playerID, qty);
            GuildParts::saveGame();
            // The window is told last, after the goods and the log have been restored and saved.
            refused();
        });
}

// The chosen quantity is kept, so the same delivery can be tried again at once.
void AddGuildOrderWindow::onRefused() {
    delivering_ = false;
    okBtn_->setEnabled(true);
}

}  // namespace orvo
