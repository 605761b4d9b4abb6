/*
 * Gathers the goods of a category from the loaded data tables and lays out the frame of a goods
 * list. addListFrame adds the back, title, category buttons and an empty scrolling grid, and
 * returns the parts to its caller. The caller fills the grid, usually from itemsByLevel, and then
 * has the scroller update its content bounds.
 */
#include "ui/guild/GuildItemCategories.h"

#include <algorithm>

#include "data/DataDef.h"
#include "data/DataManager.h"
#include "data/item/Coupon.h"
#include "data/item/Fruit.h"
#include "data/item/Product.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/dialog/DialogParts.h"
#include "ui/guild/GuildParts.h"

namespace orvo {

namespace {
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 64;
constexpr int kTitleSize = 40;
constexpr double kTitleY = 15;
constexpr double kSideMargin = 20;
constexpr double kCategoryY = 80;
constexpr double kListY = 160;
// Must exceed the 90 at which the storage window places its buttons, so that the list ends 20
// above them.
constexpr double kListBottomMargin = 110;
constexpr int kGap = 10;
constexpr int kMaxRows = 100000;

template <class T>
void appendTable(std::vector<ItemPtr>& items) {
    const auto table = DataManager::current().getDataDefByClass<T>();
    // A table that is not loaded adds nothing. The cast below also drops records that are no Item.
    if (!table) return;
    for (const auto& record : table->all())
        if (auto item = std::dynamic_pointer_cast<Item>(record)) items.push_back(std::move(item));
}
}  // namespace

std::vector<ItemPtr> GuildItemCategories::itemsByLevel(const std::string& category) {
    std::vector<ItemPtr> items;
    // "all" passes each of the three tests, so goods of equal level come out as fruit, then
    // product, then special.
    if (category == ALL || category == "fruit") appendTable<Fruit>(items);
    if (category == ALL || category == "product") appendTable<Product>(items);
    if (category == ALL || category == "special") appendTable<Coupon>(items);
    std::stable_sort(items.begin(), items.end(), [](const ItemPtr& a, const ItemPtr& b) { return a->lv() < b->lv(); });
    return items;
}

std::vector<std::shared_ptr<platform::Button>> GuildItemCategories::addButtons(
    platform::DisplayObjectContainer& into, const LifetimeToken& lifetime, double x, double y,
    const std::function<void(const std::string& category)>& onChoose) {
    std::vector<std::shared_ptr<platform::Button>> buttons;
    for (const char* category : NAMES) {
        auto button = std::make_shared<platform::Button>(DialogParts::mainTextureOrStandIn(
            std::string("inven_cate_") + category + ".png", kButtonWidth, kButtonHeight));
        button->setName(category);
        // The count of buttons made so far serves as the index: from x 20 they stand at 20, 120,
        // 220 and 320.
        button->setPosition(x + BUTTON_STEP * double(buttons.size()), y);
        into.addChild(button);
        // The handler copies both the callback and the name, since a press comes long after this
        // call and its references have ended.
        GuildParts::wire(*button, lifetime, [onChoose, name = std::string(category)] { onChoose(name); });
        buttons.push_back(std::move(button));
    }
    return buttons;
}

GuildItemCategories::ListFrame GuildItemCategories::addListFrame(
    platform::DisplayObjectContainer& into, const LifetimeToken& lifetime, int pw, int ph, const std::string& title,
    int cellWidth, int cellHeight, int columns, const std::function<void(const std::string& category)>& onChoose,
    std::function<void()> onTap) {
    GuildParts::addBack(into, pw, ph);
    GuildParts::addText(into, title, pw, kTitleSize, 0, kTitleY, "center");
    ListFrame frame;
    frame.categoryButtons = addButtons(into, lifetime, kSideMargin, kCategoryY, onChoose);
    // Gaps stand between columns alone: three cells of 360 take 1080 + 20 = 1100, which is centred
    // at x 30 in a window 1160 wide. At a height of 700 the list is 430 high, from 160 to 590.
    const int listWidth = cellWidth * columns + kGap * (columns - 1);
    const int listHeight = int(ph - kListY - kListBottomMargin);
    frame.grid = std::make_shared<GridContainer>(cellWidth, cellHeight, columns, kMaxRows, kGap, kGap);
    frame.scroller = GuildParts::addScroller(into, lifetime, frame.grid, listWidth, listHeight, "vertical",
                                             (pw - listWidth) / 2.0, kListY, std::move(onTap));
    return frame;
}

}  // namespace orvo
