#include "map/blockView/StationView.h"

#include "data/block/Station.h"

namespace orvo {

std::shared_ptr<Station> StationView::station() const { return std::dynamic_pointer_cast<Station>(block()); }

}  // namespace orvo
