#pragma once

#include <memory>

#include "map/blockView/GinsengFieldView.h"
#include "platform/display/Sprite.h"

namespace orvo {

// The drag-to-sow overlay of the ginseng fields, laid over the map at the depth stack's position
// by a tap on a field that is ready to be sown.
//
// To be filled with the drag-to-act overlays: the seed symbol at the tapped field, the drag across
// the ready fields and their sowing, and closing once a drag has sown.
class GinsengContainer : public platform::Sprite {
public:
    explicit GinsengContainer(const std::shared_ptr<GinsengFieldView>& ginsengFieldView)
        : ginsengView_(ginsengFieldView) {}

    // The field whose tap opened the overlay; held weakly, the map owns it.
    std::shared_ptr<GinsengFieldView> ginsengView() const { return ginsengView_.lock(); }
    void setGinsengView(const std::shared_ptr<GinsengFieldView>& ginsengFieldView) { ginsengView_ = ginsengFieldView; }

private:
    std::weak_ptr<GinsengFieldView> ginsengView_;
};

}  // namespace orvo
