/*
 * Works out the crop list, its paging and the seed positions as pure functions without stored
 * state.
 */
#include "ui/panel/SowOffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/block/FruitField.h"

namespace orvo {

std::vector<std::shared_ptr<FruitField>> SowOffer::offer(std::vector<std::shared_ptr<FruitField>> fruitFields,
                                                         int lv) {
    std::erase(fruitFields, nullptr);
    std::stable_sort(fruitFields.begin(), fruitFields.end(),
                     [](const auto& a, const auto& b) { return a->lv() < b->lv(); });
    std::vector<std::shared_ptr<FruitField>> offered;
    for (const auto& fruitField : fruitFields) {
        offered.push_back(fruitField);
        // Tested after the push, so one locked crop gets in: levels 1, 3, 5, 7 at player level 3
        // give 1, 3, 5.
        if (fruitField->lv() > lv) break;
    }
    return offered;
}

int SowOffer::pageCount(std::size_t offered) {
    return offered == 0 ? 1 : int((offered - 1) / NUM_PAGE) + 1;
}

std::size_t SowOffer::firstOnPage(int page) { return std::size_t(std::max(page - 1, 0)) * NUM_PAGE; }

std::size_t SowOffer::endOfPage(int page, std::size_t offered) {
    return std::min(firstOnPage(page) + NUM_PAGE, offered);
}

platform::Point SowOffer::seedHome(std::size_t k) {
    // Degrees run clockwise from straight up, with y growing downwards: seed 0 at -71 lands on
    // (-260, -89), seed 3 at 19 on (89, -260).
    const double angle = (START_ANGLE + ANGLE_GAP * double(k)) * std::numbers::pi / 180;
    return {std::trunc(RADIUS * std::sin(angle)), std::trunc(-RADIUS * std::cos(angle))};
}

}  // namespace orvo
