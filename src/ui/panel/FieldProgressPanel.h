#pragma once

#include <memory>

#include "map/blockView/FieldView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The growth pop-over of a sown crop field.
//
// To be filled with the map panels: the time left and its paid skip.
class FieldProgressPanel : public MapObjectPanel {
public:
    FieldProgressPanel(int pw, int ph, const std::shared_ptr<FieldView>& fieldView)
        : MapObjectPanel(fieldView, pw, ph) {}

    std::shared_ptr<FieldView> fieldView() const { return viewAs<FieldView>(); }
};

}  // namespace orvo
