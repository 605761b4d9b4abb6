#pragma once

#include <memory>

#include "log/object/ShopGuestLog.h"
#include "map/blockView/ShopGuestView.h"
#include "platform/display/Button.h"
#include "ui/panel/BlockViewDetailPanel.h"

namespace orvo {

// The detail bar of a shop guest.
//
// To be filled with the shop guests: the guest's orders and rewards, and the skip and sell buttons.
class ShopGuestPanel : public BlockViewDetailPanel {
public:
    static constexpr int WIDTH = 880;
    static constexpr int HEIGHT = 144;

    ShopGuestPanel(const std::shared_ptr<ShopGuestView>& shopGuestView, std::shared_ptr<ShopGuestLog> shopGuestLog)
        : BlockViewDetailPanel(shopGuestView, WIDTH, HEIGHT), shopGuestLog_(std::move(shopGuestLog)) {}

    static std::shared_ptr<ShopGuestPanel> make(const std::shared_ptr<ShopGuestView>& shopGuestView,
                                                std::shared_ptr<ShopGuestLog> shopGuestLog) {
        return std::make_shared<ShopGuestPanel>(shopGuestView, std::move(shopGuestLog));
    }

    std::shared_ptr<ShopGuestView> shopGuestView() const { return viewAs<ShopGuestView>(); }
    const std::shared_ptr<ShopGuestLog>& shopGuestLog() const { return shopGuestLog_; }

protected:
    // A guest is not moved: the bar offers no move button and names nobody.
    void buildDetail() override {
        moveBtn()->setVisible(false);
        ready();
    }

private:
    std::shared_ptr<ShopGuestLog> shopGuestLog_;
};

}  // namespace orvo
