#pragma once

#include <memory>

#include "map/blockView/PetHouseView.h"
#include "ui/panel/BlockViewPanel.h"

namespace platform {
class Button;
}  // namespace platform

namespace orvo {

class Pet;
class PetView;

// The pop-over of an empty pet house: "먹이주기" calls a pet, which walks in from the cell (10, 10)
// to the cell beside the house, where the adoption question opens. The pet is presetPet when a
// tutorial step set one, else one of the house's lucky-gain pets, each with the same chance. Nothing
// is paid and nothing is written here: the question's answer writes the pet's record.
//
// While a called pet is on its way or waits for the answer, the house calls no second one (two
// answers would write two pets under the house's one key). Without a route from (10, 10) the pet
// appears beside the house and the question opens at once.
class PetFeedPanel : public BlockViewPanel {
public:
    static constexpr int PANEL_WIDTH = 600;
    static constexpr int PANEL_HEIGHT = 200;
    static constexpr const char* FEED_TEXT = "먹이주기";
    static constexpr double WALK_TIME_SCALE = 1.5;

    explicit PetFeedPanel(const std::shared_ptr<PetHouseView>& petHouseView);

    std::shared_ptr<PetHouseView> petHouseView() const;
    const std::shared_ptr<Pet>& presetPet() const { return presetPet_; }
    void setPresetPet(std::shared_ptr<Pet> pet) { presetPet_ = std::move(pet); }
    // The pet view the last feeding made; held weakly, the map owns it.
    std::shared_ptr<PetView> newPetView() const { return newPetView_.lock(); }
    // Built when the panel reaches the stage; none before.
    const std::shared_ptr<platform::Button>& okBtn() const { return okBtn_; }

    // Calls a pet to the house; nothing while one is already coming.
    void feed();

protected:
    void addedToStage() override;

private:
    std::shared_ptr<Pet> choosePet(PetHouseView& house) const;
    void onOk();

    std::shared_ptr<Pet> presetPet_;
    std::weak_ptr<PetView> newPetView_;
    std::shared_ptr<platform::Button> okBtn_;
};

}  // namespace orvo
