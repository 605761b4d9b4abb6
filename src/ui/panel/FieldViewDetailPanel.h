#pragma once

#include <memory>

#include "map/blockView/FieldView.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

// The HUD's detail bar of a crop field.
//
// To be filled with the map panels: its crop and the time it still grows.
class FieldViewDetailPanel : public BlockViewDetailPanel {
public:
    explicit FieldViewDetailPanel(const std::shared_ptr<FieldView>& fieldView) : BlockViewDetailPanel(fieldView) {}

    static std::shared_ptr<FieldViewDetailPanel> make(const std::shared_ptr<FieldView>& fieldView) {
        return std::make_shared<FieldViewDetailPanel>(fieldView);
    }

    std::shared_ptr<FieldView> fieldView() const { return viewAs<FieldView>(); }
};

}  // namespace orvo
