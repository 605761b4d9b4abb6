#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace orvo {

class GridContainer;
class ShopGuestLog;

// The order balloon over a waiting shop guest: one icon per ordered good (no counts) and a check
// mark while the player holds the whole order. Its origin is the balloon's centre; the guest's view
// places it over the guest's head and mirrors the balloon for the guest's side of the line. A touch
// on it is a touch on the guest, whose child it is.
class ShopGuestOrderPanel : public platform::Sprite {
public:
    // The HUD atlas's balloon, drawn at 0.4 of its size and a little see-through.
    static constexpr const char* BALLOON = "questBalloon";
    static constexpr double BALLOON_SCALE = 0.4;
    static constexpr double BALLOON_ALPHA = 0.9;
    static constexpr const char* CHECK = "quest_check";
    static constexpr double CHECK_SCALE = 0.8;
    static constexpr double CHECK_X = 20;
    // Each ordered good takes a cell of this size, its icon at a third of the icon's size.
    static constexpr int CELL_SIZE = 40;
    static constexpr int CELL_ROW_GAP = 5;
    static constexpr double ICON_SCALE = 0.333;

    // Builds the balloon with the record's order at once.
    explicit ShopGuestOrderPanel(std::shared_ptr<ShopGuestLog> shopGuestLog);

    // The balloon picture.
    const std::shared_ptr<platform::Image>& back() const { return back_; }
    const std::shared_ptr<GridContainer>& grid() const { return grid_; }
    // Builds the icons and the check mark again from the record's order and the player's goods.
    void refresh();
    int iconCount() const;
    bool showsCheck() const { return check_->visible(); }

private:
    std::shared_ptr<ShopGuestLog> shopGuestLog_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::Image> check_;
};

}  // namespace orvo
