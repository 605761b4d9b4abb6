#pragma once

#include <memory>
#include <string>

#include "ui/panel/BlockDragSymbolPanel.h"
#include "ui/panel/ViewsOnMap.h"

namespace platform {
class Button;
}

namespace orvo {

class Animal;
class AnimalLog;
class AnimalView;

// The base of an animal's two pop-overs, which act on the whole herd: every animal on the map of
// the tapped one's kind. It carries the "보기" button, which opens the animal's window (where the
// player names it) and closes the pop-over, and a transparent area just below the animal that
// catches taps, so that a tap there does not reach the map.
class AnimalPanel : public BlockDragSymbolPanel {
public:
    static constexpr int PANEL_SIZE = 100;
    static constexpr const char* DETAIL_TEXT = "보기";
    static constexpr int DETAIL_SIZE = 60;
    static constexpr int DETAIL_FONT_SIZE = 22;
    static constexpr double DETAIL_X = 150;
    static constexpr double DETAIL_Y = 0;
    static constexpr int CATCHER_SIZE = 90;
    static constexpr double CATCHER_Y = 50;

    AnimalPanel(int pw, int ph, const std::shared_ptr<BlockView>& blockView);

    // None until the pop-over has reached the stage.
    const std::shared_ptr<platform::Button>& detailBtn() const { return detailBtn_; }
    const std::shared_ptr<platform::Button>& tapCatcher() const { return tapCatcher_; }
    // What a reminder calls the animal: the player's name for it, else its kind's name.
    static std::string nameOf(const AnimalView& animalView);

protected:
    void addedToStage() override;

    std::shared_ptr<AnimalView> animalView() const;
    std::shared_ptr<Animal> animal() const;
    std::shared_ptr<AnimalLog> animalLog() const;
    std::string animalName() const;
    ViewsOnMap<AnimalView>& herd() { return herd_; }
    const ViewsOnMap<AnimalView>& herd() const { return herd_; }

private:
    void addTapCatcher();
    void addDetailButton();
    void onDetail();

    ViewsOnMap<AnimalView> herd_;
    std::shared_ptr<platform::Button> tapCatcher_;
    std::shared_ptr<platform::Button> detailBtn_;
};

}  // namespace orvo
