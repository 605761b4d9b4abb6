#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/Point.h"

namespace orvo {

class FruitField;

// What the sowing pop-over offers and where it lays the seeds: the crops by level, four to a page,
// fanned on an arc around the field.
class SowOffer {
public:
    static constexpr std::size_t NUM_PAGE = 4;
    static constexpr double RADIUS = 275;
    static constexpr double START_ANGLE = -71;
    static constexpr double ANGLE_GAP = 30;

    SowOffer() = delete;

    // Every crop the level allows, in level order (equal levels in table order), followed by the
    // first crop it does not allow yet, so the player sees what comes next.
    static std::vector<std::shared_ptr<FruitField>> offer(std::vector<std::shared_ptr<FruitField>> fruitFields,
                                                          int lv);
    // Four to a page; an empty offer still has one page.
    static int pageCount(std::size_t offered);
    // The offer's rows on the page (from 1): [first, end).
    static std::size_t firstOnPage(int page);
    static std::size_t endOfPage(int page, std::size_t offered);
    // The home of the k-th seed of a page on the arc, each coordinate cut towards zero.
    static platform::Point seedHome(std::size_t k);
};

}  // namespace orvo
