/*
 * Lists the guild's stored goods by category and carries a change from a tapped row to the guild
 * store. A tap selects a row and puts the "+" and "-" panel beside it, either button opens a
 * chooser, and the quantity is read from the chooser as it leaves the stage. updateGuildInven then
 * settles the player's inventory around the store's answer, and refreshRow redraws the one row
 * concerned. The selection and the panel are shared by these steps, and changing the category
 * discards the panel.
 */
#include "ui/guild/GuildInvenWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "log/Me.h"
#include "log/guild/Guild.h"
#include "log/guild/GuildStore.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/guild/AddGuildInvenWindow.h"
#include "ui/guild/GuildInvenSymbol.h"
#include "ui/guild/GuildItemCategories.h"
#include "ui/guild/GuildParts.h"

namespace orvo {

namespace {
constexpr int kColumns = 3;
constexpr int kActionWidth = 200;
constexpr int kActionHeight = 70;
constexpr double kActionGap = 20;
// Measured to the buttons' top edge: at 70 high they leave 20 free below them.
constexpr double kActionsFromBottom = 90;
constexpr int kPanelWidth = 150;
constexpr int kPanelHeight = 80;
constexpr int kStepSize = 70;
}  // namespace

GuildInvenWindow::GuildInvenWindow(int pw, int ph, std::shared_ptr<Guild> guild) : Window(pw, ph), guild_(std::move(guild)) {}

GuildInvenWindow::~GuildInvenWindow() = default;

std::shared_ptr<GuildInvenWindow> GuildInvenWindow::make(int pw, int ph, std::shared_ptr<Guild> guild) {
    return std::make_shared<GuildInvenWindow>(pw, ph, std::move(guild));
}

void GuildInvenWindow::addedToStage() {
    // The close button marks the window as built, so a return to the stage does not build it
    // twice. Without a guild nothing is built, and the members made in build stay null.
    if (!closeBtn_ && guild_) build();
}

void GuildInvenWindow::build() {
    auto list = GuildItemCategories::addListFrame(
        *this, lifetime(), pw(), ph(), TITLE, GuildInvenSymbol::WIDTH, GuildInvenSymbol::HEIGHT, kColumns,
        [this](const std::string& category) { showSymbols(category); }, [this] { onRowTapped(); });
    categoryButtons_ = std::move(list.categoryButtons);
    grid_ = std::move(list.grid);
    scroller_ = std::move(list.scroller);
    // Centres the pair: in a window 1160 wide the two buttons and their gap take 420, so the first
    // starts at 370 and the second at 590.
    const double actionsLeft = (pw() - 2 * kActionWidth - kActionGap) / 2.0;
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kActionHeight, "닫기", actionsLeft,
                                      ph() - kActionsFromBottom, [this] { dispatchCloseEvent(); });
    // A larger storage is for a guild store to grant; the button does nothing yet.
    upgradeBtn_ = GuildParts::addButton(*this, lifetime(), kActionWidth, kActionHeight, "업그레이드",
                                        actionsLeft + kActionWidth + kActionGap, ph() - kActionsFromBottom, [] {});
    showSymbols(GuildItemCategories::ALL);
    ready();
}

// The category's goods by level, each with the guild's counter (a new one of 0 for goods the guild
// never stored, which the storage does not take in), the most stored first.
void GuildInvenWindow::showSymbols(const std::string& category) {
    category_ = category;
    grid_->clear(true);
    // The panel was placed in the grid just cleared, so the pointer is dropped and the next tap
    // makes a new one.
    plusMinusPanel_.reset();
    std::vector<DataLogPtr> counters;
    for (const auto& item : GuildItemCategories::itemsByLevel(category)) {
        auto counter = guild_->itemLogger().findDataLog(item->key());
        counters.push_back(counter ? counter : std::make_shared<DataLog>(item->key(), 0));
    }
    // The sort is stable so that equal counts keep their level order: levels 1, 2, 3, 4 with
    // counts 0, 5, 0, 5 come out as levels 2, 4, 1, 3.
    std::stable_sort(counters.begin(), counters.end(),
                     [](const DataLogPtr& a, const DataLogPtr& b) { return a->qty() > b->qty(); });
    for (const auto& counter : counters)
        grid_->add(GuildInvenSymbol::make(GuildInvenSymbol::WIDTH, GuildInvenSymbol::HEIGHT, counter,
                                          guild_->maxInvenQty()));
    scroller_->updateContentBounds();
}

void GuildInvenWindow::onRowTapped() {
    auto* row = scroller_->getAncesstorOfTouchTargetByClass<GuildInvenSymbol>();
    // A tap between the rows finds no row and leaves the selection and the panel as they were.
    if (!row) return;
    selected_ = std::static_pointer_cast<GuildInvenSymbol>(row->shared_from_this());
    showPlusMinus(*row);
}

// Right of the row, or left of it for the last column, over its neighbour: the tapped row stays
// whole in sight.
void GuildInvenWindow::showPlusMinus(GuildInvenSymbol& row) {
    if (!plusMinusPanel_) makePlusMinusPanel();
    // With rows 360 wide in a grid 1100 wide, a row at x 370 ends at 730 and has room for the 150
    // of the panel. One at 740 would need 1250, so its panel goes to x 590.
    const bool roomOnTheRight = row.x() + row.pw() + kPanelWidth <= grid_->bounds().width;
    plusMinusPanel_->setPosition(roomOnTheRight ? row.x() + row.pw() : row.x() - kPanelWidth, row.y());
    grid_->addChild(plusMinusPanel_);
}

void GuildInvenWindow::makePlusMinusPanel() {
    plusMinusPanel_ = std::make_shared<NewPanel>(kPanelWidth, kPanelHeight);
    GuildParts::addBack(*plusMinusPanel_, kPanelWidth, kPanelHeight, GuildParts::BORDER_GREY);
    const double stepY = (kPanelHeight - kStepSize) / 2.0;
    // The same gap stands left of, between and right of the two steps: (150 - 140) / 3, about 3.3.
    const double gap = (kPanelWidth - 2.0 * kStepSize) / 3;
    plusBtn_ = GuildParts::addButton(*plusMinusPanel_, lifetime(), kStepSize, kStepSize, "+", gap, stepY,
                                     [this] { openChooser(true); });
    minusBtn_ = GuildParts::addButton(*plusMinusPanel_, lifetime(), kStepSize, kStepSize, "-", 2 * gap + kStepSize,
                                      stepY, [this] { openChooser(false); });
}

void GuildInvenWindow::openChooser(bool putIn) {
    // The selection is a weak pointer and may have expired. The panel is taken away before that is
    // checked, so a press closes it even when no chooser opens.
    const auto row = selected_.lock();
    if (plusMinusPanel_) plusMinusPanel_->removeFromParent(true);
    plusMinusPanel_.reset();
    if (!row || !row->dataLog() || isClosing()) return;
    auto chooser = std::make_shared<AddGuildInvenWindow>(CHOOSER_WIDTH, CHOOSER_HEIGHT, row->dataLog(),
                                                         guild_->maxInvenQty(), putIn);
    // The chooser holds this listener, so the listener keeps a weak pointer to it; a shared one
    // would make a cycle and the chooser would not be freed. A quantity of 0 when it leaves means
    // that nothing was chosen and nothing is sent.
    chooser->addEventListener("removedFromStage", lifetime().guard([this, chooser = std::weak_ptr(chooser)](platform::Event&) {
        const auto closed = chooser.lock();
        if (closed && closed->selectedQty() > 0)
            updateGuildInven(closed->dataLog()->key(), closed->selectedQty(), closed->putsIn());
    }));
    SuperManager::windowManager().openWindow(chooser);
}

// The store applies the change to the guild's storage. Goods put in are charged now and given back
// when it refuses; goods taken out are given when it has let them go.
void GuildInvenWindow::updateGuildInven(const std::string& itemKey, int chosenQty, bool putIn) {
    GuildStore* store = GuildStore::installed();
    Me* me = SuperManager::me();
    // Checked before anything is charged, so without a store or a player the goods stay where they
    // are.
    if (!store || !me) return;
    // The sign is the player's side of the change: putting in 3 gives -3, taking out 3 gives +3.
    // costItem and the store receive this same number.
    const int signedQty = putIn ? -chosenQty : chosenQty;
    if (putIn) {
        me->costItem(itemKey, signedQty);
        GuildParts::saveGame();
    }
    // What touches the window is guarded by its lifetime. The two answers passed to the store
    // below capture no window, so the player's goods are still settled when the answer comes after
    // the window has gone.
    auto refresh = lifetime().guard([this, itemKey] { refreshRow(itemKey); });
    auto tellShort = lifetime().guard([this, itemKey] {
        refreshRow(itemKey);
        if (!isClosing()) SuperManager::windowManager().openAlert(SHORT_TEXT);
    });
    store->changeStorage(
        guild_, itemKey, signedQty,
        [itemKey, signedQty, putIn, refresh]() mutable {
            // The player is looked up again when the answer arrives, rather than keeping the
            // pointer from the time of the request.
            Me* player = SuperManager::me();
            if (!putIn && player) {
                player->costItem(itemKey, signedQty);
                GuildParts::saveGame();
            }
            refresh();
        },
        [itemKey, signedQty, putIn, tellShort](const std::string& error) mutable {
            platform::logWarning("the guild storage refused the change: " + error);
            Me* player = SuperManager::me();
            if (putIn && player) {
                // Undoes the charge by the opposite number: 3 goods put in were booked as -3 and
                // come back as +3.
                player->costItem(itemKey, -signedQty);
                GuildParts::saveGame();
            }
            tellShort();
        });
}

// A counter the storage has taken in since the list was made replaces the row's stand-in.
void GuildInvenWindow::refreshRow(const std::string& itemKey) {
    auto* row = dynamic_cast<GuildInvenSymbol*>(grid_->getSymbolByKey(itemKey));
    // Another category may have been chosen while the store was answering; then the item can have
    // no row here and there is nothing to redraw.
    if (!row) return;
    if (const auto counter = guild_->itemLogger().findDataLog(itemKey)) row->setReferer(counter);
    row->refresh();
}

}  // namespace orvo
