/*
 * Runs the level-up celebration in stages: the title atlas loads, the star and number grow, and
 * after TITLE_SECONDS the content atlas loads and the buildings, rewards and buttons appear.
 * contentBuilt_ opens the window to presses and confirmed_ shuts it again. A successful share
 * raises rewardRatio_, which confirm() uses for the extra credit and flyRewards() for the amounts
 * shown. Delayed calls and share answers hold the window weakly, since they can arrive after it
 * has gone.
 */
#include "ui/celebration/LevelUpWindow.h"

#include "app/SuperManager.h"
#include "bridge/NativeBridge.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Factory.h"
#include "data/block/Field.h"
#include "data/block/FruitField.h"
#include "data/block/FruitTree.h"
#include "data/block/GinsengField.h"
#include "data/meta/BlockSale.h"
#include "data/meta/Level.h"
#include "log/Me.h"
#include "manager/SoundManager.h"
#include "manager/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transitions.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/EasedTween.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/sound/SoundObject.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "toolkit/asset/AssetLoadPump.h"
#include "ui/symbol/LevelUpGainSymbol.h"
#include "ui/symbol/LevelUpNewSymbol.h"

namespace orvo {

namespace {

// A grid with one row however many cells it gets.
constexpr std::int32_t kOneRowColumns = 1 << 20;
constexpr std::int32_t kGridGap = 10;
constexpr int kScrollerWidth = 480;
constexpr double kNumberDelay = 0.21333333333333332;
constexpr double kGrowSeconds = 0.2;
constexpr double kFlightStagger = 0.1;
constexpr double kFlightIconScale = 0.6;
constexpr int kFlightFontSize = 30;
constexpr int kShareButtonWidth = 236;
constexpr int kOkButtonWidth = 180;
constexpr int kButtonHeight = 80;
// Between the back's sides and the share buttons, and between neighbouring buttons.
constexpr int kButtonInset = 24;

platform::Scheduler& juggler() { return SuperManager::gameFrame().juggler(); }

// The buildings whose build-shop price tier opens at this level, in table order.
bool opensOnTheFarm(const Block& block) {
    // A block of any other type fails all five casts and is left out of the row of new buildings.
    return dynamic_cast<const GinsengField*>(&block) || dynamic_cast<const Field*>(&block) ||
           dynamic_cast<const Factory*>(&block) || dynamic_cast<const FruitField*>(&block) ||
           dynamic_cast<const FruitTree*>(&block);
}

// What the share shows: the whole stage as it stands at the press; nothing to show before anything
// has been drawn.
platform::BitmapData stageSnapshot() {
    platform::DisplayObject& root = SuperManager::gameFrame().main();
    platform::Stage* stage = root.stage();
    // Gives an empty bitmap when the main display is not on a stage or there is no renderer to
    // draw with.
    if (!stage || !platform::Renderer::current()) return platform::BitmapData();
    platform::RenderTexture picture(stage->stageWidth(), stage->stageHeight());
    picture.draw(*stage);
    return picture.readPixels();
}

}  // namespace

// The level may be null: the window then shows the number 0 and an empty reward row.
LevelUpWindow::LevelUpWindow(int pw, int ph, std::shared_ptr<Level> level, Rewards rewards)
    : Window(pw, ph),
      level_(std::move(level)),
      rewards_(rewards),
      starHolder_(std::make_shared<platform::Sprite>()),
      contentHolder_(std::make_shared<platform::Sprite>()) {
    starHolder_->setPosition(pw / 2, ph / 2);
}

LevelUpWindow::~LevelUpWindow() = default;

// 9 gives 84 and 10 gives 64. A negative id also gets 64, as its minus sign takes up room.
int LevelUpWindow::levelNumberSize(int levelId) { return levelId >= 0 && levelId < 10 ? 84 : 64; }

// Needs a shared_ptr to own the window already, so it can't be called from the constructor.
std::weak_ptr<LevelUpWindow> LevelUpWindow::weakSelf() {
    return std::static_pointer_cast<LevelUpWindow>(shared_from_this());
}

void LevelUpWindow::addedToStage() {
    // The title assets mark the window as set up; a second call would otherwise start the load
    // again.
    if (titleAsset_) return;
    addChild(contentHolder_);
    addChild(starHolder_);
    pump_ = std::make_unique<AssetLoadPump>(juggler());
    titleAsset_ = std::make_unique<ArmatureAssetHelper>();
    titleAsset_->loadByNames({TITLE_ATLAS}, {}, [this] { titleLoaded(); });
    pump_->run(titleAsset_->assetManager());
}

void LevelUpWindow::titleLoaded() {
    SoundManager::current().playEffect(SoundObject::FANFARE);
    // Reported before the title is built, so a missing armature can't hold the window back.
    ready();
    buildTitle();
}

void LevelUpWindow::buildTitle() {
    title_ = titleAsset_->buildArmature(TITLE_ARMATURE);
    if (title_) {
        starHolder_->addChild(title_->display());
        title_->animation().play();
        // The shared clock advances the armature's animation until removedFromStage() takes it
        // off.
        platform::WorldClock::shared()->add(title_);
    } else {
        // Without its star the window still celebrates with the number, and must still offer its
        // buttons: a modal window without them would keep the game behind it for good.
        platform::logWarning("level-up window: no armature levelUp in levelUpTitle.png; showing it without the star");
    }
    // Added after the armature's display, so the number is drawn over the star. It sits in the
    // same holder and shares its scale: at the end of the growth it stands at 1.0 * 1.5.
    addLevelNumber();
    juggler().tween(starHolder_, kGrowSeconds, {{"scale", 1.5}}, eased(platform::Transitions::EASE_OUT));
    auto self = weakSelf();
    juggler().delayCall(
        [self] {
            if (auto window = self.lock()) window->beginContent();
        },
        TITLE_SECONDS);
}

void LevelUpWindow::addLevelNumber() {
    const int levelId = level_ ? level_->id() : 0;
    platform::TextFormat format;
    format.font = "plain";
    format.size = levelNumberSize(levelId);
    format.color = 0x1E1E1E;
    levelNumber_ = std::make_shared<platform::TextField>(200, 90, std::to_string(levelId), format);
    // Half of the field's 200 by 90, so the number grows from its middle.
    levelNumber_->setPivot(100, 45);
    levelNumber_->setPosition(0, 10);
    levelNumber_->setScale(0.1);
    starHolder_->addChild(levelNumber_);
    juggler().tween(levelNumber_, kGrowSeconds, {{"scale", 1.0}},
                    eased(platform::Transitions::EASE_OUT, kNumberDelay));
}

void LevelUpWindow::beginContent() {
    // The delay may run out after the window began to close or left the stage; no second load must
    // start then.
    if (isClosing() || !stage()) return;
    // The star makes room for the content: in a window 800 high it moves from y 400 to 150 while
    // it shrinks.
    juggler().tween(starHolder_, kGrowSeconds, {{"scale", 0.9}, {"y", ph() / 2 - 250}});
    contentAsset_ = std::make_unique<TextureAssetHelper>();
    contentAsset_->loadByNames({CONTENT_ATLAS}, {}, [this] { buildContent(); });
    pump_->run(contentAsset_->assetManager());
}

void LevelUpWindow::buildContent() {
    // Set before the rows are added because addButtons() reads this position. A window of 1280 by
    // 800 puts the holder at (266, 55).
    contentHolder_->setPosition((pw() - CONTENT_WIDTH) / 2, (ph() - CONTENT_HEIGHT) / 2);
    if (auto back = contentAsset_->getTexture("levelUpBack")) {
        auto backImage = std::make_shared<platform::Image>(back);
        backImage->setPosition(0, BACK_Y);
        // Index 0 keeps the back picture behind the rows added next.
        contentHolder_->addChildAt(backImage, 0);
    } else {
        platform::logWarning("level-up window: levelUp.png has no levelUpBack");
    }
    addNewBlocks();
    addRewards();
    addButtons();
    // From here acceptsPresses() is true, so the grids and buttons that the handlers use must
    // exist by now.
    contentBuilt_ = true;
    setTouchable(true);
}

void LevelUpWindow::addNewBlocks() {
    newBlockGrid_ = std::make_shared<GridContainer>(LevelUpNewSymbol::WIDTH, LevelUpNewSymbol::HEIGHT, kOneRowColumns,
                                                    1, kGridGap);
    newBlockScroller_ = std::make_shared<GridScroller>(juggler(), kScrollerWidth, LevelUpNewSymbol::HEIGHT,
                                                       ScrollDirection::HORIZONTAL);
    newBlockScroller_->setY(276);
    contentHolder_->addChild(newBlockScroller_);
    newBlockScroller_->add(newBlockGrid_);
    const int levelId = level_ ? level_->id() : 0;
    for (const auto& record : DataManager::current().getAllData<BlockSale>()) {
        auto sale = std::dynamic_pointer_cast<BlockSale>(record);
        // Keeps the entries that have a price tier at exactly the level asked for by
        // hasOptionAt(), then those whose block is of a kind shown here.
        if (!sale || !sale->hasOptionAt(levelId)) continue;
        auto block = sale->block();
        if (!block || !opensOnTheFarm(*block)) continue;
        newBlockGrid_->add(LevelUpNewSymbol::make(*contentAsset_, block));
    }
    // The grid was empty when the scroller received it, so the bounds are taken again once the
    // cells are in.
    newBlockScroller_->updateContentBounds();
    const double rowWidth = newBlockGrid_->symbols().empty() ? 0 : newBlockGrid_->bounds().width;
    // A row 280 wide puts the scroller at x 100. A row wider than 480 would give a negative x, so
    // it starts at 0 and scrolls.
    newBlockScroller_->setX(std::max(0.0, (kScrollerWidth - rowWidth) / 2));
}

void LevelUpWindow::addRewards() {
    // Made even without a level, because confirm() and flyRewards() read the grid without a null
    // check.
    rewardGrid_ = std::make_shared<GridContainer>(140, 140, kOneRowColumns, 1, kGridGap);
    if (level_) {
        for (const auto& gain : level_->gains()) rewardGrid_->add(LevelUpGainSymbol::make(gain));
    }
    const double rowWidth = rewardGrid_->symbols().empty() ? 0 : rewardGrid_->bounds().width;
    // Three cells of 140 with two gaps of 10 take 440, so the row starts at (748 - 440) / 2 = 154.
    rewardGrid_->setPosition((CONTENT_WIDTH - rowWidth) / 2, REWARDS_Y);
    contentHolder_->addChild(rewardGrid_);
}

void LevelUpWindow::addButtons() {
    // The buttons belong to the window but are placed by the content holder, so the row stays
    // inside the back below the rewards on any screen height.
    const auto& maker = Helper::displayObjectHelper();
    // The widths fill the back exactly: 24 + 236 + 24 + 180 + 24 + 236 + 24 = 748. With the holder
    // at x 266 the buttons start at 290, 550 and 754; a wider button or inset would make them
    // overlap.
    const double left = contentHolder_->x();
    const double top = contentHolder_->y() + BUTTONS_Y;
    facebookButton_ = maker.createDummyButton(kShareButtonWidth, kButtonHeight, "페이스북(x2)");
    facebookButton_->setPosition(left + kButtonInset, top);
    twitterButton_ = maker.createDummyButton(kShareButtonWidth, kButtonHeight, "트위터(x2)");
    twitterButton_->setPosition(left + CONTENT_WIDTH - kButtonInset - kShareButtonWidth, top);
    okButton_ = maker.createDummyButton(kOkButtonWidth, kButtonHeight, "확인");
    okButton_->setPivot(kOkButtonWidth / 2.0, kButtonHeight / 2.0);
    okButton_->setPosition(left + CONTENT_WIDTH / 2.0, top + kButtonHeight / 2.0);
    auto& events = EventManager::current();
    // The handlers capture this directly, so they are wrapped in the window's lifetime guard.
    events.addButtonTriggerEvent(
        *facebookButton_, lifetime().guard([this](platform::Event&) { share(NativeBridge::SOCIAL_SHARE_FACEBOOK); }));
    events.addButtonTriggerEvent(
        *twitterButton_, lifetime().guard([this](platform::Event&) { share(NativeBridge::SOCIAL_SHARE_TWITTER); }));
    events.addButtonTriggerEvent(*okButton_, lifetime().guard([this](platform::Event&) { confirm(); }));
    const bool shares = rewards_ == Rewards::Credited;
    // Hidden rather than left out, so confirm() can treat the three buttons alike.
    facebookButton_->setVisible(shares);
    twitterButton_->setVisible(shares);
    addChild(facebookButton_);
    addChild(twitterButton_);
    addChild(okButton_);
}

// Null for an unknown type, which shareDone() checks for.
platform::Button* LevelUpWindow::shareButton(const std::string& type) const {
    if (type == NativeBridge::SOCIAL_SHARE_FACEBOOK) return facebookButton_.get();
    if (type == NativeBridge::SOCIAL_SHARE_TWITTER) return twitterButton_.get();
    return nullptr;
}

void LevelUpWindow::share(const std::string& type) {
    // The rewards are tested here as well as in the buttons' visibility, so no path through
    // share() can double rewards that were only shown.
    if (!acceptsPresses() || rewards_ != Rewards::Credited) return;
    shareType_ = type;
    auto self = weakSelf();
    SuperManager::nativeBridge().shareWith(
        type, stageSnapshot(),
        [self, type](const nlohmann::json& answer) {
            // Only a JSON true counts as shared. The type is tested first because get<bool>()
            // throws on other types.
            if (auto window = self.lock()) window->shareDone(type, answer.is_boolean() && answer.get<bool>());
        },
        {});
}

void LevelUpWindow::shareDone(const std::string& type, bool shared) {
    // Only a share that took place earns the doubled rewards; a failed or cancelled one leaves the
    // button to try again. A share that ends after "확인" comes too late to change the flight.
    if (!shared || !acceptsPresses()) return;
    // Set, not multiplied: sharing on both networks still gives 2, not 4.
    rewardRatio_ = 2;
    if (auto* button = shareButton(type)) button->setVisible(false);
}

void LevelUpWindow::confirm() {
    if (!acceptsPresses()) return;
    // Set before anything is paid, so a second press can't credit the rewards or start the flights
    // again.
    confirmed_ = true;
    if (rewardRatio_ == 2 && level_) {
        // The level-up credited the rewards once already; the share earns them once more.
        if (Me* me = SuperManager::gameFrame().me()) {
            // Passes the plain amounts, not the doubled ones: a reward of 50 was credited once
            // before, and 50 more makes the 100 that the flight shows.
            me->gainItems(level_->gains(), false);
        } else {
            platform::logWarning("level-up window: no player to credit the shared rewards to");
        }
    }
    facebookButton_->setVisible(false);
    twitterButton_->setVisible(false);
    okButton_->setVisible(false);
    if (rewards_ == Rewards::Credited) flyRewards();
    const std::size_t flights = rewards_ == Rewards::Credited ? rewardGrid_->symbols().size() : 0;
    // Leaves time for the flights. Three rewards give 0.2 * 4 + 0.25 = 1.05 s, while the last one
    // sets off at 0.2 s; without flights the window closes after 0.45 s.
    const double closeDelay = 0.2 * (static_cast<double>(flights) + 1) + 0.25;
    auto self = weakSelf();
    juggler().delayCall(
        [self] {
            if (auto window = self.lock()) window->close();
        },
        closeDelay);
}

// Only pictures the payment: the amounts are credited elsewhere, and nothing here changes the
// player's stock.
void LevelUpWindow::flyRewards() {
    const auto& cells = rewardGrid_->symbols();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = dynamic_cast<LevelUpGainSymbol*>(cells[i].get());
        // A skipped cell still uses up its index, so the later flights keep their start times.
        if (!cell || !cell->dataQty()) continue;
        const auto& icon = cell->iconImg();
        // Without an icon the flight starts from the cell's own origin.
        const platform::Point iconPoint = icon ? platform::Point{icon->x(), icon->y()} : platform::Point{};
        // A copy flies: the level's own reward records must stay as the definitions give them.
        auto flown = DataQty::make(cell->dataQty()->key(), cell->dataQty()->qty() * rewardRatio_);
        // The flight is shown by the UI manager, outside this window, so its start is given in
        // global coordinates.
        UIManager::current().showFlysingSymbol(flown, cell->localToGlobal(iconPoint),
                                               static_cast<double>(i) * kFlightStagger, kFlightIconScale,
                                               kFlightFontSize);
        // The cell disappears as its copy is sent off, so the reward is not seen twice.
        cell->setVisible(false);
    }
}

void LevelUpWindow::removedFromStage() {
    // Stopped first, so that no load goes on while its assets are being purged below.
    if (pump_) pump_->stop();
    if (title_) {
        // Off the clock before it is disposed, or the clock would go on advancing a disposed
        // armature.
        platform::WorldClock::shared()->remove(title_.get());
        title_->dispose();
        title_.reset();
    }
    // The cells read the content atlas until they go, so they go first.
    removeChildren(0, -1, true);
    if (titleAsset_) titleAsset_->purge();
    if (contentAsset_) contentAsset_->purge();
}

}  // namespace orvo
