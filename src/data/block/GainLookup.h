#pragma once

#include "data/IDataQty.h"

#include <memory>

namespace orvo {

// Finds the harvest entries of a gain list: the last entry whose record is of the wanted class wins.
// The answers are the very entries of the list, not copies.
class GainLookup {
public:
    // One walk that fills both answers; an answer that finds nothing stays empty.
    template <class First, class Second>
    static void findLast(const DataQtyList& gains, IDataQtyPtr& first, IDataQtyPtr& second) {
        IDataQtyPtr foundFirst;
        IDataQtyPtr foundSecond;
        for (const auto& entry : gains) {
            if (!entry) continue;
            DataPtr record = entry->data();
            if (std::dynamic_pointer_cast<First>(record)) foundFirst = entry;
            if (std::dynamic_pointer_cast<Second>(record)) foundSecond = entry;
        }
        first = foundFirst;
        second = foundSecond;
    }
};

}  // namespace orvo
