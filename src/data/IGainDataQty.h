#pragma once

#include "data/IDataQty.h"

namespace orvo {

// A quantity granted with a probability: it passes when prob is greater than a fresh uniform draw in
// [0, 1), so 1 always passes and 0 never does.
class IGainDataQty : public virtual IDataQty {
public:
    virtual double prob() const = 0;
    virtual void setProb(double prob) = 0;
};

}  // namespace orvo
