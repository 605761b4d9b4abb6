#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// Takes the factory window off the screen at once, without its closing slide and without notices,
// so that the next step works on the farm; the window manager removes it with its backdrop, which
// keeps its stack and the screen's touches right.
class TF_12 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
