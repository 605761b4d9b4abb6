#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "ui/friend/FriendPictureLoader.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class GridScroller;

// The friends screen: home to the player's own farm, the Facebook sign-in, and once signed in the
// player's Facebook friends who also play (each with name and picture, in a strip that scrolls
// sideways) and the way to the invitation window. Without Facebook on this device the screen says so
// in place of the strip; home and close still work. A tap on the backdrop closes it.
class FriendListWindow : public Window {
public:
    static constexpr const char* BACK = "dummyWindowBack";
    static constexpr const char* HOME_TEXT = "집으로";
    static constexpr const char* LOGIN_TEXT = "페이스북";
    static constexpr const char* INVITE_TEXT = "페이스북초대";
    static constexpr const char* CLOSE_TEXT = "닫기";
    static constexpr int CELL_WIDTH = 200;
    static constexpr int CELL_HEIGHT = 400;
    static constexpr int CELL_GAP = 10;
    static constexpr int NAME_WIDTH = 200;
    static constexpr int NAME_HEIGHT = 80;
    // The name's top stands this far above the cell's bottom edge (the name lies inside the cell,
    // clear of its rim); the picture's top this far below its top edge.
    static constexpr double NAME_ABOVE_BOTTOM = 80;
    static constexpr double PICTURE_Y = 80;

    FriendListWindow(int pw, int ph);
    ~FriendListWindow() override;

    // Each null until the window is on the stage.
    const std::shared_ptr<platform::Button>& homeBtn() const { return homeBtn_; }
    const std::shared_ptr<platform::Button>& loginBtn() const { return loginBtn_; }
    const std::shared_ptr<platform::Button>& inviteBtn() const { return inviteBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    // Shown only without Facebook on this device.
    const std::shared_ptr<platform::TextField>& noFacebookTF() const { return noFacebookTF_; }
    const FriendPictureLoader& pictures() const { return pictures_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addButtons();
    void addStrip();
    void showSignedIn();
    void login();
    void requestAppFriends();
    void listAppFriends(const nlohmann::json& answer);
    void addFriend(const nlohmann::json& entry);
    void goHome();
    // Wraps a bridge answer so that it is dropped once the window has left the stage.
    template <typename Call>
    auto whileShown(Call call) {
        return lifetime().guard([this, call = std::move(call)](const nlohmann::json& answer) {
            if (stage()) call(answer);
        });
    }

    bool built_ = false;
    std::shared_ptr<platform::Button> homeBtn_;
    std::shared_ptr<platform::Button> loginBtn_;
    std::shared_ptr<platform::Button> inviteBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::TextField> noFacebookTF_;
    FriendPictureLoader pictures_;
};

}  // namespace orvo
