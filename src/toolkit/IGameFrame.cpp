#include "toolkit/IGameFrame.h"

#include "log/Me.h"
#include "platform/core/Log.h"

namespace orvo {

Player* IGameFrame::player() { return me(); }

void IGameFrame::openBuildBlockView(const std::shared_ptr<BuildLog>&, const std::shared_ptr<BlockView>&) {
    platform::logWarning("no game manager finishes the construction; it stays a site");
}

}  // namespace orvo
