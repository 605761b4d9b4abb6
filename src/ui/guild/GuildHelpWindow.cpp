/*
 * Shows the guild's members as a row of cards and turns a tap on one into asking for an item,
 * helping or collecting. onCardTapped() picks the path from whose card it is and the state of its
 * record. Each path copies the record, changes the original and passes both to keep(), which
 * assigns the copy back if the store refuses. Selector, question and store answer all come later,
 * so cards are held weakly across those waits and looked up again.
 */
#include "ui/guild/GuildHelpWindow.h"

#include "app/SuperManager.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/guild/GuildMemberSymbol.h"
#include "ui/guild/GuildParts.h"
#include "ui/guild/ItemSelectSymbol.h"
#include "ui/guild/ItemSelectWindow.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 40;
constexpr double kTitleY = 20;
constexpr double kSideMargin = 20;
constexpr double kCardsY = 100;
constexpr int kCardGap = 20;
// Every member in one row.
constexpr int kMaxCards = 1000;
constexpr int kCloseWidth = 200;
constexpr int kCloseHeight = 70;
// Measured to the button's top: with a height of 70 it leaves 30 free below.
constexpr double kCloseFromBottom = 100;

// The pointer from shared_from_this has a base type, so it is cast back to the card's own. The
// card must already be owned by a shared pointer.
std::weak_ptr<GuildMemberSymbol> weakCard(GuildMemberSymbol& card) {
    return std::static_pointer_cast<GuildMemberSymbol>(card.shared_from_this());
}
}  // namespace

GuildHelpWindow::GuildHelpWindow(int pw, int ph, std::shared_ptr<Guild> guild) : Window(pw, ph), guild_(std::move(guild)) {}

GuildHelpWindow::~GuildHelpWindow() = default;

std::shared_ptr<GuildHelpWindow> GuildHelpWindow::make(int pw, int ph, std::shared_ptr<Guild> guild) {
    return std::make_shared<GuildHelpWindow>(pw, ph, std::move(guild));
}

void GuildHelpWindow::addedToStage() {
    // The close button is made near the end of build(), so its presence tells that the cards are
    // already there.
    if (!closeBtn_ && guild_) build();
}

void GuildHelpWindow::build() {
    GuildParts::addBack(*this, pw(), ph());
    GuildParts::addText(*this, TITLE, pw(), kTitleSize, 0, kTitleY, "center");
    const int listWidth = int(pw() - 2 * kSideMargin);
    grid_ = std::make_shared<GridContainer>(GuildMemberSymbol::WIDTH, GuildMemberSymbol::HEIGHT, kMaxCards, 1, kCardGap);
    // The view is exactly one card high and scrolls sideways only. The tap handler gets no card;
    // it asks the scroller which one was touched.
    scroller_ = GuildParts::addScroller(*this, lifetime(), grid_, listWidth, GuildMemberSymbol::HEIGHT, "horizontal",
                                        kSideMargin, kCardsY, [this] { onCardTapped(); });
    for (const auto& [playerID, member] : guild_->memberByPlayerID())
        grid_->add(GuildMemberSymbol::make(GuildMemberSymbol::WIDTH, GuildMemberSymbol::HEIGHT, member));
    // The scroller was made around an empty grid, so its bounds are measured again now that the
    // cards are in.
    scroller_->updateContentBounds();
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kCloseWidth, kCloseHeight, "닫기", (pw() - kCloseWidth) / 2.0,
                                      ph() - kCloseFromBottom, [this] { dispatchCloseEvent(); });
    ready();
}

void GuildHelpWindow::onCardTapped() {
    auto* card = scroller_->getAncesstorOfTouchTargetByClass<GuildMemberSymbol>();
    const Me* me = SuperManager::me();
    // A tap beside the cards finds none. The methods called below rely on these checks and use the
    // member and, in offerHelp(), Me without testing them again.
    if (!card || !card->guildMember() || !me || isClosing()) return;
    const GuildMember& member = *card->guildMember();
    const bool own = member.playerID() == me->objectId();
    // The own card has to be settled before the next test: a helped record means "collect" to its
    // owner but "too late" to everyone else. An own request still open can be replaced by a new
    // choice.
    if (own) return member.isHelped() ? collect(*card) : chooseRequest(*card);
    if (member.isHelped()) return SuperManager::windowManager().openAlert(ALREADY_HELPED_TEXT);
    // Nothing asked, nothing to help with.
    if (member.hasRequest()) offerHelp(*card);
}

// The item arrives once the store has kept the cleared request.
void GuildHelpWindow::collect(GuildMemberSymbol& card) {
    const auto member = card.guildMember();
    // A copy of the record, not a second pointer to it: it has to keep the item key and the helped
    // state that clearRequest() is about to change.
    const GuildMember before = *member;
    member->clearRequest();
    const std::string itemKey = before.dataKey();
    keep(member, before, weakCard(card), [itemKey] {
        // The amount is signed: 1 adds an item here, while help() passes -qty to take some away.
        // Nothing is handed over before the store agrees, so a refusal has no item to take back.
        if (Me* player = SuperManager::me()) player->costItem(itemKey, 1);
        GuildParts::saveGame();
    }, {});
}

void GuildHelpWindow::chooseRequest(GuildMemberSymbol& card) {
    auto selector = ItemSelectWindow::make(SELECTOR_WIDTH, SELECTOR_HEIGHT, guild_);
    // The choice is read when the selector leaves the stage, so closing it without a choice asks
    // for nothing. The listener holds the selector weakly, because a strong pointer inside the
    // selector's own listener would keep it alive for good.
    selector->addEventListener(
        "removedFromStage",
        lifetime().guard([this, card = weakCard(card), selector = std::weak_ptr(selector)](platform::Event&) {
            const auto closed = selector.lock();
            const auto chosen = closed ? closed->selectedSymbol() : nullptr;
            if (chosen && chosen->item()) ask(card, chosen->item()->key());
        }));
    SuperManager::windowManager().openWindow(selector);
}

void GuildHelpWindow::ask(const std::weak_ptr<GuildMemberSymbol>& card, const std::string& itemKey) {
    const auto shown = card.lock();
    const auto member = shown ? shown->guildMember() : nullptr;
    if (!member) return;
    const GuildMember before = *member;
    member->ask(itemKey);
    // Asking moves no items, so both callbacks stay empty; keep() tests them before calling.
    keep(member, before, card, {}, {});
}

void GuildHelpWindow::offerHelp(GuildMemberSymbol& card) {
    const GuildMember& member = *card.guildMember();
    const Me* me = SuperManager::me();
    // Tested before the question so that a player who lacks the item is told at once. help() tests
    // again, as the stock may change while the question is open.
    if (!me->hasCost(member.dataKey(), -member.qty())) return SuperManager::windowManager().openAlert(LACK_TEXT);
    SuperManager::windowManager().openConfirmWindow(HELP_QUESTION,
                                                    lifetime().guard([this, card = weakCard(card)] { help(card); }));
}

// The helper gives up the item in the same step as the record names the helper; a refusal gives
// it back.
void GuildHelpWindow::help(const std::weak_ptr<GuildMemberSymbol>& card) {
    const auto shown = card.lock();
    const auto member = shown ? shown->guildMember() : nullptr;
    Me* me = SuperManager::me();
    // Everything is checked anew, since the record may have been helped or cleared while the
    // player was deciding.
    if (!member || !me || member->isHelped() || !member->hasRequest()) return;
    const std::string itemKey = member->dataKey();
    const int qty = member->qty();
    if (!me->hasCost(itemKey, -qty)) return SuperManager::windowManager().openAlert(LACK_TEXT);
    const GuildMember before = *member;
    member->helpedBy(me->objectId());
    // Without a store keep() returns before any callback could give the item back, so the player
    // is not charged then.
    const bool charged = GuildStore::installed() != nullptr;
    if (charged) {
        me->costItem(itemKey, -qty);
        GuildParts::saveGame();
    }
    // Runs only after a store's refusal, hence only when the item was really taken.
    keep(member, before, card, {}, [itemKey, qty] {
        if (Me* player = SuperManager::me()) player->costItem(itemKey, qty);
        GuildParts::saveGame();
    });
}

void GuildHelpWindow::keep(const std::shared_ptr<GuildMember>& member, const GuildMember& before,
                           const std::weak_ptr<GuildMemberSymbol>& card, std::function<void()> onKept,
                           std::function<void()> onRefused) {
    GuildStore* store = GuildStore::installed();
    if (!store) return;
    // Needs both the window and the card to be alive still. onKept is not bound to either, so a
    // collected item arrives even if the window has been closed.
    auto redraw = lifetime().guard([card] {
        if (const auto shown = card.lock()) shown->refresh();
    });
    store->saveMember(
        guild_, *member,
        [onKept = std::move(onKept), redraw]() mutable {
            if (onKept) onKept();
            redraw();
        },
        [member, before, onRefused = std::move(onRefused)](const std::string& error) {
            platform::logWarning("the guild did not keep the help request: " + error);
            *member = before;
            // Comes after the record is back, so the refund is saved with the record already in
            // its old state.
            if (onRefused) onRefused();
        });
}

}  // namespace orvo
