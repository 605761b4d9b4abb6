/*
 * Walks the player through unseen order results, one step per tap. The window is built on reaching
 * the stage, and step then picks an order, marks and credits it, fills both reward rows, saves and
 * waits for a tap that runs step again. The marks in the player's log carry the progress, so no
 * index is kept between steps.
 */
#include "ui/guild/GuildOrderResultWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "log/GuildOrderResultLog.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "toolkit/display/TouchHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/guild/GuildParts.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 40;
constexpr double kTitleY = 40;
constexpr int kLabelSize = 30;
constexpr int kLabelWidth = 400;
constexpr double kLabelX = 60;
constexpr double kTotalLabelY = 170;
constexpr double kMineLabelY = 360;
constexpr double kRowGap = 55;
constexpr double kRowX = 110;
}  // namespace

GuildOrderResultWindow::GuildOrderResultWindow(std::shared_ptr<Guild> guild)
    : Window(WIDTH, HEIGHT), guild_(std::move(guild)) {}

GuildOrderResultWindow::~GuildOrderResultWindow() = default;

std::shared_ptr<GuildOrderResultWindow> GuildOrderResultWindow::make(std::shared_ptr<Guild> guild) {
    return std::make_shared<GuildOrderResultWindow>(std::move(guild));
}

std::string GuildOrderResultWindow::markKey(const Guild& guild, const GuildOrder& order) {
    // The guild's id keeps equal order keys of two guilds apart.
    return guild.objectId() + "_" + order.key();
}

std::shared_ptr<GuildOrder> GuildOrderResultWindow::findUnseen(const Guild& guild, Me& me) {
    for (const auto& order : guild.pastOrders()) {
        // An order without a log of this player is passed over and gets no mark.
        if (order->getGuildOrderLog(me.objectId()) &&
            !me.guildOrderResultLogger().find(markKey(guild, *order)))
            return order;
    }
    return nullptr;
}

void GuildOrderResultWindow::addedToStage() {
    if (titleTF_ || !guild_) return;
    // The grids must exist before step fills them.
    build();
    step();
}

void GuildOrderResultWindow::build() {
    GuildParts::addBack(*this, pw(), ph());
    titleTF_ = GuildParts::addText(*this, TITLE, pw(), kTitleSize, 0, kTitleY, "center");
    GuildParts::addText(*this, "완료 보상", kLabelWidth, kLabelSize, kLabelX, kTotalLabelY);
    totalGainGrid_ = GuildParts::addRewardRow(*this, kRowX, kTotalLabelY + kRowGap);
    GuildParts::addText(*this, "내 보상", kLabelWidth, kLabelSize, kLabelX, kMineLabelY);
    myGainGrid_ = GuildParts::addRewardRow(*this, kRowX, kMineLabelY + kRowGap);
}

void GuildOrderResultWindow::step() {
    Me* me = SuperManager::me();
    // A tap that arrives while the window is closing must not mark and credit another order.
    if (isClosing() || !me) return;
    auto& orders = guild_->pastOrders();
    // This reorders the guild's own list, not a copy, so that findUnseen, which takes the first
    // match, returns the latest start; orders with equal starts keep their order.
    std::stable_sort(orders.begin(), orders.end(),
                     [](const auto& a, const auto& b) { return a->startTime() > b->startTime(); });
    shownOrder_ = findUnseen(*guild_, *me);
    if (!shownOrder_) return dispatchCloseEvent();
    // Marking comes before the save so that mark and credit are both in it, and before the next
    // step, which would otherwise find this order again.
    markSeen(*me, *shownOrder_);
    GuildParts::showRewards(*totalGainGrid_, shownOrder_->totalGains());
    GuildParts::showRewards(*myGainGrid_, shownOrder_->shareOf(me->objectId()));
    GuildParts::saveGame();
    ready();
    // The guard ties the callback to the window's lifetime, since it captures a bare this.
    Helper::touchHelper().addStageTapEvent(lifetime().guard([this] { step(); }));
}

// The mark and, for a guild that a store keeps, the player's share go into the saved game together,
// so a result is credited once and never shown again.
void GuildOrderResultWindow::markSeen(Me& me, const GuildOrder& order) {
    me.guildOrderResultLogger().add(std::make_shared<GuildOrderResultLog>(markKey(*guild_, order)));
    if (GuildStore::installed()) me.gainItems(order.shareOf(me.objectId()));
}

}  // namespace orvo
