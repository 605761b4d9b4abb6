/*
 * Builds the gauges, the quest column and the bottom buttons once, in start, and afterwards
 * changes their values, visibility and touchability. A gauge is a pair: a controller that moves a
 * number and a body that draws it, joined by UPDATE and COMPLETE listeners, so the refresh methods
 * speak to the controller and the drawing follows. For the silo, the capacity last drawn is
 * remembered as well. A detail panel takes the place of the bottom buttons, so adding one hides
 * them. The refresh methods do nothing until start has made the gauges.
 */
#include "ui/gnb/GNBContainer.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "conf/TextManager.h"
#include "data/DataManager.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "log/Me.h"
#include "manager/GameGoalManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transitions.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/friend/FriendListWindow.h"
#include "ui/gameGoal/GameGoalWindow.h"
#include "ui/gnb/GnbPictures.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/itemSale/ItemSaleWindow.h"
#include "ui/window/Panel.h"

namespace orvo {
namespace {

constexpr double LEFT = 40;
// The three gauges stand 65 apart and are 44 high, which leaves a gap of 21 between them.
constexpr double COIN_Y = 20;
constexpr double DIA_Y = 85;
constexpr double SILO_Y = 150;
constexpr std::int32_t COIN_WIDTH = 200;
constexpr std::int32_t DIA_WIDTH = 170;
constexpr std::int32_t TOP_GAGE_HEIGHT = 44;
constexpr std::int32_t SILO_WIDTH = 150;
constexpr int SILO_HIT_HEIGHT = 36;
constexpr double SILO_HIT_X = -80;
constexpr double SILO_HIT_Y = 14;
constexpr double QUEST_X = 20;
constexpr double QUEST_Y = 240;
// Measured to the middle of a button, since addPictureButton puts the pivot at the centre.
constexpr double BOTTOM_ROW_FROM_BOTTOM = 50;
// The friend list leaves a margin of 40 round it.
constexpr int FRIEND_LIST_MARGIN = 80;
// The level whose window the my-guild button shows.
constexpr int MY_GUILD_LEVEL = 10;

WindowManager& windows() { return SuperManager::windowManager(); }
int gameWidth() { return int(SuperManager::gameFrame().gameWidth()); }
int gameHeight() { return int(SuperManager::gameFrame().gameHeight()); }

void openFullScreen(const std::shared_ptr<Window>& window, bool closeByBackdrop) {
    // Set before the window is handed to the manager, so the backdrop rule is in place when it
    // opens.
    window->setUseBlackClose(closeByBackdrop);
    windows().openWindow(window);
}

void openItemShop() {
    windows().openWindow(std::make_shared<ItemSaleWindow>(gameWidth(), gameHeight(), ItemSaleWindow::COIN_OFFERS));
}

// The achievements as their opener shows them, but a tap on the backdrop closes them too.
void openAchievements() {
    // A copy of the screen's settings, so the changed flag holds for this opening alone.
    ScreenOpening opening = ScreenOpening::of(Screen::GameGoal);
    opening.useBlackClose = true;
    windows().openScreen<GameGoalWindow>(opening, [](int pw, int ph) { return std::make_shared<GameGoalWindow>(pw, ph); });
}

// The level's window for a look at its rewards: nothing is credited, whatever is pressed.
void openMyGuild() {
    const auto level = DataManager::current().getLevel(MY_GUILD_LEVEL);
    if (!level) {
        platform::logWarning("the level table has no level " + std::to_string(MY_GUILD_LEVEL) + " to show");
        return;
    }
    windows().openWindow(std::make_shared<LevelUpWindow>(gameWidth(), gameHeight(), level,
                                                         LevelUpWindow::Rewards::OnlyShown));
}

}  // namespace

GNBContainer::GNBContainer(unsigned gameHeight, std::function<void()> levelUpCheck)
    : gameHeight_(gameHeight), levelUpCheck_(std::move(levelUpCheck)) {}

GNBContainer::~GNBContainer() = default;

// A second call returns at once and keeps the gauges as they are. Parts added later are drawn over
// earlier ones, so the order of the calls below is also the drawing order.
void GNBContainer::start(Me& me) {
    if (started_) return;
    started_ = true;
    setVisible(true);
    addXpGage(me);
    addSettingButton();
    coinGageBody_ = addTopGage(COIN_ICON, COIN_WIDTH, COIN_Y, me.coin(), coinGage_);
    diaGageBody_ = addTopGage(DIA_ICON, DIA_WIDTH, DIA_Y, me.dia(), diaGage_);
    addSiloGage(me);
    gnbQuestPanel_ = std::make_shared<GNBQuestPanel>(QUEST_COLUMN_WIDTH, QUEST_COLUMN_HEIGHT);
    gnbQuestPanel_->setPosition(QUEST_X, QUEST_Y);
    addChild(gnbQuestPanel_);
    addBottomButtons(me);
    // Comes last because the new-shop picture is made in addBottomButtons; any earlier,
    // showNewShopTip would find none and the picture would stay visible whatever the shop offers.
    reset();
}

void GNBContainer::addXpGage(Me& me) {
    xpGage_ = std::make_shared<XpGage>(XP_WIDTH, XP_HEIGHT, me.xp(), int(me.lv()), levelUpCheck_);
    xpGage_->setPosition(XP_X, XP_Y);
    addChild(xpGage_);
}

// Its window plays no click of its own, so the button is not wired through the click sound.
void GNBContainer::addSettingButton() {
    settingBtn_ = GnbPictures::button(SETTING_BTN);
    GnbPictures::centrePivot(*settingBtn_);
    settingBtn_->setScaleWhenDown(SCALE_WHEN_DOWN);
    // With the pivot at the centre, the button's middle stands 30 past the bar's right edge and
    // level with the bar's middle.
    settingBtn_->setPosition(XP_X + XP_WIDTH + 30, XP_Y + XP_HEIGHT / 2.0);
    settingBtn_->addEventListener(platform::Button::kTriggered,
                                  [](platform::Event&) { windows().openSettingWindow(); });
    addChild(settingBtn_);
}

// Makes one gauge pair: the body is returned and the controller is handed back through the last
// parameter, which must be a member that lives on, because the listeners are attached to it.
std::shared_ptr<TopGageBody> GNBContainer::addTopGage(const char* icon, std::int32_t width, double y,
                                                      std::int64_t value,
                                                      std::unique_ptr<GageController>& controller) {
    auto back = GnbPictures::stretched(GAGE_BACK, GnbPictures::GAGE_BACK_GRID, width, TOP_GAGE_HEIGHT);
    platform::TextFormat numbers;
    numbers.font = "gnb_num_plain";
    numbers.size = -1;
    numbers.color = 0xFFFFFF;
    auto plus = GnbPictures::button(PLUS_BTN);
    EventManager::current().addButtonTriggerEvent(*plus, [](platform::Event&) { openItemShop(); });
    auto body = std::make_shared<TopGageBody>(width, TOP_GAGE_HEIGHT, back, numbers, value, GnbPictures::image(icon),
                                              plus);
    body->setPosition(LEFT, y);
    addChild(body);
    controller = std::make_unique<GageController>(value);
    GageController* gauge = controller.get();
    // The listeners hold the controller as a raw pointer because they sit on that controller, and
    // the body weakly, so they neither keep the body alive nor draw into one that is gone.
    std::weak_ptr<TopGageBody> shown = body;
    // While the number moves, its fraction is cut off before drawing: a showingValue of 112.7
    // appears as 112.
    gauge->addEventListener(GageController::UPDATE, [gauge, shown](platform::Event&) {
        if (auto drawn = shown.lock()) drawn->update(GageBody::truncate(gauge->showingValue));
    });
    // The last drawing takes currentValue instead of showingValue, so the gauge ends on the
    // controller's own amount and not on a step along the way.
    gauge->addEventListener(GageController::COMPLETE, [gauge, shown](platform::Event&) {
        if (auto drawn = shown.lock()) drawn->complete(GageBody::truncate(gauge->currentValue()));
    });
    return body;
}

void GNBContainer::addSiloGage(Me& me) {
    auto back = ShapeHelper::makeRoundRect(SILO_WIDTH, TOP_GAGE_HEIGHT, 16, 0x000000, 0.6);
    auto bar = ShapeHelper::makeRoundRect(SILO_WIDTH - 8, TOP_GAGE_HEIGHT - 8, 12, SILO_BAR_COLOR);
    invenGage_ = std::make_unique<MinMaxGageController>(me.siloQty(), 0, me.maxSiloQty());
    invenGageBody_ = std::make_shared<BarGageBody>(SILO_WIDTH, TOP_GAGE_HEIGHT, back,
                                                   TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(), bar, me.siloQty(),
                                                   0, me.maxSiloQty());
    // The bar is 142 by 36 in a back of 150 by 44, so an offset of 4 leaves an even rim on all
    // sides.
    invenGageBody_->barHolder()->setPosition(4, 4);
    auto icon = GnbPictures::image(INVEN_ICON);
    GnbPictures::centrePivot(*icon);
    icon->setScale(0.9);
    // The icon's centre lies on the gauge's left edge, so half of it sticks out to the left; this
    // is why the hit area starts at a negative x.
    icon->setPosition(0, TOP_GAGE_HEIGHT / 2.0);
    invenGageBody_->addChild(icon);
    // Must follow the scaling, because the hit area's width is taken from the icon's width as
    // shown.
    addSiloHitArea(*icon);
    invenGageBody_->setPosition(LEFT, SILO_Y);
    addChild(invenGageBody_);
    // No change is running yet, so the first drawing is made by hand. It writes the label with the
    // capacity and sets drawnSiloMax_, which refreshInvenGage compares against.
    drawSilo(me.siloQty());
    MinMaxGageController* gauge = invenGage_.get();
    std::weak_ptr<BarGageBody> shown = invenGageBody_;
    gauge->addEventListener(GageController::UPDATE, [gauge, shown](platform::Event&) {
        if (auto drawn = shown.lock()) drawn->updateValue(GageBody::truncate(gauge->showingValue));
    });
    // This listener calls a member of the container, so it goes through lifetime_.guard; the
    // UPDATE listener needs no guard, as it touches only the controller and a weakly held body.
    gauge->addEventListener(GageController::COMPLETE, lifetime_.guard([this, gauge](platform::Event&) {
        drawSilo(GageBody::truncate(gauge->currentValue()));
    }));
}

// An invisible button over the bar and the icon: a tap anywhere there opens the silo standing on the
// map, full or not.
void GNBContainer::addSiloHitArea(platform::Image& icon) {
    // The bar's width plus the icon's: an icon shown 90 wide gives 142 + 90 = 232.
    const int width = SILO_WIDTH - 8 + int(icon.width());
    siloHitArea_ = std::make_shared<platform::Button>(platform::Texture::fromColor(width, SILO_HIT_HEIGHT, 0xFF000000));
    // Alpha 0 hides the button but leaves it open to taps; setVisible(false) would take it out of
    // the touch handling too.
    siloHitArea_->setAlpha(0);
    siloHitArea_->setUseScaleWhenDown(false);
    siloHitArea_->setPosition(SILO_HIT_X, SILO_HIT_Y);
    EventManager::current().addButtonTriggerEvent(*siloHitArea_, [](platform::Event&) { windows().openInvenWindow(); });
    invenGageBody_->addChild(siloHitArea_);
}

// Bar and label (quantity, a slash, the capacity) against the capacity the controller holds now.
void GNBContainer::drawSilo(std::int64_t value) {
    // The capacity reaches the body before the value does, so the bar is filled against the new
    // maximum: 120 of 200 is labelled 120/200.
    drawnSiloMax_ = invenGage_->max();
    invenGageBody_->setMax(drawnSiloMax_);
    invenGageBody_->complete(value, std::to_string(value) + "/" + std::to_string(drawnSiloMax_));
}

// Callers position the result by its centre. The action is stored as given, so one that uses the
// container must already be wrapped in lifetime_.guard, as the build button's is.
std::shared_ptr<platform::Button> GNBContainer::addPictureButton(const char* picture, double scale,
                                                                 std::function<void()> action) {
    auto button = GnbPictures::button(picture);
    GnbPictures::centrePivot(*button);
    button->setScale(scale);
    button->setScaleWhenDown(SCALE_WHEN_DOWN);
    EventManager::current().addButtonTriggerEvent(*button, [action](platform::Event&) { action(); });
    addChild(button);
    return button;
}

void GNBContainer::addBottomButtons(Me& me) {
    const double bottomRow = double(gameHeight_) - BOTTOM_ROW_FROM_BOTTOM;
    buildBtn_ = addPictureButton(SHOP_BTN, 0.8, lifetime_.guard([this] {
                                     // Opening the shop puts the new-offer picture out at once; a
                                     // later reset decides again whether it shows.
                                     showNewShopTip(false);
                                     windows().openBlockSaleWindow(nullptr);
                                 }));
    // The bottom edge ends 15 above the bottom of the screen: with a game height of 720 and a
    // button 120 high as shown, the centre is at 720 - 15 - 60 = 645.
    buildBtn_->setPosition(310, double(gameHeight_) - 15 - buildBtn_->height() / 2);
    newShopTip_ = GnbPictures::image(NEW_IMG);
    newShopTip_->setPosition(140, -40);
    newShopTip_->setTouchable(false);
    // Placed inside the button's content, so the picture moves and scales with the button and its
    // position counts from the button.
    buildBtn_->content().addChild(newShopTip_);

    npcBtn_ = addPictureButton(NPC_BTN, 1, [] { windows().openNpcListWindow(); });
    // Replaces the centre pivot with the middle of the bottom edge, so the button stands on the
    // screen's lower edge. The shown size can serve as a pivot only because the scale here is 1.
    npcBtn_->setPivot(npcBtn_->width() / 2, npcBtn_->height());
    npcBtn_->setPosition(220, double(gameHeight_) + 1);
    npcBtn_->setVisible(false);

    trophyBtn_ = addPictureButton(TROPHY_BTN, 1, openAchievements);
    trophyBtn_->setPosition(680, bottomRow);
    // The comparison is strict: at TROPHY_LEVEL itself the button is still hidden, and it shows
    // from the next level on.
    trophyBtn_->setVisible(me.lv() > TROPHY_LEVEL);
    badge_ = std::make_shared<Badge>(40, 40, GnbPictures::image(BADGE_BACK), 0);
    // The badge's position counts in the button's unscaled content, so the scale is divided out of
    // the width. For a button 100 wide x is 70, and the 40 wide badge reaches 10 past the right
    // edge.
    badge_->setPosition(trophyBtn_->width() / trophyBtn_->scaleX() - 30, -10);
    // The constructor leaves a zero visible; this hides it until updateGameGoalBadgeCount brings a
    // count above 0.
    badge_->showNum(0);
    trophyBtn_->content().addChild(badge_);

    myGuildBtn_ = addPictureButton(MY_GUILD_BTN, 1, openMyGuild);
    guildBtn_ = addPictureButton(GUILD_BTN, 1, [] {
        openFullScreen(std::make_shared<GuildListWindow>(gameWidth(), gameHeight()), true);
    });
    for (const auto& [button, x] : {std::pair{myGuildBtn_, 880.0}, std::pair{guildBtn_, 1010.0}}) {
        button->setPosition(x, bottomRow);
        button->setVisible(me.lv() > GUILD_LEVEL);
    }

    friendBtn_ = addPictureButton(FRIEND_BTN, 1, [] {
        windows().openWindow(std::make_shared<FriendListWindow>(gameWidth() - FRIEND_LIST_MARGIN,
                                                                gameHeight() - FRIEND_LIST_MARGIN));
    });
    friendBtn_->setPosition(1100, bottomRow);

    auto bns = GnbPictures::button(BNS_BTN);
    EventManager::current().addButtonTriggerEvent(*bns, [](platform::Event&) {});
    bns->setPosition(1200, double(gameHeight_) - 90);
    addChild(bns);
    bnsBtn_ = bns;

    // The buttons that showBottomUI switches together. bnsBtn_ is not among them, so it stays in
    // view while a detail panel is up.
    bottomButtons_ = {buildBtn_, friendBtn_, myGuildBtn_, npcBtn_, guildBtn_, trophyBtn_};
}

// Before start there is no gauge and the value is dropped; nothing is lost, since start reads the
// player's amounts itself.
void GNBContainer::refreshXpGage(std::int64_t newValue, double tweenDuration) {
    if (xpGage_) xpGage_->controller().reset(double(newValue), tweenDuration);
}

void GNBContainer::refreshCoinGage(std::int64_t newValue, double tweenDuration) {
    if (coinGage_) coinGage_->reset(double(newValue), tweenDuration);
}

void GNBContainer::refreshDiaGage(std::int64_t newValue, double tweenDuration) {
    if (diaGage_) diaGage_->reset(double(newValue), tweenDuration);
}

// A new capacity is drawn even when the quantity shown has not changed.
void GNBContainer::refreshInvenGage(std::int64_t newValue, double tweenDuration) {
    if (!invenGage_) return;
    // Compared before reset, because a finished change runs drawSilo, which brings drawnSiloMax_
    // up to date. The new capacity must already be on the controller when this method is called.
    const bool capacityChanged = invenGage_->max() != drawnSiloMax_;
    invenGage_->reset(double(newValue), tweenDuration);
    // With 80/100 on show and a capacity of 150, a refresh to 80 is redrawn here as 80/150; a
    // refresh to 90 that is still moving gets its new label from the COMPLETE listener.
    if (capacityChanged && invenGage_->showingValue == double(newValue)) drawSilo(newValue);
}

void GNBContainer::returnCoinDiaGage() {
    for (const auto& [body, y] : {std::pair{coinGageBody_, COIN_Y}, std::pair{diaGageBody_, DIA_Y}}) {
        if (!body) continue;
        // addChild takes the body back from whichever parent holds it now and puts it on top. The
        // position is set again because it counts from the parent.
        addChild(body);
        body->setPosition(LEFT, y);
    }
}

void GNBContainer::updateGameGoalBadgeCount() {
    GameGoalManager& goals = SuperManager::gameGoalManager();
    // The manager counts afresh before the total is read, and does so even when there is no badge
    // to show it.
    goals.updateBadgeCount();
    if (badge_) badge_->showNum(goals.getBadgeCount(GameGoalManager::ALL_KINDS));
}

void GNBContainer::showNetworkInfo(bool, bool) {}

void GNBContainer::showBottomUI(bool show, const std::function<void()>& compFunc) {
    for (const auto& button : bottomButtons_) button->setVisible(show);
    // The buttons switch at once, so compFunc has already run when this method returns; an empty
    // function is skipped.
    if (compFunc) compFunc();
}

void GNBContainer::addDetailPanel(const std::shared_ptr<platform::DisplayObject>& detailPanel) {
    showBottomUI(false);
    removeDetailPanel();
    // A null panel just empties the slot, and the bottom buttons stay hidden.
    if (!detailPanel) return;
    detailPanel_ = detailPanel;
    addChild(detailPanel);
    // Measured after addChild, since an object that is not a Panel may have no size before it is
    // added.
    const platform::Point size = slotSizeOf(*detailPanel);
    // Centred across the screen: a panel 800 wide in a game 1280 wide gets x = 240. It starts
    // DETAIL_START_BELOW under the game's height and the tween brings it up.
    detailPanel->setPosition((double(SuperManager::gameFrame().gameWidth()) - size.x) / 2,
                             double(gameHeight_) + DETAIL_START_BELOW);
    platform::TweenOptions slide;
    slide.transition = std::string(platform::Transitions::EASE_OUT);
    SuperManager::gameFrame().juggler().tween(detailPanel, DETAIL_SLIDE_SECONDS,
                                               {{"y", double(gameHeight_) - size.y - DETAIL_MARGIN}}, slide);
}

// A bar builds its parts only once it is on the stage, and a part may reach past its back (the pet's
// play button stands on its right edge): a panel takes the slot by its design size. Anything else is
// measured by what it shows once added.
platform::Point GNBContainer::slotSizeOf(const platform::DisplayObject& detailPanel) {
    if (const auto* panel = dynamic_cast<const Panel*>(&detailPanel)) return {double(panel->pw()), double(panel->ph())};
    return {detailPanel.width(), detailPanel.height()};
}

void GNBContainer::removeDetailPanel() {
    if (detailPanel_) detailPanel_->removeFromParent(true);
    // Emptying the pointer makes a repeated call harmless.
    detailPanel_.reset();
}

void GNBContainer::removeDetailPanelAndShowBottom() {
    showBottomUI(true);
    removeDetailPanel();
}

void GNBContainer::setChildrenTouchable(bool touchable) {
    // Of the bottom row only the build and friend buttons are listed; the others keep their own
    // setting, and the quest column has its own switch below. Before start the pointers are null
    // and are skipped.
    const std::vector<platform::DisplayObject*> gaugesAndButtons = {
        coinGageBody_.get(), diaGageBody_.get(), invenGageBody_.get(), xpGage_.get(), buildBtn_.get(), friendBtn_.get()};
    for (platform::DisplayObject* child : gaugesAndButtons)
        if (child) child->setTouchable(touchable);
}

void GNBContainer::setQuestPanelTouchable(bool touchable) {
    if (!gnbQuestPanel_) return;
    gnbQuestPanel_->setTouchable(touchable);
    // The scroller carries a touchable flag of its own, so it is set along with the panel's.
    gnbQuestPanel_->scroller()->setTouchable(touchable);
}

// Visibility and touch go together, so showing the container also undoes an earlier
// setTouchable(false) on it.
void GNBContainer::setVisible(bool show) {
    platform::Sprite::setVisible(show);
    setTouchable(show);
}

void GNBContainer::reset() {
    Me* me = SuperManager::me();
    // Without a player the picture is hidden.
    showNewShopTip(me && hasNewShopOffer(*me));
}

void GNBContainer::showNewShopTip(bool show) {
    if (newShopTip_) newShopTip_->setVisible(show);
}

bool GNBContainer::hasNewShopOffer(Me& me) const {
    const std::int64_t shopLv = me.myInfo().shopLv();
    // The player's own record is asked first, which spares going through the sales table when it
    // reports nothing new. After that one sale newly opened between the stored shopLv and the
    // present level, as isNewOpenedAt judges it, is enough; an empty table gives false.
    if (!me.myInfo().isNewShop(me.lv())) return false;
    const auto sales = DataManager::current().getAllDataAs<BlockSale>();
    return std::any_of(sales.begin(), sales.end(),
                       [&](const auto& sale) { return sale->isNewOpenedAt(shopLv, me.lv()); });
}

}  // namespace orvo
