#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// A truck delivery: the player chooses the second order of the garage window. When the window
// refuses it (the truck is full, goods are short or a field crop would be used up) it says why in
// an alert; the step then ends once that alert has closed, rather than keep pointing at an order the
// window will not take while nothing else can be touched.
class TF_59 : public TFunc {
public:
    static constexpr int ORDER_INDEX = 1;

    void afterShowWords() override;
};

}  // namespace orvo
