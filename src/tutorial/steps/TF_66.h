#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The factory tab of the build shop: the step ends when the tab's offers are shown.
class TF_66 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
