#include "ui/gnb/GNBContainer.h"

#include "app/SuperManager.h"
#include "conf/TextManager.h"
#include "data/DataManager.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "log/Me.h"
#include "manager/GameGoalManager.h"
#include "platform/core/Transitions.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/gnb/GnbPictures.h"

namespace orvo {
namespace {

constexpr double LEFT = 40;
constexpr double COIN_Y = 20;
constexpr double DIA_Y = 85;
constexpr double SILO_Y = 150;
constexpr std::int32_t COIN_WIDTH = 200;
constexpr std::int32_t DIA_WIDTH = 170;
constexpr std::int32_t TOP_GAGE_HEIGHT = 44;
constexpr std::int32_t SILO_WIDTH = 150;
constexpr double XP_X = 540;
constexpr double XP_Y = 20;
constexpr int XP_WIDTH = 240;
constexpr int XP_HEIGHT = 60;
constexpr double QUEST_X = 20;
constexpr double QUEST_Y = 240;
constexpr int TEXT_BUTTON_SIZE = 60;
// Small enough for "MYGUILD" to stand on one line.
constexpr int TEXT_BUTTON_FONT_SIZE = 13;
constexpr double BOTTOM_ROW_FROM_BOTTOM = 50;

}  // namespace

GNBContainer::GNBContainer(unsigned gameHeight, std::function<void()> levelUpCheck)
    : gameHeight_(gameHeight), levelUpCheck_(std::move(levelUpCheck)) {}

GNBContainer::~GNBContainer() = default;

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
    settingBtn_->setPosition(XP_X + XP_WIDTH + 30, XP_Y + XP_HEIGHT / 2.0);
    addChild(settingBtn_);
}

std::shared_ptr<TopGageBody> GNBContainer::addTopGage(const char* icon, std::int32_t width, double y,
                                                      std::int64_t value,
                                                      std::unique_ptr<GageController>& controller) {
    auto back = GnbPictures::stretched(GAGE_BACK, GnbPictures::GAGE_BACK_GRID, width, TOP_GAGE_HEIGHT);
    platform::TextFormat numbers;
    numbers.font = "gnb_num_plain";
    numbers.size = -1;
    numbers.color = 0xFFFFFF;
    auto plus = GnbPictures::button(PLUS_BTN);
    EventManager::current().addButtonTriggerEvent(*plus, [](platform::Event&) {});
    auto body = std::make_shared<TopGageBody>(width, TOP_GAGE_HEIGHT, back, numbers, value, GnbPictures::image(icon),
                                              plus);
    body->setPosition(LEFT, y);
    addChild(body);
    controller = std::make_unique<GageController>(value);
    GageController* gauge = controller.get();
    std::weak_ptr<TopGageBody> shown = body;
    gauge->addEventListener(GageController::UPDATE, [gauge, shown](platform::Event&) {
        if (auto drawn = shown.lock()) drawn->update(GageBody::truncate(gauge->showingValue));
    });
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
    invenGageBody_->barHolder()->setPosition(4, 4);
    auto icon = GnbPictures::image(INVEN_ICON);
    GnbPictures::centrePivot(*icon);
    icon->setScale(0.9);
    icon->setPosition(0, TOP_GAGE_HEIGHT / 2.0);
    invenGageBody_->addChild(icon);
    invenGageBody_->setPosition(LEFT, SILO_Y);
    addChild(invenGageBody_);
    drawSilo(me.siloQty());
    MinMaxGageController* gauge = invenGage_.get();
    std::weak_ptr<BarGageBody> shown = invenGageBody_;
    gauge->addEventListener(GageController::UPDATE, [gauge, shown](platform::Event&) {
        if (auto drawn = shown.lock()) drawn->updateValue(GageBody::truncate(gauge->showingValue));
    });
    gauge->addEventListener(GageController::COMPLETE, lifetime_.guard([this, gauge](platform::Event&) {
        drawSilo(GageBody::truncate(gauge->currentValue()));
    }));
}

// Bar and label (quantity, a slash, the capacity) against the capacity the controller holds now.
void GNBContainer::drawSilo(std::int64_t value) {
    drawnSiloMax_ = invenGage_->max();
    invenGageBody_->setMax(drawnSiloMax_);
    invenGageBody_->complete(value, std::to_string(value) + "/" + std::to_string(drawnSiloMax_));
}

std::shared_ptr<platform::Button> GNBContainer::addPictureButton(const char* picture, double scale) {
    auto button = GnbPictures::button(picture);
    GnbPictures::centrePivot(*button);
    button->setScale(scale);
    button->setScaleWhenDown(SCALE_WHEN_DOWN);
    EventManager::current().addButtonTriggerEvent(*button, [](platform::Event&) {});
    addChild(button);
    return button;
}

std::shared_ptr<platform::Button> GNBContainer::addTextButton(const char* label) {
    auto button = Helper::displayObjectHelper().createDummyButton(TEXT_BUTTON_SIZE, TEXT_BUTTON_SIZE, label);
    platform::TextFormat small = button->textFormat();
    small.size = TEXT_BUTTON_FONT_SIZE;
    button->setTextFormat(small);
    EventManager::current().addButtonTriggerEvent(*button, [](platform::Event&) {});
    addChild(button);
    return button;
}

void GNBContainer::addBottomButtons(Me& me) {
    const double bottomRow = double(gameHeight_) - BOTTOM_ROW_FROM_BOTTOM;
    buildBtn_ = addPictureButton(SHOP_BTN, 0.8);
    buildBtn_->setPosition(310, double(gameHeight_) - 15 - buildBtn_->height() / 2);
    newShopTip_ = GnbPictures::image(NEW_IMG);
    newShopTip_->setPosition(140, -40);
    newShopTip_->setTouchable(false);
    buildBtn_->content().addChild(newShopTip_);

    npcBtn_ = addTextButton("NPC");
    npcBtn_->setPivot(TEXT_BUTTON_SIZE / 2.0, TEXT_BUTTON_SIZE);
    npcBtn_->setPosition(220, double(gameHeight_) + 1);
    npcBtn_->setVisible(false);

    trophyBtn_ = addPictureButton(TROPHY_BTN, 1);
    trophyBtn_->setPosition(680, bottomRow);
    trophyBtn_->setVisible(me.lv() > TROPHY_LEVEL);
    badge_ = std::make_shared<Badge>(40, 40, GnbPictures::image(BADGE_BACK), 0);
    badge_->setPosition(trophyBtn_->width() / trophyBtn_->scaleX() - 30, -10);
    badge_->showNum(0);
    trophyBtn_->content().addChild(badge_);

    myGuildBtn_ = addTextButton("MYGUILD");
    guildBtn_ = addTextButton("GUILD");
    for (const auto& [button, x] : {std::pair{myGuildBtn_, 880.0}, std::pair{guildBtn_, 1010.0}}) {
        GnbPictures::centrePivot(*button);
        button->setPosition(x, bottomRow);
        button->setVisible(me.lv() > GUILD_LEVEL);
    }

    friendBtn_ = addPictureButton(FRIEND_BTN, 1);
    friendBtn_->setPosition(1100, bottomRow);

    auto bns = GnbPictures::button(BNS_BTN);
    EventManager::current().addButtonTriggerEvent(*bns, [](platform::Event&) {});
    bns->setPosition(1200, double(gameHeight_) - 90);
    addChild(bns);

    bottomButtons_ = {buildBtn_, friendBtn_, myGuildBtn_, npcBtn_, guildBtn_, trophyBtn_};
}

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
    const bool capacityChanged = invenGage_->max() != drawnSiloMax_;
    invenGage_->reset(double(newValue), tweenDuration);
    if (capacityChanged && invenGage_->showingValue == double(newValue)) drawSilo(newValue);
}

void GNBContainer::updateGameGoalBadgeCount() {
    GameGoalManager& goals = SuperManager::gameGoalManager();
    goals.updateBadgeCount();
    if (badge_) badge_->showNum(goals.getBadgeCount(GameGoalManager::ALL_KINDS));
}

void GNBContainer::showNetworkInfo(bool, bool) {}

void GNBContainer::showBottomUI(bool show, const std::function<void()>& compFunc) {
    for (const auto& button : bottomButtons_) button->setVisible(show);
    if (compFunc) compFunc();
}

void GNBContainer::addDetailPanel(const std::shared_ptr<platform::DisplayObject>& detailPanel) {
    showBottomUI(false);
    removeDetailPanel();
    if (!detailPanel) return;
    detailPanel_ = detailPanel;
    const double height = detailPanel->height();
    detailPanel->setPosition((double(SuperManager::gameFrame().gameWidth()) - detailPanel->width()) / 2,
                             double(gameHeight_) + DETAIL_START_BELOW);
    addChild(detailPanel);
    platform::TweenOptions slide;
    slide.transition = std::string(platform::Transitions::EASE_OUT);
    SuperManager::gameFrame().juggler().tween(detailPanel, DETAIL_SLIDE_SECONDS,
                                               {{"y", double(gameHeight_) - height - DETAIL_MARGIN}}, slide);
}

void GNBContainer::removeDetailPanel() {
    if (detailPanel_) detailPanel_->removeFromParent(true);
    detailPanel_.reset();
}

void GNBContainer::removeDetailPanelAndShowBottom() {
    showBottomUI(true);
    removeDetailPanel();
}

void GNBContainer::setChildrenTouchable(bool touchable) {
    const std::vector<platform::DisplayObject*> gaugesAndButtons = {
        coinGageBody_.get(), diaGageBody_.get(), invenGageBody_.get(), xpGage_.get(), buildBtn_.get(), friendBtn_.get()};
    for (platform::DisplayObject* child : gaugesAndButtons)
        if (child) child->setTouchable(touchable);
}

void GNBContainer::setVisible(bool show) {
    platform::Sprite::setVisible(show);
    setTouchable(show);
}

void GNBContainer::reset() {
    if (!newShopTip_) return;
    Me* me = SuperManager::me();
    newShopTip_->setVisible(me && hasNewShopOffer(*me));
}

bool GNBContainer::hasNewShopOffer(Me& me) const {
    const std::int64_t shopLv = me.myInfo().shopLv();
    if (!me.myInfo().isNewShop(me.lv())) return false;
    for (const auto& sale : DataManager::current().getAllDataAs<BlockSale>()) {
        const auto option = sale->getOptionByLv(int(shopLv));
        if (option && option->lv() >= shopLv && option->lv() <= me.lv()) return true;
    }
    return false;
}

}  // namespace orvo
