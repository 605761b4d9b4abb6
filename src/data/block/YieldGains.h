#pragma once

#include <utility>

#include "data/IDataQty.h"
#include "data/block/GainLookup.h"
#include "data/item/Param.h"

namespace orvo {

// A definition's gain list with its two harvest entries: the last entry whose record is a Yield (the
// crop, the fruit or the product) and the last whose record is a Param (the experience). Both are
// the very entries of the list, kept once found; an empty answer looks again at the next reading,
// and a new list drops them. Yield must be a complete type where the entries are read.
template <class Yield>
class YieldGains {
public:
    DataQtyList& list() { return gains_; }
    const DataQtyList& list() const { return gains_; }
    void set(DataQtyList gains) {
        gains_ = std::move(gains);
        yield_.reset();
        xp_.reset();
    }

    IDataQtyPtr yield() const {
        if (!yield_) find();
        return yield_;
    }
    IDataQtyPtr xp() const {
        if (!xp_) find();
        return xp_;
    }

private:
    void find() const { GainLookup::findLast<Yield, Param>(gains_, yield_, xp_); }

    DataQtyList gains_;
    mutable IDataQtyPtr yield_;
    mutable IDataQtyPtr xp_;
};

}  // namespace orvo
