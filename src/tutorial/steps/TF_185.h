#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The HUD's friend button, with the bottom buttons shown again; the friend list's start ends it.
class TF_185 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
