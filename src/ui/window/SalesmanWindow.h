#pragma once

#include "ui/window/PendingWindow.h"

namespace orvo {

// The travelling salesman's offer.
//
// To be filled with the salesman: yes plays a rewarded video and shows the reward, whose closing
// sends the salesman away; no sends him away at once.
class SalesmanWindow : public PendingWindow {
public:
    SalesmanWindow(int pw, int ph) : PendingWindow(pw, ph, "the travelling salesman's offer") {}
};

}  // namespace orvo
