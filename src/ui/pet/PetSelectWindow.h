#pragma once

#include <memory>

#include "platform/display/Button.h"
#include "ui/window/Window.h"

namespace orvo {

class BlockView;
class PetHouseView;
class PetView;

// Asks whether to keep the pet that has just walked up to a pet house: the pet dancing, its name
// and "이 동물을 기르겠습니까?". "yes" gives the walking pet its saved record (the house's key, its
// kind and its default name), unless the house has a pet already or called another: one pet per
// house; "no" leaves the house without a pet, and since the farm is built from the records the
// refused pet is gone after the next start. Built after the show, as the tutorial waits for it.
class PetSelectWindow : public Window {
public:
    static constexpr const char* QUESTION_TEXT = "이 동물을 기르겠습니까?";
    static constexpr const char* YES_BTN = "yesBtn";
    static constexpr const char* NO_BTN = "noBtn";
    static constexpr double PET_SCALE = 2;

    // Both views belong to the map and are held weakly.
    PetSelectWindow(const std::shared_ptr<PetHouseView>& petHouseView, const std::shared_ptr<PetView>& petView);
    ~PetSelectWindow() override;

    std::shared_ptr<PetHouseView> petHouseView() const { return petHouseView_.lock(); }
    std::shared_ptr<PetView> petView() const { return petView_.lock(); }
    // Null until the window has started.
    const std::shared_ptr<platform::Button>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<platform::Button>& noBtn() const { return noBtn_; }
    const std::shared_ptr<BlockView>& shownPet() const { return shownPet_; }

    void start() override;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void addShownPet();
    void addTexts();
    void addButtons();
    void onYes();
    void onNo();
    void endShownPet();

    std::weak_ptr<PetHouseView> petHouseView_;
    std::weak_ptr<PetView> petView_;
    std::shared_ptr<BlockView> shownPet_;
    std::shared_ptr<platform::Button> yesBtn_;
    std::shared_ptr<platform::Button> noBtn_;
};

}  // namespace orvo
