#pragma once

#include "map/MapViewHelper.h"

namespace orvo {

// The tap actions while another player's farm is shown: chests give to the visitor, two houses
// open the visitor's own windows, nothing else answers.
//
// To be filled with visiting. Until then a tap only remembers the view it selected.
class OtherMapViewHelper : public MapViewHelper {
public:
    using MapViewHelper::MapViewHelper;
};

}  // namespace orvo
