#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/item/Item.h"
#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"

namespace orvo {

class GridContainer;
class GridScroller;

// The goods the guild storage and the item selector list, by category: every fruit, product and
// special item of the tables ("all"), or one of those tables alone.
class GuildItemCategories {
public:
    static constexpr const char* ALL = "all";
    static constexpr std::array<const char*, 4> NAMES{ALL, "fruit", "product", "special"};
    static constexpr double BUTTON_STEP = 100;

    struct ListFrame {
        std::vector<std::shared_ptr<platform::Button>> categoryButtons;
        std::shared_ptr<GridContainer> grid;
        std::shared_ptr<GridScroller> scroller;
    };

    // The category's goods in the tables' load order, then by level, lowest first (goods of one
    // level keep that order). An unknown category has none.
    static std::vector<ItemPtr> itemsByLevel(const std::string& category);
    // The four category buttons, left to right from (x, y), each named after its category (its
    // picture of the main atlas, or a stand-in); a press hands onChoose the category.
    static std::vector<std::shared_ptr<platform::Button>> addButtons(
        platform::DisplayObjectContainer& into, const LifetimeToken& lifetime, double x, double y,
        const std::function<void(const std::string& category)>& onChoose);
    // What both goods lists stand on, in a pw x ph window: a white back, the title, the category
    // buttons and, below them, a vertical list of cells in that many columns, which leaves the
    // window's bottom to its buttons. A tap on the list that did not scroll runs onTap.
    static ListFrame addListFrame(platform::DisplayObjectContainer& into, const LifetimeToken& lifetime, int pw,
                                  int ph, const std::string& title, int cellWidth, int cellHeight, int columns,
                                  const std::function<void(const std::string& category)>& onChoose,
                                  std::function<void()> onTap);
};

}  // namespace orvo
