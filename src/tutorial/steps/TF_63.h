#pragma once

#include "tutorial/steps/TF_27.h"

namespace orvo {

// The second visitor, the way the first came.
class TF_63 : public TF_27 {
protected:
    std::string visitorKey() const override { return "8_7"; }
};

}  // namespace orvo
