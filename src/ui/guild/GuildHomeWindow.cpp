/*
 * Shows the player's own guild with its current order and moves on to the next order when this one
 * ends. The guild is handed in or loaded through the store; if there is none, an alert is shown
 * and the window closes. showGuild() builds the parts once, fills them and joins the ticker, which
 * then keeps the remaining time up to date. Running out of time, a skip and a delivery that fills
 * the order all go through nextOrder() and then checkPastOrders(), in that order, so that a result
 * just produced can be shown. Other guild windows open through openChild().
 */
#include "ui/guild/GuildHomeWindow.h"
#include "helper/PlayerText.h"

#include <string>

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/DataManager.h"
#include "data/IHasIcon.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/gnb/GnbPictures.h"
#include "ui/guild/AddGuildOrderWindow.h"
#include "ui/guild/GuildDetailWindow.h"
#include "ui/guild/GuildHelpWindow.h"
#include "ui/guild/GuildInvenWindow.h"
#include "ui/guild/GuildOrderLogSymbol.h"
#include "ui/guild/GuildOrderResultWindow.h"
#include "ui/guild/GuildParts.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr const char* kSettingPicture = "settingBtn";
constexpr double kLeft = 40;
// Header: the name, then a line of rank, level and members.
constexpr double kNameY = 20;
// The name ends at 40 + 640 = 680, short of the first button at 720.
constexpr double kNameWidth = 640;
constexpr double kNameHeight = 60;
constexpr int kNameSize = 40;
constexpr double kInfoY = 95;
constexpr int kInfoSize = 24;
constexpr double kInfoLabelGap = 10;
// Three columns of label, gap and value, each ending before the next begins: rank takes 40 to 190,
// level 200 to 480 and members 490 to 690. A wider value needs the columns after it moved.
constexpr double kRankX = kLeft;
constexpr int kRankLabelWidth = 70;
constexpr int kRankWidth = 70;
constexpr double kLevelX = 200;
constexpr int kLevelLabelWidth = 70;
constexpr int kLevelWidth = 200;
constexpr double kMembersX = 490;
constexpr int kMembersLabelWidth = 100;
constexpr int kMembersWidth = 90;
// The guild's buttons at the top right.
constexpr double kButtonsY = 20;
constexpr int kButtonHeight = 60;
constexpr double kInvenX = 720;
constexpr int kInvenWidth = 140;
constexpr double kHelpX = 870;
constexpr int kHelpWidth = 200;
// Skip stands in a second line under the storage button: 20 + 60 + 10 = 90. It ends at 150, above
// the order panel at 170.
constexpr double kSkipY = 90;
constexpr int kSkipWidth = 140;
// Measured to the middle of the picture, not its left edge, because its pivot is centred.
constexpr double kSettingFromRight = 150;
constexpr double kSettingY = 50;
constexpr int kCloseSize = 60;
constexpr double kCloseInset = 10;
// The order panel on the left.
constexpr double kPanelY = 170;
// The panel reaches from 40 to 720, which leaves 40 before the contributors at 760.
constexpr double kPanelWidth = 680;
constexpr double kPanelBottomMargin = 30;
// From here to the deliver button, places count from the panel's own corner, since these parts are
// children of the panel.
constexpr double kIconX = 100;
constexpr double kIconY = 80;
constexpr double kTimeX = 200;
constexpr double kTimeLabelY = 20;
constexpr double kTimeY = 70;
constexpr int kTimeWidth = 460;
constexpr int kTimeSize = 36;
constexpr int kLabelSize = 28;
constexpr int kRewardLabelWidth = 160;
constexpr double kRewardLabelX = 20;
constexpr double kRewardX = 190;
constexpr double kTotalY = 170;
constexpr double kMineY = 250;
constexpr int kDeliverWidth = 200;
constexpr int kDeliverHeight = 80;
// Measured from the panel's bottom to the button's top, so 110 - 80 = 30 stays free below it.
constexpr double kDeliverFromBottom = 110;
// The contributors on the right.
constexpr double kContributorsX = 760;
constexpr double kContributorsLabelY = 170;
constexpr double kContributorsY = 220;
constexpr double kContributorsBottomMargin = 30;
// With a single column this is the limit on contributors, set far beyond what a list would hold.
constexpr int kMaxRows = 100000;

// Finish times are compared with the ticker's clock, both when the guild is opened and while it is
// shown, so the two checks cannot disagree about the time.
std::int64_t now() { return SuperManager::ticker().currentTime(); }
}  // namespace

GuildHomeWindow::GuildHomeWindow(int pw, int ph, std::shared_ptr<Guild> guild) : Window(pw, ph), guild_(std::move(guild)) {}

// remove() takes the plain pointer, which still works here; shared_from_this can no longer give an
// owner during destruction.
GuildHomeWindow::~GuildHomeWindow() { SuperManager::ticker().remove(this); }

std::shared_ptr<GuildHomeWindow> GuildHomeWindow::make(int pw, int ph, std::shared_ptr<Guild> guild) {
    return std::make_shared<GuildHomeWindow>(pw, ph, std::move(guild));
}

void GuildHomeWindow::addedToStage() {
    if (asked_) return;
    // Set before anything else, so that coming back to the stage neither loads a second time nor
    // repeats the alert.
    asked_ = true;
    const Me* me = SuperManager::me();
    // The player's guild id decides first: with an empty one even a guild handed to the
    // constructor is not shown.
    if (!me || me->guildID().empty()) return tellNoGuild();
    if (guild_) return showGuild();
    loadGuild();
}

void GuildHomeWindow::removedFromStage() { SuperManager::ticker().remove(this); }

// Without a store there is nowhere to load the player's guild from.
void GuildHomeWindow::loadGuild() {
    GuildStore* store = GuildStore::installed();
    if (!store) return tellNoGuild();
    // Me is used untested because addedToStage() has just checked it.
    store->loadGuild(SuperManager::me()->guildID(), lifetime().guard([this](std::shared_ptr<Guild> guild) {
                         // The guard covers a window that is gone, this test one that still exists
                         // but is closing; neither should build itself or open an alert.
                         if (isClosing()) return;
                         guild_ = std::move(guild);
                         // A load can succeed and still bring no guild, which is treated like not
                         // having one.
                         if (!guild_) return tellNoGuild();
                         showGuild();
                     }),
                     lifetime().guard([this](const std::string& error) {
                         platform::logWarning("the player's guild could not be read: " + error);
                         if (!isClosing()) tellNoGuild();
                     }));
}

void GuildHomeWindow::tellNoGuild() {
    // The window stays behind the alert and closes through the alert's callback.
    SuperManager::windowManager().openAlert(NO_GUILD_TEXT, lifetime().guard([this] { dispatchCloseEvent(); }));
}

void GuildHomeWindow::showGuild() {
    // The methods below use the current order without testing it, so a guild that has none stops
    // here and is treated as no guild.
    if (!guild_->currentOrder()) return tellNoGuild();
    if (!built_) build();
    showGuildDetail();
    // Joins the ticker last, when the texts that tick() writes to exist and have been filled.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

void GuildHomeWindow::build() {
    built_ = true;
    GuildParts::addBack(*this, pw(), ph());
    buildHeader();
    buildOrderPanel();
    buildContributors();
}

void GuildHomeWindow::buildHeader() {
    // Built empty, like the other value fields; showGuildDetail() fills them in.
    nameTF_ = GuildParts::addFittedText(*this, "", kNameWidth, kNameHeight, kNameSize, kLeft, kNameY);
    // Only the value field is returned, as the label never changes after this.
    const auto addInfo = [this](const char* label, double x, int labelWidth, int valueWidth) {
        GuildParts::addText(*this, label, labelWidth, kInfoSize, x, kInfoY, "left", GuildParts::DARK_GREY);
        return GuildParts::addText(*this, "", valueWidth, kInfoSize, x + labelWidth + kInfoLabelGap, kInfoY);
    };
    rankTF_ = addInfo("랭킹", kRankX, kRankLabelWidth, kRankWidth);
    lvTF_ = addInfo("레벨", kLevelX, kLevelLabelWidth, kLevelWidth);
    memberTF_ = addInfo("조합원", kMembersX, kMembersLabelWidth, kMembersWidth);

    // The buttons read guild_ when they are tapped, so each child window gets the guild held at
    // that moment.
    invenBtn_ = GuildParts::addButton(*this, lifetime(), kInvenWidth, kButtonHeight, "창고", kInvenX, kButtonsY, [this] {
        openChild(GuildInvenWindow::make(INVEN_WIDTH, INVEN_HEIGHT, guild_));
    });
    helpBtn_ = GuildParts::addButton(*this, lifetime(), kHelpWidth, kButtonHeight, "도와주세요", kHelpX, kButtonsY,
                                     [this] { openChild(GuildHelpWindow::make(HELP_WIDTH, HELP_HEIGHT, guild_)); });
    skipBtn_ = GuildParts::addButton(*this, lifetime(), kSkipWidth, kButtonHeight, "스킵", kInvenX, kSkipY,
                                     [this] { skip(); });
    settingBtn_ = GnbPictures::button(kSettingPicture);
    // The pivot goes to the middle before the position is set, so that the position means the
    // centre of the picture.
    GnbPictures::centrePivot(*settingBtn_);
    settingBtn_->setPosition(pw() - kSettingFromRight, kSettingY);
    addChild(settingBtn_);
    // A picture button comes without a handler, so its tap is connected here and not in
    // addButton().
    GuildParts::wire(*settingBtn_, lifetime(),
                     [this] { openChild(GuildDetailWindow::make(DETAIL_WIDTH, DETAIL_HEIGHT, guild_)); });
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kCloseSize, kCloseSize, "닫기", pw() - kCloseSize - kCloseInset,
                                      kCloseInset, [this] { dispatchCloseEvent(); });
}

void GuildHomeWindow::buildOrderPanel() {
    orderPanel_ = std::make_shared<platform::Sprite>();
    orderPanel_->setPosition(kLeft, kPanelY);
    addChild(orderPanel_);
    // At a window height of 720 the panel is 720 - 170 - 30 = 520 high and the deliver button
    // starts at 410 within it.
    const double panelHeight = ph() - kPanelY - kPanelBottomMargin;
    GuildParts::addBack(*orderPanel_, kPanelWidth, panelHeight, GuildParts::LIGHT_GREY);
    GuildParts::addText(*orderPanel_, "남은 시간", kTimeWidth, kLabelSize, kTimeX, kTimeLabelY, "left",
                        GuildParts::DARK_GREY);
    leftTimeTF_ = GuildParts::addText(*orderPanel_, "", kTimeWidth, kTimeSize, kTimeX, kTimeY);
    GuildParts::addText(*orderPanel_, "완료 보상", kRewardLabelWidth, kLabelSize, kRewardLabelX, kTotalY + 10, "left",
                        GuildParts::DARK_GREY);
    totalGainGrid_ = GuildParts::addRewardRow(*orderPanel_, kRewardX, kTotalY);
    GuildParts::addText(*orderPanel_, "내 보상", kRewardLabelWidth, kLabelSize, kRewardLabelX, kMineY + 10, "left",
                        GuildParts::DARK_GREY);
    myGainGrid_ = GuildParts::addRewardRow(*orderPanel_, kRewardX, kMineY);
    deliverBtn_ = GuildParts::addButton(*orderPanel_, lifetime(), kDeliverWidth, kDeliverHeight, "납품하기",
                                        (kPanelWidth - kDeliverWidth) / 2, panelHeight - kDeliverFromBottom,
                                        [this] { openDelivery(); });
}

void GuildHomeWindow::buildContributors() {
    GuildParts::addText(*this, "참여한 조합원", GuildOrderLogSymbol::WIDTH, kLabelSize, kContributorsX,
                        kContributorsLabelY, "left", GuildParts::DARK_GREY);
    const int height = int(ph() - kContributorsY - kContributorsBottomMargin);
    logGrid_ = std::make_shared<GridContainer>(GuildOrderLogSymbol::WIDTH, GuildOrderLogSymbol::HEIGHT, 1, kMaxRows);
    // The list fills the height left under its label: 720 - 220 - 30 = 470 in a window 720 high.
    logScroller_ = GuildParts::addScroller(*this, lifetime(), logGrid_, GuildOrderLogSymbol::WIDTH, height, "vertical",
                                           kContributorsX, kContributorsY);
}

void GuildHomeWindow::showGuildDetail() {
    GuildParts::setFittedText(*nameTF_, PlayerText::plain(guild_->name()));
    rankTF_->setText(std::to_string(guild_->rank()));
    refreshLv();
    const GuildOrder& order = *guild_->currentOrder();
    // An order whose finish time equals the present is still shown here; the next tick then finds
    // 0 left and moves on. With a finish of 1000, opening at 1001 goes straight to the next order.
    if (order.finishTime() < now() || order.isComplete()) {
        nextOrder();
    } else {
        showCurrentOrder();
    }
    checkPastOrders();
}

// The home counts its members against lv + 9, which is not the capacity the list shows.
void GuildHomeWindow::refreshLv() {
    const int lv = guild_->lv();
    // The xp needed is the square of the next level. At level 3 with 5 xp this reads "Lv.3(5/16)",
    // and the member limit below is 12.
    lvTF_->setText("Lv." + std::to_string(lv) + "(" + std::to_string(guild_->xp()) + "/" +
                   std::to_string((lv + 1) * (lv + 1)) + ")");
    memberTF_->setText(std::to_string(guild_->memberCount()) + "/" + std::to_string(lv + 9));
}

// The next order is shown at once; a store is told of it, and its answer changes nothing here.
void GuildHomeWindow::nextOrder() {
    guild_->rollOver(now());
    // Drawn again because the level and xp were last read before the order was rolled over.
    refreshLv();
    showCurrentOrder();
    if (GuildStore* store = GuildStore::installed())
        store->saveGuild(guild_, [] {}, [](const std::string& error) {
            platform::logWarning("the guild's next order could not be kept: " + error);
        });
}

void GuildHomeWindow::showCurrentOrder() {
    // Called here and not at the end of build(), so it comes only when there is an order to show.
    ready();
    showItemIcon();
    showTotalGain();
    showMyGain();
    showGuildOrderLog();
    showLeftTime();
}

void GuildHomeWindow::showItemIcon() {
    // The icon of the previous order has to go first, or the new one would be added on top of it.
    if (itemIcon_) itemIcon_->removeFromParent(true);
    itemIcon_.reset();
    const auto item = DataManager::current().getDataByKey(guild_->currentOrder()->dataKey());
    // Covers an unknown key as well: the cast of a null pointer is null. The icon's place then
    // stays empty.
    if (!dynamic_cast<const IHasIcon*>(item.get())) return;
    itemIcon_ = SymbolHelper::makeIcon(item.get());
    itemIcon_->setPosition(kIconX, kIconY);
    itemIcon_->setTouchable(false);
    orderPanel_->addChild(itemIcon_);
}

void GuildHomeWindow::showTotalGain() { GuildParts::showRewards(*totalGainGrid_, guild_->currentOrder()->totalGains()); }

void GuildHomeWindow::showMyGain() {
    const Me* me = SuperManager::me();
    // The share follows from what has been contributed, so it is also redrawn after a delivery,
    // while the total is redrawn only with the order.
    GuildParts::showRewards(*myGainGrid_, guild_->currentOrder()->shareOf(me ? me->objectId() : ""));
}

void GuildHomeWindow::showGuildOrderLog() {
    logGrid_->clear(true);
    GuildOrder& order = *guild_->currentOrder();
    // Sorts the order's own list, not a copy, so the new sequence remains after drawing.
    order.sortLogsByQtyDescending();
    // Ranks follow the position alone, so equal quantities get different ranks: 5, 9 and 9 are
    // listed as 9 (1), 9 (2) and 5 (3).
    int rank = 0;
    for (const auto& log : order.logs())
        logGrid_->add(GuildOrderLogSymbol::make(GuildOrderLogSymbol::WIDTH, GuildOrderLogSymbol::HEIGHT, log, ++rank));
    logScroller_->updateContentBounds();
}

std::int64_t GuildHomeWindow::showLeftTime() {
    const std::int64_t left = guild_->currentOrder()->finishTime() - now();
    leftTimeTF_->setText(TimeStringHelper::makeKorLeftTimeStr(int(left)));
    // Returned so that tick() decides on the same value it has just displayed, without reading the
    // clock twice.
    return left;
}

void GuildHomeWindow::tick() {
    if (!guild_ || !guild_->currentOrder() || !leftTimeTF_) return;
    // Zero already counts as over. The rollover has to replace the finished order here, or the
    // next tick would land in this branch again.
    if (showLeftTime() < 1) {
        nextOrder();
        checkPastOrders();
    }
}

// One result window shows every unseen result in turn, so a second one never opens.
void GuildHomeWindow::checkPastOrders() {
    Me* me = SuperManager::me();
    const auto shown = resultWindow_.lock();
    // A result window that is closing counts as gone, so a new result can open a fresh one without
    // waiting for it to disappear.
    if (!me || (shown && !shown->isClosing())) return;
    if (!GuildOrderResultWindow::findUnseen(*guild_, *me)) return;
    auto window = GuildOrderResultWindow::make(guild_);
    // Held weakly, so this window does not keep the result window alive. If openChild() declines
    // because the home is closing, the pointer empties by itself.
    resultWindow_ = window;
    openChild(window);
}

// No question and no cost: the order ends now.
void GuildHomeWindow::skip() {
    // Ends the order first, because nextOrder() only rolls over and does not end a running order
    // by itself.
    guild_->currentOrder()->skip();
    nextOrder();
    checkPastOrders();
}

void GuildHomeWindow::openDelivery() {
    openChild(AddGuildOrderWindow::make(DELIVERY_WIDTH, DELIVERY_HEIGHT, guild_), [this] { onDeliveryClosed(); });
}

void GuildHomeWindow::onDeliveryClosed() {
    // Redrawn even if nothing was delivered, since closing the delivery window does not tell which
    // it was.
    showGuildOrderLog();
    showMyGain();
    // Reaching the quantity is enough: with 10 wanted, 9 keeps the order open and 10 or more
    // starts the next one.
    if (guild_->calcContribution() >= guild_->currentOrder()->qty()) {
        nextOrder();
        checkPastOrders();
    }
}

void GuildHomeWindow::openChild(const std::shared_ptr<Window>& child, std::function<void()> onGone) {
    if (isClosing()) return;
    // The listener is attached before the child opens, so its removal cannot be missed. The guard
    // matters because the child may leave the stage after this window is gone.
    if (onGone)
        child->addEventListener("removedFromStage",
                                lifetime().guard([onGone = std::move(onGone)](platform::Event&) { onGone(); }));
    SuperManager::windowManager().openWindow(child);
}

}  // namespace orvo
