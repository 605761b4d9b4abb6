/*
 * Fills a window with category buttons, a scrolling grid of goods and a close button, and ends
 * with one chosen cell or none. A category tap empties the grid and fills it again with that
 * category's goods. A cell tap stores the cell before the close event goes out, so a listener can
 * already read selectedSymbol() while handling it.
 */
#include "ui/guild/ItemSelectWindow.h"

#include "app/SuperManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/guild/GuildItemCategories.h"
#include "ui/guild/GuildParts.h"
#include "ui/guild/ItemSelectSymbol.h"

namespace orvo {

namespace {
constexpr int kColumns = 6;
constexpr int kCloseWidth = 200;
constexpr int kCloseHeight = 70;
constexpr double kCloseFromBottom = 90;
}  // namespace

ItemSelectWindow::ItemSelectWindow(int pw, int ph, std::shared_ptr<Guild> guild) : Window(pw, ph), guild_(std::move(guild)) {}

ItemSelectWindow::~ItemSelectWindow() = default;

std::shared_ptr<ItemSelectWindow> ItemSelectWindow::make(int pw, int ph, std::shared_ptr<Guild> guild) {
    return std::make_shared<ItemSelectWindow>(pw, ph, std::move(guild));
}

void ItemSelectWindow::addedToStage() {
    // closeBtn_ is set only in build(), so it doubles as the built flag and a second arrival on
    // the stage adds nothing twice.
    if (!closeBtn_) build();
}

void ItemSelectWindow::build() {
    auto list = GuildItemCategories::addListFrame(
        *this, lifetime(), pw(), ph(), TITLE, ItemSelectSymbol::WIDTH, ItemSelectSymbol::HEIGHT, kColumns,
        [this](const std::string& category) { showSymbols(category); }, [this] { onCellTapped(); });
    categoryButtons_ = std::move(list.categoryButtons);
    grid_ = std::move(list.grid);
    scroller_ = std::move(list.scroller);
    closeBtn_ = GuildParts::addButton(*this, lifetime(), kCloseWidth, kCloseHeight, "닫기", (pw() - kCloseWidth) / 2.0,
                                      ph() - kCloseFromBottom, [this] { dispatchCloseEvent(); });
    showSymbols(GuildItemCategories::ALL);
    ready();
}

void ItemSelectWindow::showSymbols(const std::string& category) {
    category_ = category;
    grid_->clear(true);
    for (const auto& item : GuildItemCategories::itemsByLevel(category))
        grid_->add(ItemSelectSymbol::make(ItemSelectSymbol::WIDTH, ItemSelectSymbol::HEIGHT, item));
    // The number of cells changes with the category, so the scroll range is measured again once
    // the last one is in.
    scroller_->updateContentBounds();
}

void ItemSelectWindow::onCellTapped() {
    auto* cell = scroller_->getAncesstorOfTouchTargetByClass<ItemSelectSymbol>();
    // A tap between cells finds none, and a tap during closing must not replace the choice.
    if (!cell || isClosing()) return;
    // Shared ownership keeps the chosen cell alive even after the grid lets it go.
    selectedSymbol_ = std::static_pointer_cast<ItemSelectSymbol>(cell->shared_from_this());
    dispatchCloseEvent();
}

}  // namespace orvo
