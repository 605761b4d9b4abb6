#pragma once

#include <memory>

#include "data/DataQty.h"

namespace orvo {

// The goods selector's events, both bubbling from the selector up through its window to the root.
struct InvenSelectEventType {
    // "등록": the data is an InvenSelection.
    static constexpr const char* SELECTED = "InvenSelectEventTypeSelected";
    // "닫기": no data.
    static constexpr const char* CANCELED = "InvenSelectEventTypeCanceled";
};

// What the selector hands over on "등록": the goods with the chosen quantity, and the asking price
// of the whole lot as a positive coin quantity.
struct InvenSelection {
    DataQtyPtr dataQty;
    DataQtyPtr cost;
};

}  // namespace orvo
