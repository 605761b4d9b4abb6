#pragma once

#include <memory>
#include <string>

#include "tutorial/steps/GarageStep.h"

namespace orvo {

class TruckGuestLog;

// The first two delivery orders, prepared before the player opens the garage: one "19_11" first and
// one "19_7" second in the order window, each for the good's own worth, with one of each on hand.
class TF_118 : public GarageStep {
public:
    static constexpr const char* FIRST_GOOD = "19_11";
    static constexpr const char* SECOND_GOOD = "19_7";

    void beforeShowWords(CompFunc compFunc) override;
    void afterShowWords() override;

private:
    void prepareOrders();
    void makeOneAvailable(const std::string& good);
    void orderOneOf(const std::shared_ptr<TruckGuestLog>& order, const std::string& good);
};

}  // namespace orvo
