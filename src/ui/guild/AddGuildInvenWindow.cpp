/*
 * Lets the player pick a quantity between fixed bounds and leaves the transfer to whoever opened
 * the window. The limit is worked out once, in the constructor, from the player's stock or from
 * the storage and the silo, and the selector gets it when the window first joins the stage.
 * Nothing here changes a stock: both buttons only send the close event, and the choice is read
 * through selectedQty().
 */
#include "ui/guild/AddGuildInvenWindow.h"

#include <algorithm>
#include <limits>

#include "app/SuperManager.h"
#include "log/Me.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 36;
constexpr double kTitleY = 30;
constexpr double kIconY = 170;
constexpr int kLabelSize = 28;
constexpr int kLabelWidth = 90;
constexpr double kSelectorY = 270;
constexpr int kSelectorWidth = 260;
constexpr int kSelectorHeight = 40;
constexpr double kSideMargin = 20;
constexpr int kActionWidth = 160;
constexpr int kActionHeight = 70;
constexpr double kActionGap = 20;
constexpr double kActionsFromBottom = 100;

// Counts are 64-bit and the selector works in int, so a larger count stops at the int limit
// instead of wrapping: 3000000000 becomes 2147483647.
int toInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

// limit_ reads the member dataLog_, since the parameter has been moved from by then; this relies
// on dataLog_ being declared before limit_. Without a data log the limit is 0.
AddGuildInvenWindow::AddGuildInvenWindow(int pw, int ph, DataLogPtr dataLog, int maxInvenQty, bool putIn)
    : Window(pw, ph),
      dataLog_(std::move(dataLog)),
      maxInvenQty_(maxInvenQty),
      putIn_(putIn),
      limit_(dataLog_ ? limitOf(*dataLog_, putIn) : 0) {}

AddGuildInvenWindow::~AddGuildInvenWindow() = default;

// Putting in, the player's stock; taking out, the stored count, or the silo's free space when that
// is smaller.
int AddGuildInvenWindow::limitOf(const DataLog& dataLog, bool putIn) {
    const Me* me = SuperManager::me();
    if (!me) return 0;
    if (putIn) return toInt(me->findQty(dataLog.key()));
    // With 50 stored and a silo holding 80 of 100, the limit is 20; if the silo held 110, it would
    // be -10.
    return toInt(std::min(dataLog.qty(), me->maxSiloQty() - me->siloQty()));
}

// Before the window is built there is no selector, and the quantity counts as 0.
int AddGuildInvenWindow::selectedQty() const { return selector_ ? selector_->qty() : 0; }

void AddGuildInvenWindow::addedToStage() {
    // Built once, and not at all without a data log, which build() reads unchecked.
    if (!okBtn_ && dataLog_) build();
}

void AddGuildInvenWindow::build() {
    GuildParts::addBack(*this, pw(), ph());
    const auto item = dataLog_->data();
    // Goods whose data is not found are titled with their key.
    GuildParts::addFittedText(*this, item ? item->name() : dataLog_->key(), pw() - 2 * kSideMargin, 60, kTitleSize,
                              kSideMargin, kTitleY, "center");
    auto icon = SymbolHelper::makeIcon(item.get());
    icon->setPosition(pw() / 2.0, kIconY);
    icon->setTouchable(false);
    addChild(icon);
    // Label and selector are centred as one row: in a window 600 wide the label starts at 125 and
    // the selector at 215.
    const double rowLeft = (pw() - kLabelWidth - kSelectorWidth) / 2.0;
    auto label = GuildParts::addText(*this, "수량", kLabelWidth, kLabelSize, rowLeft, 0);
    // The label's height is known only once it exists, so it is added at 0 and then moved to the
    // middle of the selector's height.
    label->setY(kSelectorY + (kSelectorHeight - label->height()) / 2);
    selector_ = std::make_shared<MinMaxQtySelector>(kSelectorWidth, kSelectorHeight);
    selector_->resetQty(0, 0, limit_);
    selector_->setPosition(rowLeft + kLabelWidth, kSelectorY);
    addChild(selector_);
    const double actionsLeft = (pw() - 2 * kActionWidth - kActionGap) / 2.0;
    const double actionsY = ph() - kActionsFromBottom;
    okBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kActionHeight, "확인", actionsLeft, actionsY,
                                   [this] { dispatchCloseEvent(); });
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kActionHeight, "닫기",
                                      actionsLeft + kActionWidth + kActionGap, actionsY, [this] { dispatchCloseEvent(); });
    ready();
}

}  // namespace orvo
