/*
 * Answers whether a harvest may start, holding the last refused object only weakly so that
 * repeated refusals there stay silent.
 */
#include "ui/panel/SiloSpaceAlert.h"

#include "log/Me.h"
#include "map/MapView.h"
#include "map/blockView/BlockView.h"

namespace orvo {

bool SiloSpaceAlert::hasSpaceFor(const Me& me, MapView& map, const std::shared_ptr<BlockView>& view) {
    if (me.hasEnoughInvenSpace()) return true;
    if (lastAlerted_.lock() != view) {
        map.showAlert(TEXT, view->x(), view->y());
        lastAlerted_ = view;
    }
    return false;
}

}  // namespace orvo
