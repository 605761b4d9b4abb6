#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The order window's start button, which sends the truck with the chosen orders and closes it.
class TF_150 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
