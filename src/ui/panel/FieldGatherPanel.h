#pragma once

#include <memory>

#include "ui/panel/FertilizerToolPanel.h"
#include "ui/panel/SiloSpaceAlert.h"
#include "ui/panel/ViewsOnMap.h"

namespace orvo {

class FieldView;

// The harvest pop-over of a ripe field: the sickle, dragged over the tapped field and on across
// other fields, harvests each ripe field it reaches, at most one per move; the fertiliser tool
// (from level 12) fertilises sown fields. A harvest needs one free silo place.
class FieldGatherPanel : public FertilizerToolPanel {
public:
    static constexpr int SICKLE_ICON_ID = 83;

    FieldGatherPanel(int pw, int ph, const std::shared_ptr<FieldView>& fieldView);

    std::shared_ptr<FieldView> fieldView() const;
    // The field's crop and experience, the lucky gains won on top popping out with them; the field
    // is empty afterwards. Refused, with the silo text, while the silo has no free place.
    void gather(const std::shared_ptr<FieldView>& fieldView);

protected:
    void addedToStage() override;
    void checkHit() override;

private:
    std::shared_ptr<NewDragSymbol> sickle_;
    ViewsOnMap<FieldView> fieldViews_;
    SiloSpaceAlert siloAlert_;
};

}  // namespace orvo
