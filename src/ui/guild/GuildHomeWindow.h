#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/ITickable.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/window/Window.h"

namespace orvo {

class Guild;
class GridContainer;
class GridScroller;

// The player's own guild: its name, rank, level and members, and the order it delivers now with
// the time left, the whole reward, the player's share and the members who delivered. From here the
// player delivers, skips the order and opens the members' help requests, the storage and the guild's
// details. An order that has ended (its time is up, it is delivered in full, or it was skipped)
// rolls over into the next one, which is shown at once; every ended order the player delivered to
// is then shown once in the result window.
//
// The guild comes with the window or, when a guild store is installed, from the store by the
// player's guild id. A player of no guild, or a guild that cannot be shown (no store, an error,
// no order), gets "가입된 조합이 없습니다." and the window closes with it.
class GuildHomeWindow : public Window, public ITickable {
public:
    static constexpr const char* NO_GUILD_TEXT = "가입된 조합이 없습니다.";
    static constexpr int DETAIL_WIDTH = 800;
    static constexpr int DETAIL_HEIGHT = 600;
    static constexpr int INVEN_WIDTH = 1160;
    static constexpr int INVEN_HEIGHT = 700;
    static constexpr int HELP_WIDTH = 940;
    static constexpr int HELP_HEIGHT = 700;
    static constexpr int DELIVERY_WIDTH = 480;
    static constexpr int DELIVERY_HEIGHT = 640;

    GuildHomeWindow(int pw, int ph, std::shared_ptr<Guild> guild);
    ~GuildHomeWindow() override;
    static std::shared_ptr<GuildHomeWindow> make(int pw, int ph, std::shared_ptr<Guild> guild);

    // The guild shown; null until there is one to show.
    const std::shared_ptr<Guild>& guild() const { return guild_; }

    // The countdown to the order's end; an order with less than a second left rolls over.
    void tick() override;

    // Null until the guild is shown.
    const std::shared_ptr<platform::Button>& closeBtn() const { return closeBtn_; }
    const std::shared_ptr<platform::Button>& settingBtn() const { return settingBtn_; }
    const std::shared_ptr<platform::Button>& invenBtn() const { return invenBtn_; }
    const std::shared_ptr<platform::Button>& helpBtn() const { return helpBtn_; }
    const std::shared_ptr<platform::Button>& skipBtn() const { return skipBtn_; }
    const std::shared_ptr<platform::Button>& deliverBtn() const { return deliverBtn_; }
    const std::shared_ptr<platform::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<platform::TextField>& rankTF() const { return rankTF_; }
    const std::shared_ptr<platform::TextField>& lvTF() const { return lvTF_; }
    const std::shared_ptr<platform::TextField>& memberTF() const { return memberTF_; }
    const std::shared_ptr<platform::TextField>& leftTimeTF() const { return leftTimeTF_; }
    const std::shared_ptr<platform::Image>& itemIcon() const { return itemIcon_; }
    const std::shared_ptr<GridContainer>& totalGainGrid() const { return totalGainGrid_; }
    const std::shared_ptr<GridContainer>& myGainGrid() const { return myGainGrid_; }
    const std::shared_ptr<GridContainer>& logGrid() const { return logGrid_; }
    const std::shared_ptr<GridScroller>& logScroller() const { return logScroller_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void loadGuild();
    void tellNoGuild();
    void showGuild();
    void build();
    void buildHeader();
    void buildOrderPanel();
    void buildContributors();
    void showGuildDetail();
    void refreshLv();
    void nextOrder();
    void showCurrentOrder();
    void showItemIcon();
    void showTotalGain();
    void showMyGain();
    void showGuildOrderLog();
    // Writes the time left to the order's end and gives it.
    std::int64_t showLeftTime();
    void checkPastOrders();
    void skip();
    void openDelivery();
    void onDeliveryClosed();
    // Opens a window of the guild over this one; onGone runs when it has left the stage, while this
    // window lives.
    void openChild(const std::shared_ptr<Window>& child, std::function<void()> onGone = {});

    std::shared_ptr<Guild> guild_;
    // The result window this window opened last.
    std::weak_ptr<Window> resultWindow_;
    bool asked_ = false;
    bool built_ = false;
    std::shared_ptr<platform::Sprite> orderPanel_;
    std::shared_ptr<platform::Button> closeBtn_;
    std::shared_ptr<platform::Button> settingBtn_;
    std::shared_ptr<platform::Button> invenBtn_;
    std::shared_ptr<platform::Button> helpBtn_;
    std::shared_ptr<platform::Button> skipBtn_;
    std::shared_ptr<platform::Button> deliverBtn_;
    std::shared_ptr<platform::TextField> nameTF_;
    std::shared_ptr<platform::TextField> rankTF_;
    std::shared_ptr<platform::TextField> lvTF_;
    std::shared_ptr<platform::TextField> memberTF_;
    std::shared_ptr<platform::TextField> leftTimeTF_;
    std::shared_ptr<platform::Image> itemIcon_;
    std::shared_ptr<GridContainer> totalGainGrid_;
    std::shared_ptr<GridContainer> myGainGrid_;
    std::shared_ptr<GridContainer> logGrid_;
    std::shared_ptr<GridScroller> logScroller_;
};

}  // namespace orvo
