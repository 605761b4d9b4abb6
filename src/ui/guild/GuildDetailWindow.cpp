/*
 * Lays out one guild's data as labelled rows and lets the player join or leave that guild. The
 * content is built once, when the window first reaches the stage with a guild. A tap on join or
 * leave opens a question, and the answer runs join() or leave(). With a store, both alter the
 * guild in memory first, send it off, and finish in callbacks that may run after this window is
 * gone. What those callbacks need is therefore captured by value, and only the closing of windows
 * depends on this window.
 */
#include "ui/guild/GuildDetailWindow.h"
#include "helper/PlayerText.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "ui/guild/GuildParts.h"

namespace orvo {

namespace {
// The content is laid out in a block of this height, in the middle of the window.
constexpr double kBlockHeight = 600;
constexpr double kSideMargin = 20;
constexpr int kLabelWidth = 160;
constexpr double kFieldGap = 10;
constexpr int kFieldMaxWidth = 640;
constexpr int kValueSize = 30;
constexpr double kRowHeight = 60;
constexpr double kIntroHeight = 180;
constexpr double kRowGap = 10;
constexpr double kFirstRowY = 30;
constexpr int kActionWidth = 200;
constexpr int kJoinHeight = 60;
constexpr int kVisitHeight = 80;
constexpr double kActionGap = 20;
// Measured from the bottom of the block to the top of the visit button: 600 - 90 = 510, so the
// button, 80 high, ends at 590.
constexpr double kActionsFromBottom = 90;
constexpr int kCloseSize = 60;
constexpr double kCloseInset = 10;

void saveGame() { GuildParts::saveGame(); }
}  // namespace

GuildDetailWindow::GuildDetailWindow(int pw, int ph, std::shared_ptr<Guild> guild)
    : Window(pw, ph), guild_(std::move(guild)) {}

GuildDetailWindow::~GuildDetailWindow() = default;

std::shared_ptr<GuildDetailWindow> GuildDetailWindow::make(int pw, int ph, std::shared_ptr<Guild> guild) {
    return std::make_shared<GuildDetailWindow>(pw, ph, std::move(guild));
}

// Without a "T", find gives npos and substr returns the whole text, so a bare date passes through
// unchanged and an empty text stays empty.
std::string GuildDetailWindow::datePart(const std::string& isoDateTime) {
    return isoDateTime.substr(0, isoDateTime.find('T'));
}

// closeBtn_ is the last button build() makes, so it also marks the window as built: coming back to
// the stage adds nothing twice. Without a guild nothing is built.
void GuildDetailWindow::addedToStage() {
    if (!closeBtn_ && guild_) build();
}

void GuildDetailWindow::build() {
    GuildParts::addBack(*this, pw(), ph());
    // The rows stand left of the close button, in the middle of the window when there is room.
    const double besideClose = kCloseSize + 2 * kCloseInset;
    // The field shrinks before the rows may run under the close button. At a width of 900 it gets
    // 900 - 20 - 160 - 10 - 80 = 630; from 910 on it keeps the full 640.
    fieldWidth_ = std::min<double>(kFieldMaxWidth, pw() - kSideMargin - kLabelWidth - kFieldGap - besideClose);
    const double rowsWidth = kLabelWidth + kFieldGap + fieldWidth_;
    // Centred unless that would reach the close button, and never left of the side margin. At 1280
    // the rows are 810 wide and start at 235. At 960 the centre would be 75, but 960 - 80 - 810 =
    // 70 wins.
    left_ = std::max(kSideMargin, std::min((pw() - rowsWidth) / 2, pw() - besideClose - rowsWidth));
    top_ = std::max(0.0, (ph() - kBlockHeight) / 2);
    const Guild& shown = *guild_;
    // Each later row moves y on by the height of the row above it plus the gap, so the order of
    // these calls is the layout. Counted from top_, the rows start at 30, 100, 290, 360 and 430;
    // the last ends at 490, 20 above the buttons.
    double y = top_ + kFirstRowY;
    nameTF_ = addRow("이름", PlayerText::plain(shown.name()), y, kRowHeight);
    introTF_ = addRow("소개", PlayerText::plain(shown.intro()), y += kRowHeight + kRowGap, kIntroHeight);
    lvTF_ = addRow("랭킹", "Lv." + std::to_string(shown.lv()), y += kIntroHeight + kRowGap, kRowHeight);
    dateTF_ = addRow("생성일",
                     datePart(shown.createdAt()) + "( 최근 업데이트 : " + datePart(shown.updatedAt()) + ")",
                     y += kRowHeight + kRowGap, kRowHeight);
    memberTF_ = addRow("조합원수", std::to_string(shown.memberCount()) + "/" + std::to_string(shown.maximumMember()),
                       y += kRowHeight + kRowGap, kRowHeight);

    const double actionsY = top_ + kBlockHeight - kActionsFromBottom;
    const double joinX = pw() / 2.0 - kActionGap / 2 - kActionWidth;
    // Join is 20 lower than visit in height, so it starts 10 further down to share its middle
    // line.
    const double joinY = actionsY + (kVisitHeight - kJoinHeight) / 2.0;
    joinBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kJoinHeight, "가입하기", joinX, joinY,
                                     [this] { askToJoin(); });
    leaveBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kJoinHeight, "탈퇴하기", joinX, joinY,
                                      [this] { askToLeave(); });
    const Me* me = SuperManager::me();
    // Join and leave lie on the same spot, so exactly one may be visible. Without a Me the guild
    // counts as not the player's own and join is shown.
    const bool ownGuild = me && me->guildID() == shown.objectId();
    joinBtn_->setVisible(!ownGuild);
    leaveBtn_->setVisible(ownGuild);
    // What a visit would show is not there yet: the button only closes.
    visitBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kVisitHeight, "방문하기",
                                      pw() / 2.0 + kActionGap / 2, actionsY, [this] { dispatchCloseEvent(); });
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kCloseSize, kCloseSize, "닫기",
                                      pw() - kCloseSize - kCloseInset, kCloseInset, [this] { dispatchCloseEvent(); });
    ready();
}

std::shared_ptr<platform::TextField> GuildDetailWindow::addRow(const std::string& label, const std::string& value,
                                                               double y, double height) {
    // Placed at 0 first, because the label's height is known only once its text exists. The label
    // is then centred in at most one normal row height, which keeps it beside the first lines of
    // the tall introduction.
    auto labelTF = GuildParts::addText(*this, label, kLabelWidth, kValueSize, left_, 0, "right");
    labelTF->setY(y + (std::min(height, kRowHeight) - labelTF->height()) / 2);
    return GuildParts::addBorderedValue(*this, value, fieldWidth_, height, kValueSize,
                                        left_ + kLabelWidth + kFieldGap, y);
}

void GuildDetailWindow::askToJoin() {
    // The question can outlast this window; the guard drops the answer then, since join() uses
    // members.
    SuperManager::windowManager().openConfirmWindow(JOIN_QUESTION, lifetime().guard([this] { join(); }));
}

void GuildDetailWindow::askToLeave() {
    SuperManager::windowManager().openConfirmWindow(LEAVE_QUESTION, lifetime().guard([this] { leave(); }));
}

// Without a store the player joins at once. With one the guild's new member goes to the store,
// and the player's guild changes only when the store has kept it.
void GuildDetailWindow::join() {
    Me* me = SuperManager::me();
    if (!me) return;
    const std::string playerID = me->objectId();
    GuildStore* store = GuildStore::installed();
    if (!store) {
        me->changeGuildID(guild_->objectId());
        saveGame();
        guild_->joinPlayer(playerID);
        return;
    }
    // Read before joinPlayer, because afterwards the player is a member in either case. A refusal
    // must not remove someone who already was one.
    const bool wasMember = guild_->getMember(playerID) != nullptr;
    guild_->joinPlayer(playerID);
    auto afterKept = lifetime().guard([this] { afterStoreKept(); });
    store->saveGuild(
        guild_,
        [afterKept, guildID = guild_->objectId()]() mutable {
            // Me is fetched again, as the pointer from above may no longer hold when the store
            // answers. This step and the save are not tied to the window, so closing it early does
            // not lose them.
            if (Me* player = SuperManager::me()) player->changeGuildID(guildID);
            saveGame();
            afterKept();
        },
        [guild = guild_, playerID, wasMember](const std::string& error) {
            // The captured guild pointer keeps the guild alive for this undo even when the window
            // is gone.
            if (!wasMember) guild->disjoinPlayer(playerID);
            platform::logWarning("the guild could not take the new member: " + error);
        });
}

void GuildDetailWindow::leave() {
    Me* me = SuperManager::me();
    if (!me) return;
    const std::string playerID = me->objectId();
    GuildStore* store = GuildStore::installed();
    if (!store) {
        me->changeGuildID("");
        saveGame();
        guild_->disjoinPlayer(playerID);
        return;
    }
    // Taken before disjoinPlayer so that a refusal can bring back this very record, not a fresh
    // one. It is null if the player was not listed, and then nothing is put back.
    const auto formerMember = guild_->getMember(playerID);
    guild_->disjoinPlayer(playerID);
    auto afterKept = lifetime().guard([this] { afterStoreKept(); });
    store->saveGuild(
        guild_,
        [afterKept]() mutable {
            if (Me* player = SuperManager::me()) player->changeGuildID("");
            saveGame();
            afterKept();
        },
        [guild = guild_, formerMember](const std::string& error) {
            if (formerMember) {
                // Works on a copy of the map and hands the whole map back, so other changes made
                // to the members in the meantime stay.
                auto members = guild->memberByPlayerID();
                members[formerMember->playerID()] = formerMember;
                guild->setMemberByPlayerID(std::move(members));
            }
            platform::logWarning("the guild could not let the member go: " + error);
        });
}

void GuildDetailWindow::afterStoreKept() {
    // A window already on its way out leaves the others alone, as the player may have moved on
    // before the store answered.
    if (!isClosing()) SuperManager::windowManager().removeAllWindows();
}

}  // namespace orvo
