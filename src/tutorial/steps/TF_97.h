#pragma once

#include "tutorial/TFunc.h"

namespace orvo {

// The pet's detail bar: its play button sends the pet on its walk; the step ends when the pet is
// back at its house.
class TF_97 : public TFunc {
public:
    void afterShowWords() override;
};

}  // namespace orvo
