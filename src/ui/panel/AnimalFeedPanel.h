#pragma once

#include <memory>

#include "data/IDataQty.h"
#include "ui/panel/AnimalPanel.h"

namespace orvo {

class AnimalView;
class DataDragSymbol;

// The pop-over of a hungry animal: its feed, showing how much of it the player owns, dragged
// across the herd feeds each hungry animal it crosses. It needs no arming: any animal of the herd
// that the stroke crosses closes the pop-over at the stroke's end. Each hungry animal is tried
// once per pop-over, whether it is fed or refused.
class AnimalFeedPanel : public AnimalPanel {
public:
    static constexpr const char* FEED_SHORT_TEXT = "사료를 주기엔 곡식이 부족합니다. 곡식을 심어 늘린 후 만들어주세요.";
    static constexpr const char* LAST_CROP_TEXT =
        "먹이를 주면 더 이상 생산할 수 없는 곡식이 있습니다. 곡식을 심어 늘린 후 만들어주세요.";

    explicit AnimalFeedPanel(const std::shared_ptr<AnimalView>& animalView);

    // None until the pop-over has reached the stage.
    const std::shared_ptr<DataDragSymbol>& feedTool() const { return feedTool_; }
    // Feeds the animal for the feed it eats, refused with a floating text when the player lacks
    // the feed or the feed would use up a crop that grows on fields.
    void feed(const std::shared_ptr<AnimalView>& animalView);

protected:
    void addedToStage() override;
    void checkHit() override;

private:
    IDataQtyPtr feed_;
    std::shared_ptr<DataDragSymbol> feedTool_;
};

}  // namespace orvo
