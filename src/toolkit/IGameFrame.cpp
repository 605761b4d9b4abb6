#include "toolkit/IGameFrame.h"

#include "log/Me.h"

namespace orvo {

Player* IGameFrame::player() { return me(); }

}  // namespace orvo
