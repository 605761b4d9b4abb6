#pragma once

#include <memory>

#include "ui/panel/AnimalPanel.h"
#include "ui/panel/OncePerEntry.h"
#include "ui/panel/SiloSpaceAlert.h"

namespace orvo {

class AnimalView;

// The pop-over of an animal that is not hungry. While it is open every animal of the herd that
// holds products shows its ready pose. The collecting tool takes one product from each animal the
// stroke enters (entering the same animal again takes another), and the pop-over travels to the
// animal collected last; the speed-up button fills the tapped animal at once for one speed-up
// coupon. A collection needs one free silo place.
class AnimalGatherPanel : public AnimalPanel {
public:
    static constexpr int TOOL_ICON_ID = 534;
    static constexpr double SKIP_X = 100;
    static constexpr double SKIP_Y = 30;
    // A collected animal shows its new state (hungry, say) this much later.
    static constexpr double POSE_DELAY = 0.5;

    explicit AnimalGatherPanel(const std::shared_ptr<AnimalView>& animalView);

    // None until the pop-over has reached the stage.
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    // One product and its experience from the animal, popping out of it; the reminder of when it is
    // full again. Refused, with the silo text, while the silo has no free place.
    void gather(const std::shared_ptr<AnimalView>& animalView);

protected:
    void addedToStage() override;
    void removedFromStage() override;
    void checkHit() override;

private:
    void setHerdWaiting(bool waiting);
    void collectUnder(const platform::Point& finger);
    void onSkip();

    std::shared_ptr<NewDragSymbol> tool_;
    std::shared_ptr<platform::Button> skipBtn_;
    OncePerEntry<AnimalView> entries_;
    SiloSpaceAlert siloAlert_;
};

}  // namespace orvo
