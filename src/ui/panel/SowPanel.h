#pragma once

#include <memory>

#include "map/blockView/FieldView.h"
#include "ui/panel/MapObjectPanel.h"

namespace orvo {

// The sowing pop-over of an empty crop field.
//
// To be filled with the map panels: the crops to drag across empty fields; each sown field is
// ticked.
class SowPanel : public MapObjectPanel {
public:
    SowPanel(int pw, int ph, const std::shared_ptr<FieldView>& fieldView) : MapObjectPanel(fieldView, pw, ph) {}

    std::shared_ptr<FieldView> fieldView() const { return viewAs<FieldView>(); }
};

}  // namespace orvo
