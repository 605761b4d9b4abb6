#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "toolkit/asset/InstantTextureAtlas.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/friend/FriendPictureLoader.h"
#include "ui/window/Window.h"

namespace orvo {

class GridContainer;
class GridScroller;

// The invitation window: the player's Facebook friends who do not play yet, a page of 25 at a time
// ("PREV" and "NEXT" show where Facebook has a page before or after), each cell with the friend's
// picture and name; a tap picks or unpicks a friend, and "INVITE SELECTED FRIENDS" sends the picked
// ones of this page an app request. A new page starts with nobody picked. Without Facebook on this
// device the window says so and only closes.
class FacebookInviteWindow : public Window {
public:
    static constexpr const char* ATLAS = "agreementWindow.png";
    static constexpr const char* BACK = "agree_window_back.png";
    static constexpr const char* PREV_TEXT = "PREV";
    static constexpr const char* NEXT_TEXT = "NEXT";
    static constexpr const char* INVITE_TEXT = "INVITE SELECTED FRIENDS";
    static constexpr int PAGE_SIZE = 25;
    static constexpr int CELL_WIDTH = 200;
    static constexpr int CELL_HEIGHT = 320;
    static constexpr int CELL_GAP = 20;
    static constexpr int NAME_HEIGHT = 80;
    static constexpr int LABEL_ATLAS_SIZE = 1024;
    static constexpr const char* LABEL_PREFIX = "tf_";
    // The recipients' separator of the app-request dialog.
    static constexpr const char* RECIPIENT_SEPARATOR = ",";

    FacebookInviteWindow(int pw, int ph);
    ~FacebookInviteWindow() override;

    // Asks for the first page.
    void start() override;

    // Each null until the window's pictures have loaded.
    const std::shared_ptr<platform::Button>& prevBtn() const { return prevBtn_; }
    const std::shared_ptr<platform::Button>& nextBtn() const { return nextBtn_; }
    const std::shared_ptr<platform::Button>& inviteBtn() const { return inviteBtn_; }
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<GridContainer>& gridContainer() const { return grid_; }
    const std::shared_ptr<GridScroller>& scroller() const { return scroller_; }
    const std::shared_ptr<platform::TextField>& noFacebookTF() const { return noFacebookTF_; }
    const std::string& beforeCursor() const { return beforeCursor_; }
    const std::string& afterCursor() const { return afterCursor_; }
    // Null until the window's pictures have loaded.
    const InstantTextureAtlas* labelAtlas() const { return labels_.get(); }
    const FriendPictureLoader& pictures() const { return pictures_; }
    // The ids of the picked friends in strip order, joined by ","; "" when nobody is picked.
    std::string selectedRecipients() const;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void build();
    void addBack();
    void addStrip();
    void addButtons();
    void requestPage(const std::string& pageText);
    void showPage(const nlohmann::json& answer);
    void showPaging(const nlohmann::json& answer);
    void addFriend(const nlohmann::json& entry, int index);
    std::shared_ptr<platform::DisplayObject> nameImage(const std::string& name, int index);
    void onStripTapped();
    void invite();

    bool built_ = false;
    DialogAtlas atlas_{ATLAS};
    // The names' atlas, made with the window's content.
    std::unique_ptr<InstantTextureAtlas> labels_;
    FriendPictureLoader pictures_;
    std::string beforeCursor_;
    std::string afterCursor_;
    // Counts the pages asked for: only the answer to the last one is shown.
    int pageRequests_ = 0;
    std::shared_ptr<GridScroller> scroller_;
    std::shared_ptr<GridContainer> grid_;
    std::shared_ptr<platform::Button> prevBtn_;
    std::shared_ptr<platform::Button> nextBtn_;
    std::shared_ptr<platform::Button> inviteBtn_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::TextField> noFacebookTF_;
};

}  // namespace orvo
