#pragma once

#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

// A first visitor comes up the main road with an order; its visit is one of the farm's records from
// now on. The words come when it has arrived.
class TF_27 : public TFunc {
public:
    static constexpr std::int64_t VISIT_SECONDS = 10;

    void beforeShowWords(CompFunc compFunc = {}) override;

protected:
    // The visitor's villager key.
    virtual std::string visitorKey() const { return "8_4"; }
};

}  // namespace orvo
