/*
 * Shows a ranking tab and a search tab in one content layer, and leads on to a guild's details or
 * the creation form. Each tab switch empties the layer and makes a new grid and scroller through
 * resetContent. The ranking then asks the guild store for guilds, and showGuilds appends them when
 * they arrive. Since that answer can come after another switch, each request carries a number that
 * must still be the current one.
 */
#include "ui/guild/GuildListWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/guild/GuildDetailWindow.h"
#include "ui/guild/GuildParts.h"
#include "ui/guild/GuildSymbol.h"

namespace orvo {

namespace {
constexpr int kTitleSize = 48;
constexpr double kTitleY = 10;
constexpr int kTabWidth = 120;
constexpr int kTabHeight = 60;
constexpr double kTabY = 60;
constexpr double kFirstTabX = 40;
constexpr double kTabGap = 10;
constexpr int kCreateWidth = 200;
constexpr int kCreateHeight = 80;
constexpr double kCreateY = 45;
// Leaves room for the close button in the corner, which takes 70 with its inset, and 30 between
// the two.
constexpr double kCreateFromRight = 100;
constexpr int kCloseSize = 60;
constexpr double kCloseInset = 10;
constexpr double kContentY = 140;
// Both sides together: the list is centred, so 10 is left on each.
constexpr double kRankingMargin = 20;
constexpr int kSearchWidth = 800;
constexpr int kSearchTextSize = 36;
constexpr double kSearchListY = 60;
// Rows one above the other, as many as a store hands over.
constexpr int kMaxRows = 100000;
}  // namespace

GuildListWindow::GuildListWindow(int pw, int ph) : Window(pw, ph) {}

GuildListWindow::~GuildListWindow() = default;

void GuildListWindow::addedToStage() {
    // The content layer marks the window as built, so a return to the stage keeps the tab that was
    // shown.
    if (!content_) build();
}

void GuildListWindow::build() {
    GuildParts::addBack(*this, pw(), ph());
    GuildParts::addText(*this, TITLE, pw(), kTitleSize, 0, kTitleY, "center");
    rankingBtn_ = GuildParts::addButton(*this, lifetime(), kTabWidth, kTabHeight, "랭킹", kFirstTabX, kTabY,
                                        [this] { showRanking(); });
    searchBtn_ = GuildParts::addButton(*this, lifetime(), kTabWidth, kTabHeight, "검색",
                                       kFirstTabX + kTabWidth + kTabGap, kTabY, [this] { showSearch(); });
    createBtn_ = GuildParts::addButton(*this, lifetime(), kCreateWidth, kCreateHeight, "조합생성",
                                       pw() - kCreateFromRight - kCreateWidth, kCreateY, [this] { openCreateForm(); });
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kCloseSize, kCloseSize, "닫기",
                                      pw() - kCloseSize - kCloseInset, kCloseInset, [this] { dispatchCloseEvent(); });
    // Must exist before showRanking, which empties and refills it.
    content_ = std::make_shared<platform::Sprite>();
    content_->setPosition(0, kContentY);
    addChild(content_);
    showRanking();
}

void GuildListWindow::resetContent(double y, int width, int height) {
    content_->removeChildren(0, -1, true);
    // The heading went with the layer's children. Dropping the pointer leaves it null on the
    // ranking tab, and showSearch sets it again.
    keywordTF_.reset();
    // Centres the single column by padding it on the left: a list 200 wider than a row gets 100. A
    // list narrower than a row gets 0 rather than a negative padding.
    const int rowsLeft = std::max(0, (width - GuildSymbol::WIDTH) / 2);
    grid_ = std::make_shared<GridContainer>(GuildSymbol::WIDTH, GuildSymbol::HEIGHT, 1, kMaxRows, 0, 0,
                                            Padding(0, 0, 0, rowsLeft));
    scroller_ = GuildParts::addScroller(*content_, lifetime(), grid_, width, height, "vertical", (pw() - width) / 2.0, y,
                                        [this] { onRowTapped(); });
}

void GuildListWindow::showRanking() {
    showsRanking_ = true;
    resetContent(0, pw() - int(kRankingMargin), ph() - int(kContentY));
    // Called before the store is asked, so it does not depend on an answer, or on there being a
    // store.
    ready();
    listGuilds(0);
}

// The search list starts under its heading and ends with the window.
void GuildListWindow::showSearch() {
    showsRanking_ = false;
    // Makes a ranking answer still on its way out of date. If the ranking was asked as 1, this
    // makes the number 2, and the guilds arriving for 1 are not added to the search grid.
    ++listing_;
    // The layer already starts 140 down and the list 60 below that, so both are taken off: a
    // window 700 high leaves 500.
    resetContent(kSearchListY, kSearchWidth, ph() - int(kContentY + kSearchListY));
    keywordTF_ = GuildParts::addText(*content_, "검색", pw(), kSearchTextSize, 0, 0, "center");
}

void GuildListWindow::listGuilds(int skip) {
    const std::uint32_t listing = ++listing_;
    GuildStore* store = GuildStore::installed();
    if (!store) return;
    store->getGuilds(
        skip, LIMIT,
        lifetime().guard([this, listing](std::vector<std::shared_ptr<Guild>> guilds) {
            if (listing == listing_) showGuilds(std::move(guilds));
        }),
        [](const std::string& error) { platform::logWarning("the guild list could not be read: " + error); });
}

void GuildListWindow::showGuilds(std::vector<std::shared_ptr<Guild>> guilds) {
    // Null guilds go first, because the sort below reads the experience of each one. Guilds of
    // equal experience keep the store's order.
    guilds.erase(std::remove(guilds.begin(), guilds.end(), nullptr), guilds.end());
    std::stable_sort(guilds.begin(), guilds.end(), [](const auto& a, const auto& b) { return a->xp() > b->xp(); });
    for (auto& guild : guilds) grid_->add(GuildSymbol::make(std::move(guild)));
    scroller_->updateContentBounds();
}

void GuildListWindow::onRowTapped() {
    const auto* row = scroller_->getAncesstorOfTouchTargetByClass<GuildSymbol>();
    // A tap beside the rows, or on a row without a guild, opens nothing.
    if (!row || !row->guild()) return;
    SuperManager::windowManager().openWindow(
        GuildDetailWindow::make(GuildDetailWindow::WHOLE_SCREEN, GuildDetailWindow::WHOLE_SCREEN, row->guild()));
}

// The form comes once this window has gone, after whatever its opener asked to run then.
void GuildListWindow::openCreateForm() {
    // A second press while the window closes would wrap the after-close function again and open
    // the form twice.
    if (isClosing()) return;
    // Setting a new function replaces the opener's, so that one is kept and called from the new
    // one. The new function captures no window, as it runs once this one has closed.
    auto openerAfterClose = afterCloseFunc();
    setAfterCloseFunc([openerAfterClose] {
        if (openerAfterClose) openerAfterClose();
        SuperManager::windowManager().openCreateGuildWindow();
    });
    dispatchCloseEvent();
}

}  // namespace orvo
