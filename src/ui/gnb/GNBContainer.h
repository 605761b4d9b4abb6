#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "toolkit/IGnbContainer.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/GageController.h"
#include "ui/gage/MinMaxGageController.h"
#include "ui/gage/TopGageBody.h"
#include "ui/gnb/Badge.h"
#include "ui/gnb/GNBQuestPanel.h"
#include "ui/gnb/XpGage.h"

namespace orvo {

class Me;

// The HUD over the farm, under every window: the player's coins, diamonds, silo fill and experience as
// gauges that tween to new values, the settings button, the quest column and the bottom buttons. Made
// empty with the game's layers; start() builds it from the player once start-up has ended (the quest
// column among it, which runs on the game frame's scheduler). Layout is in logical units of the
// 1280-wide screen.
//
// The buttons open the main screens; those still to come (friends, the item shop, the build
// shop) are asked for with their sizes and options and open once they are built.
class GNBContainer : public platform::Sprite, public IGnbContainer {
public:
    static constexpr const char* SETTING_BTN = "settingBtn";
    static constexpr const char* GAGE_BACK = "topXpGageBack";
    static constexpr const char* COIN_ICON = "topCoinIcon";
    static constexpr const char* DIA_ICON = "topDiaIcon";
    static constexpr const char* PLUS_BTN = "topPlusBtn";
    static constexpr const char* INVEN_ICON = "invenIcon";
    static constexpr const char* SHOP_BTN = "main_shop_btn";
    static constexpr const char* NEW_IMG = "main_new_img";
    static constexpr const char* TROPHY_BTN = "trophyMC";
    static constexpr const char* BADGE_BACK = "badgeBack";
    static constexpr const char* FRIEND_BTN = "friendBtn";
    static constexpr const char* NPC_BTN = "npcBtn";
    static constexpr const char* GUILD_BTN = "guildBtn";
    static constexpr const char* MY_GUILD_BTN = "myGuildBtn";
    static constexpr const char* BNS_BTN = "bnsBtn";
    static constexpr std::uint32_t SILO_BAR_COLOR = 0xCFE400;
    static constexpr double SCALE_WHEN_DOWN = 0.95;
    // The level bar's box on the screen: it stays over the map, so windows there keep clear of it.
    static constexpr double XP_X = 540;
    static constexpr double XP_Y = 20;
    static constexpr int XP_WIDTH = 240;
    static constexpr int XP_HEIGHT = 60;
    static constexpr std::int32_t QUEST_COLUMN_WIDTH = 120;
    static constexpr std::int32_t QUEST_COLUMN_HEIGHT = 480;
    // Levels above which start() shows the achievements and the two guild buttons.
    static constexpr int TROPHY_LEVEL = 8;
    static constexpr int GUILD_LEVEL = 12;
    // The detail bar comes from 100 below the screen to 10 above its bottom edge.
    static constexpr double DETAIL_START_BELOW = 100;
    static constexpr double DETAIL_MARGIN = 10;
    static constexpr double DETAIL_SLIDE_SECONDS = 0.0666;

    // levelUpCheck is what the experience gauge asks when it has passed the level's span.
    GNBContainer(unsigned gameHeight, std::function<void()> levelUpCheck);
    ~GNBContainer() override;

    // Builds every gauge and button from the player and shows the HUD; once.
    void start(Me& me);
    bool started() const { return started_; }

    // ---- IGnbContainer ----
    platform::DisplayObject& display() override { return *this; }
    XpGage& xpGage() override { return *xpGage_; }
    TopGageBody& coinGageBody() override { return *coinGageBody_; }
    TopGageBody& diaGageBody() override { return *diaGageBody_; }
    void refreshXpGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) override;
    void refreshCoinGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) override;
    void refreshDiaGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) override;
    void refreshInvenGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) override;
    // An upgraded silo's capacity, drawn by the next refresh.
    void setInvenGageMax(std::int64_t maxQty) override {
        if (invenGage_) invenGage_->setMax(maxQty);
    }
    platform::DisplayObject* plusXpBtn() override { return xpGage_ ? xpGage_->plusXpBtn().get() : nullptr; }

    // Puts the coin and diamond gauge bodies back on top of the HUD at their places, wherever a shop
    // had lent them; their controllers drive them all along.
    void returnCoinDiaGage() override;
    // The achievement manager recounts; the badge shows the total over every kind.
    void updateGameGoalBadgeCount();
    // The network information of the heartbeat; the HUD shows nothing of it.
    void showNetworkInfo(bool hasWIFI, bool hasMobile);
    // Shows or hides the six bottom buttons, then calls compFunc.
    void showBottomUI(bool show = true, const std::function<void()>& compFunc = {});
    // The coin, diamond, silo and experience gauges and the build-shop and friends buttons.
    void setChildrenTouchable(bool touchable = true);
    // The quest column and the scroller of its cells, which a tutorial step locks and unlocks.
    void setQuestPanelTouchable(bool touchable = true);
    void setVisible(bool show = true);
    // After a bought block is placed: the HUD comes back.
    void afterClose() { setVisible(true); }
    // The detail bar of a selected map object, in the slot at the bottom: it hides the bottom buttons
    // and slides up from below the screen, in place of the bar shown before.
    void addDetailPanel(const std::shared_ptr<platform::DisplayObject>& detailPanel) override;
    void removeDetailPanel() override;
    void removeDetailPanelAndShowBottom() override;
    const std::shared_ptr<platform::DisplayObject>& detailPanel() const { return detailPanel_; }
    // The new-shop tip over the build-shop button: shown while a build-shop offer opened since the
    // player last looked into the shop.
    void reset();
    void showNewShopTip(bool show);

    GageController& coinGage() { return *coinGage_; }
    GageController& diaGage() { return *diaGage_; }
    MinMaxGageController& invenGage() { return *invenGage_; }
    BarGageBody& invenGageBody() { return *invenGageBody_; }
    const std::shared_ptr<GNBQuestPanel>& gnbQuestPanel() const { return gnbQuestPanel_; }
    const std::shared_ptr<platform::Button>& buildBtn() const { return buildBtn_; }
    const std::shared_ptr<platform::Button>& friendBtn() const { return friendBtn_; }
    const std::shared_ptr<platform::Button>& settingBtn() const { return settingBtn_; }
    const std::shared_ptr<platform::Button>& bnsBtn() const { return bnsBtn_; }
    const std::shared_ptr<platform::Button>& npcBtn() const { return npcBtn_; }
    const std::shared_ptr<platform::Button>& trophyBtn() const { return trophyBtn_; }
    const std::shared_ptr<platform::Button>& myGuildBtn() const { return myGuildBtn_; }
    const std::shared_ptr<platform::Button>& guildBtn() const { return guildBtn_; }
    const std::shared_ptr<platform::Button>& siloHitArea() const { return siloHitArea_; }
    const std::vector<std::shared_ptr<platform::Button>>& bottomButtons() const { return bottomButtons_; }
    const std::shared_ptr<Badge>& badge() const { return badge_; }
    const std::shared_ptr<platform::Image>& newShopTip() const { return newShopTip_; }

private:
    void addXpGage(Me& me);
    void addSettingButton();
    std::shared_ptr<TopGageBody> addTopGage(const char* icon, std::int32_t width, double y, std::int64_t value,
                                            std::unique_ptr<GageController>& controller);
    void addSiloGage(Me& me);
    void addBottomButtons(Me& me);
    std::shared_ptr<platform::Button> addPictureButton(const char* picture, double scale, std::function<void()> action);
    void addSiloHitArea(platform::Image& icon);
    bool hasNewShopOffer(Me& me) const;
    static platform::Point slotSizeOf(const platform::DisplayObject& detailPanel);
    void drawSilo(std::int64_t value);

    unsigned gameHeight_;
    std::function<void()> levelUpCheck_;
    bool started_ = false;
    std::shared_ptr<XpGage> xpGage_;
    std::unique_ptr<GageController> coinGage_;
    std::unique_ptr<GageController> diaGage_;
    std::unique_ptr<MinMaxGageController> invenGage_;
    std::shared_ptr<TopGageBody> coinGageBody_;
    std::shared_ptr<TopGageBody> diaGageBody_;
    std::shared_ptr<BarGageBody> invenGageBody_;
    std::shared_ptr<GNBQuestPanel> gnbQuestPanel_;
    std::shared_ptr<platform::Button> settingBtn_;
    std::shared_ptr<platform::Button> buildBtn_;
    std::shared_ptr<platform::Button> friendBtn_;
    std::shared_ptr<platform::Button> trophyBtn_;
    std::shared_ptr<platform::Button> npcBtn_;
    std::shared_ptr<platform::Button> myGuildBtn_;
    std::shared_ptr<platform::Button> guildBtn_;
    std::shared_ptr<platform::Button> bnsBtn_;
    std::shared_ptr<platform::Button> siloHitArea_;
    std::vector<std::shared_ptr<platform::Button>> bottomButtons_;
    std::shared_ptr<Badge> badge_;
    std::shared_ptr<platform::Image> newShopTip_;
    std::shared_ptr<platform::DisplayObject> detailPanel_;
    // The capacity the silo gauge was last drawn against.
    std::int64_t drawnSiloMax_ = 0;
    LifetimeToken lifetime_;
};

}  // namespace orvo
