#pragma once

#include <memory>

#include "map/blockView/FieldView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The harvest pop-over of a ripe crop field.
//
// To be filled with the map panels: the sickle to drag across ripe fields, a silo test per field,
// the crop and its lucky gains.
class FieldGatherPanel : public MapObjectPanel {
public:
    FieldGatherPanel(int pw, int ph, const std::shared_ptr<FieldView>& fieldView)
        : MapObjectPanel(fieldView, pw, ph) {}

    std::shared_ptr<FieldView> fieldView() const { return viewAs<FieldView>(); }
};

}  // namespace orvo
