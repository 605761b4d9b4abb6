#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The market's billboard of adverts ("광고판").
class AdverWindow : public PendingWindow {
public:
    AdverWindow(int pw, int ph) : PendingWindow(pw, ph, "the billboard of adverts") {}
};

}  // namespace orvo
