#pragma once

#include "map/blockView/ImageBodyView.h"

namespace orvo {

// A fence piece: a plain picture. The scene puts the default fence line of every farm up with it.
class FenceView : public ImageBodyView {
public:
    using ImageBodyView::ImageBodyView;
};

}  // namespace orvo
