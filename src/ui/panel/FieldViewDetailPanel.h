#pragma once

#include <memory>

#include "map/blockView/FieldView.h"
#include "ui/panel/TickingDetailPanel.h"

namespace orvo {

class BarGageBody;

// The HUD's detail bar of a crop field: the crop sown (or the field's own name) and a bar over the
// crop's growing time with the time left on it, "100%" once ripe, 0/100 while nothing grows.
class FieldViewDetailPanel : public TickingDetailPanel {
public:
    static constexpr const char* RIPE_LABEL = "100%";
    static constexpr int EMPTY_MAX = 100;

    explicit FieldViewDetailPanel(const std::shared_ptr<FieldView>& fieldView) : TickingDetailPanel(fieldView) {}

    static std::shared_ptr<FieldViewDetailPanel> make(const std::shared_ptr<FieldView>& fieldView) {
        return std::make_shared<FieldViewDetailPanel>(fieldView);
    }

    std::shared_ptr<FieldView> fieldView() const { return viewAs<FieldView>(); }
    // Built when the bar reaches the stage; none before.
    const std::shared_ptr<BarGageBody>& gage() const { return gage_; }

    void tick() override;

protected:
    void buildGage() override;
    std::string nameText() const override;

private:
    std::shared_ptr<BarGageBody> gage_;
};

}  // namespace orvo
