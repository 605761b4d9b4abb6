#include "map/blockView/CoopView.h"

#include "data/block/Coop.h"

namespace orvo {

std::shared_ptr<Coop> CoopView::coop() const { return std::dynamic_pointer_cast<Coop>(block()); }

}  // namespace orvo
