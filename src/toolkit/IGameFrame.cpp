#include "toolkit/IGameFrame.h"

#include "log/Me.h"
#include "platform/core/Log.h"

namespace orvo {

Player* IGameFrame::player() { return me(); }

void IGameFrame::buyBlockView(const std::shared_ptr<BlockView>&, const std::shared_ptr<BlockSale>&,
                              const std::shared_ptr<BlockSaleOption>&) {
    platform::logWarning("no game manager runs this frame: the bought block is not built");
}

}  // namespace orvo
