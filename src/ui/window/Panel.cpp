/*
 * Takes a panel off its parent and announces finished panels by event.
 */
#include "ui/window/Panel.h"

namespace orvo {

void Panel::close() { removeFromParent(true); }

void Panel::ready() { dispatchEventWith(READY, true); }

}  // namespace orvo
