/*
 * Runs the loading screen: it draws a gauge and a tip line, starts the preloader and closes the
 * window once loading has ended. addedToStage() loads the atlas and builds the parts; start() sets
 * off the tip timer and the preloader, whose callbacks move the gauge, add the version line and
 * finally call finish(). Those callbacks hold the window weakly, so they do nothing once it is
 * gone. The gauge and the tip line are null before build() and again after finish(), so code
 * reached from a callback tests for them first.
 */
#include "ui/window/LoadingWindow.h"

#include "app/SuperManager.h"
#include "conf/TextManager.h"
#include "data/meta/Setting.h"
#include "helper/RandomGenerator.h"
#include "helper/SystemHelper.h"
#include "platform/display/Image.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/ShapeHelper.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
constexpr double kGaugeAboveBottom = 170;
constexpr double kBarInset = 6;
constexpr double kTipBelowGauge = 58;
constexpr double kTipMargin = 100;
constexpr double kTipHeight = 40;
constexpr double kTipBandPadding = 24;
constexpr double kTipBandAlpha = 0.4;
constexpr double kVersionHeight = 30;
constexpr double kVersionAboveBottom = 36;

// A string is returned as it is, because dump() would put quotation marks round it; a number such
// as 5 becomes "5".
std::string textOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }
}  // namespace

// The starting tip is drawn at random: with two tips and a draw of 0.7, 1.4 is cut down to index
// 1. The index is in range as long as the draw is below 1.
LoadingWindow::LoadingWindow(IStartupHost& host, int pw, int ph)
    : Window(pw, ph),
      host_(host),
      atlas_(ATLAS),
      tips_(FIRST_TIPS.begin(), FIRST_TIPS.end()),
      tipIndex_(std::size_t(FIRST_TIPS.size() * RandomGenerator::current().random())) {}

LoadingWindow::~LoadingWindow() = default;

std::weak_ptr<LoadingWindow> LoadingWindow::weakSelf() {
    // Needs a shared_ptr that already owns the window, so it cannot be called from the
    // constructor.
    return std::static_pointer_cast<LoadingWindow>(shared_from_this());
}

void LoadingWindow::addedToStage() {
    atlas_.load([this] {
        build();
        ready();
    });
}

// The order matters: addTipLine() takes its height on the screen from the gauge's position.
void LoadingWindow::build() {
    addGauge();
    addTipLine();
}

void LoadingWindow::addGauge() {
    auto back = ShapeHelper::makeRoundRect(GAUGE_WIDTH, GAUGE_HEIGHT, GAUGE_HEIGHT / 2.0, 0x000000, 0.45);
    std::shared_ptr<platform::DisplayObject> bar;
    // If the atlas has no such texture, bar stays null and the gauge is created without a bar
    // image.
    if (auto texture = atlas_.texture(BAR)) bar = std::make_shared<platform::Image>(texture);
    gauge_ = std::make_shared<BarGageBody>(GAUGE_WIDTH, GAUGE_HEIGHT, back, TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE(),
                                           bar, 0, 0, 100);
    gauge_->barHolder()->setPosition(kBarInset, kBarInset);
    gauge_->updateValue(0, "0");
    // The number font comes with the asset loader's second step; until then the label would be drawn
    // in a face that does not exist yet.
    gauge_->labelTF()->setVisible(platform::TextField::bitmapFont(FontEmbed::GNB_NUM_STROKE) != nullptr);
    // The cast keeps the gauge on a whole pixel: a width of 1281 gives 334, not 334.5.
    gauge_->setPosition(int((pw() - GAUGE_WIDTH) / 2), ph() - kGaugeAboveBottom);
    gauge_->setTouchable(false);
    addChild(gauge_);
}

// The band keeps white text readable on the bright landscape below it.
void LoadingWindow::addTipLine() {
    tipLine_ = std::make_shared<platform::Sprite>();
    tipLine_->setTouchable(false);
    tipLine_->setPosition(kTipMargin, gauge_->y() + kTipBelowGauge);
    tipBand_ = std::make_shared<platform::Canvas>();
    tipField_ = DialogParts::makeText(pw() - 2 * kTipMargin, kTipHeight, "", TIP_SIZE, DialogParts::WHITE);
    tipLine_->addChild(tipBand_);
    tipLine_->addChild(tipField_);
    addChild(tipLine_);
}

// Has to run after each change of text, since the band follows the measured width. A text 300 wide
// gets a band of 300 + 2 * 24 = 348, which in a box 1080 wide starts at x = 366.
void LoadingWindow::fitTipBand() {
    const double width = tipField_->textBounds().width + 2 * kTipBandPadding;
    ShapeHelper::makeRoundRect_2(tipBand_, width, kTipHeight, kTipHeight / 2, 0x000000, kTipBandAlpha);
    tipBand_->setX(int((tipField_->boxWidth() - width) / 2));
}

void LoadingWindow::start() {
    Window::start();
    const auto weak = weakSelf();
    tipTimer_ = SuperManager::gameFrame().juggler().repeatCall(
        [weak] {
            if (auto window = weak.lock()) window->showNextTip();
        },
        TIP_SECONDS);
    preloader_ = std::make_shared<Preloader>(host_);
    // Registered before the preloader starts, so that the event cannot be missed even if it comes
    // during start().
    preloader_->addEventListener(Preloader::BITMAP_FONT_COMPLETE, [weak](platform::Event&) {
        if (auto window = weak.lock()) window->showVersion();
    });
    preloader_->start(
        [weak](double ratio) {
            if (auto window = weak.lock()) window->showProgress(ratio);
        },
        [weak] {
            if (auto window = weak.lock()) window->finish();
        });
}

void LoadingWindow::showProgress(double ratio) {
    if (gauge_) gauge_->updateByRatio(ratio, percentLabel(ratio));
}

void LoadingWindow::showNextTip() {
    if (!tipLine_) return;
    // While the tip group is pending, each tick tries to take it. A failed try hides the line; a
    // successful one shows it again and goes on to set a tip.
    if (tipGroupPending_ && !takeTipGroup()) {
        tipLine_->setVisible(false);
        return;
    }
    tipField_->setText(tips_[tipIndex_]);
    fitTipBand();
    // Wraps over the list's present length, so tips added by takeTipGroup() join the cycle without
    // resetting the index: with five tips, index 4 is followed by 0.
    tipIndex_ = (tipIndex_ + 1) % tips_.size();
}

// The group's tips join the list once, as soon as the definitions have loaded and hold the group.
bool LoadingWindow::takeTipGroup() {
    // The order of the tests keeps Setting from being asked before the definitions have loaded.
    if (!preloader_ || !preloader_->dataLoaded() || !Setting::getSetting(TIP_GROUP)) return false;
    // Without this, every later tick would append the whole group again.
    tipGroupPending_ = false;
    for (const auto& value : Setting::getValues(TIP_GROUP)) tips_.push_back(textOf(value));
    tipLine_->setVisible(true);
    return true;
}

void LoadingWindow::showVersion() {
    if (gauge_) gauge_->labelTF()->setVisible(true);
    // A repeated font event must not add a second version line.
    if (versionField_) return;
    const SystemHelper& system = SystemHelper::current();
    versionField_ = std::make_shared<platform::TextField>(pw(), kVersionHeight,
                                                          system.getAppLabel() + "(" + system.getAppVersion() + ")",
                                                          TextManager::FORMAT_BITMAP_FONT_NATIVE_WHITE());
    versionField_->setPosition(0, ph() - kVersionAboveBottom);
    versionField_->setTouchable(false);
    addChild(versionField_);
}

void LoadingWindow::finish() {
    // The delay leaves the finished gauge on screen for a moment. The tip timer may still tick
    // after the tip line is dropped here; showNextTip() then returns at its null test, and
    // removedFromStage() cancels the timer.
    SuperManager::gameFrame().juggler().delayCall(
        [weak = weakSelf()] {
            auto window = weak.lock();
            if (!window) return;
            if (window->gauge_) window->gauge_->removeFromParent(true);
            if (window->tipLine_) window->tipLine_->removeFromParent(true);
            window->gauge_.reset();
            window->tipLine_.reset();
            window->dispatchCloseEvent();
        },
        CLOSE_DELAY_SECONDS);
}

void LoadingWindow::removedFromStage() {
    atlas_.release();
    // An id of 0 means that no timer was started or that it has already been cancelled.
    if (tipTimer_) SuperManager::gameFrame().juggler().removeByID(tipTimer_);
    tipTimer_ = 0;
    removeChildren(0, -1, true);
}

}  // namespace orvo
