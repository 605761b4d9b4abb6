#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace orvo {

class ShopGuestLog;

// The order bubble over a shop guest: a balloon with one icon per ordered item and a check mark
// while the player holds everything the guest asks for. Its origin is the balloon's bottom centre;
// the guest's view places it over its head and mirrors the balloon for its side of the line. A
// touch on it is a touch on the guest, whose child it is.
class ShopGuestOrderPanel : public platform::Sprite {
public:
    // The balloon of the main atlas, drawn at 0.4 of its size and a little see-through.
    static constexpr const char* BALLOON = "guestOrderBalloon";
    static constexpr double BALLOON_SCALE = 0.4;
    static constexpr double BALLOON_ALPHA = 0.9;
    // Each ordered item takes a cell of this size.
    static constexpr double CELL_SIZE = 40;

    explicit ShopGuestOrderPanel(std::shared_ptr<ShopGuestLog> shopGuestLog);

    // The balloon picture.
    const std::shared_ptr<platform::Image>& back() const { return back_; }
    // Builds the icons and the check mark again from the record's order and the player's goods.
    void refresh();
    int iconCount() const { return items_->numChildren(); }
    bool showsCheck() const { return check_->visible(); }

private:
    std::shared_ptr<ShopGuestLog> shopGuestLog_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::Sprite> items_;
    std::shared_ptr<platform::Image> check_;
};

}  // namespace orvo
