/*
 * Plays a list of spoken lines, one per tap, in stages that wait on loading. Arriving on stage
 * loads the window's own atlas; build() then creates the display tree, sorts the lines and loads
 * the speakers' atlases, and ready() follows once nothing is left to load. From start() on,
 * showNext() moves index_ forward and picks the look, while showLine() puts up the text and brings
 * back the close button. Tweens call back later, so both check finished_ and the stage before they
 * act. Leaving the stage releases the figure, the pump and the atlases.
 */
#include "ui/celebration/WordWindow.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/IHasWords.h"
#include "data/block/Npc.h"
#include "data/meta/Word.h"
#include "manager/AssetHelperManager.h"
#include "manager/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transitions.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/ArmatureAssetHelper.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/asset/TextureAssetHelper.h"
#include "toolkit/display/TouchManager.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/sound/SoundObject.h"
#include "toolkit/asset/AssetLoadPump.h"

namespace orvo {

namespace {

constexpr double kHolderTweenSeconds = 0.1;
constexpr double kPressedScale = 1.02;
// Where the narrator's picture sits in the balloon holder; a monologue's text is centred on it.
constexpr double kMonologX = 0;
constexpr double kMonologY = 90;
// The close button keeps a way out even when the main atlas lacks its picture.
constexpr int kFallbackCloseSize = 80;
constexpr std::uint32_t kFallbackCloseColor = 0xFF666666;

platform::TextFormat textFormat(int size, std::uint32_t color) {
    platform::TextFormat format;
    format.font = FontEmbed::KOR_HEAD;
    format.size = size;
    format.color = color;
    format.hAlign = platform::TextHAlign::Left;
    format.markup = true;
    return format;
}

// The first "|" of a line is where its author wanted a line break; any further one is shown as is.
std::string withLineBreak(const std::string& content) {
    // "Well|now|then" becomes "Well", a line break and "now|then"; a line without a bar comes back
    // unchanged.
    const auto bar = content.find('|');
    if (bar == std::string::npos) return content;
    return content.substr(0, bar) + '\n' + content.substr(bar + 1);
}

// Pictures start hidden because the mode is not known until the speakers are collected; showNext()
// turns the right one on. A missing texture gives null, which callers must test.
std::shared_ptr<platform::Image> makeImage(const std::shared_ptr<platform::Texture>& texture) {
    if (!texture) return nullptr;
    auto image = std::make_shared<platform::Image>(texture);
    image->setVisible(false);
    return image;
}

}  // namespace

WordWindow::WordWindow(int pw, int ph, std::shared_ptr<IHasWords> hasWords)
    : Window(pw, ph), hasWords_(std::move(hasWords)) {}

WordWindow::~WordWindow() = default;

std::string WordWindow::nameText() const { return nameField_ ? nameField_->text() : std::string(); }

std::string WordWindow::lineText() const { return lineField_ ? lineField_->text() : std::string(); }

void WordWindow::addedToStage() {
    // atlas_ is kept after removal, so putting the window on stage a second time neither loads nor
    // builds again.
    if (atlas_) return;
    pump_ = std::make_unique<AssetLoadPump>(SuperManager::gameFrame().juggler());
    atlas_ = std::make_unique<TextureAssetHelper>();
    atlas_->loadByNames({ATLAS_FILE}, {}, [this] { build(); });
    pump_->run(atlas_->assetManager());
}

// The order matters: the touch area goes above the balloon and the close button above the touch
// area, so the button gets its own taps. Sorting precedes loadSpeakers() because that may call
// ready() at once. The owner of the lines has to be set before this point, as neither step is
// repeated.
void WordWindow::build() {
    buildBalloon();
    buildTouchArea();
    buildCloseButton();
    sortWords();
    loadSpeakers();
}

void WordWindow::buildBalloon() {
    speakerHolder_ = std::make_shared<platform::Sprite>();
    speakerHolder_->setTouchable(false);
    // The holder waits below the bottom edge for the first line to slide it up. For a height of
    // 640 it starts at 960, and the balloon, 300 higher, at 660.
    speakerHolder_->setY(1.5 * ph());
    addChild(speakerHolder_);

    balloonHolder_ = std::make_shared<platform::Sprite>();
    balloonHolder_->setVisible(false);
    balloonHolder_->setTouchable(false);
    balloonHolder_->setPosition(pw() / 2, -300);
    speakerHolder_->addChild(balloonHolder_);

    balloonImage_ = makeImage(atlas_->getTexture("wordBalloon"));
    if (balloonImage_) {
        balloonImage_->setPivot(balloonImage_->width() / 2, balloonImage_->height() / 2);
        balloonImage_->setScale(BALLOON_SCALE);
        balloonImage_->setPosition(140, 120);
        balloonHolder_->addChild(balloonImage_);
    }
    monologImage_ = makeImage(atlas_->getTexture("monolog"));
    if (monologImage_) {
        if (const auto pivot = atlas_->getTexturePivot("monolog")) monologImage_->setPivot(pivot->x, pivot->y);
        monologImage_->setScale(BALLOON_SCALE);
        monologImage_->setPosition(kMonologX, kMonologY);
        balloonHolder_->addChild(monologImage_);
    }
    if (!balloonImage_ || !monologImage_) platform::logWarning("word window: its atlas lacks the balloon pictures");

    nameField_ = std::make_shared<platform::TextField>(760, 50, "", textFormat(48, 0x333333));
    nameField_->setPosition(-180, 30);
    balloonHolder_->addChild(nameField_);

    auto lineFormat = textFormat(UIConfig::LARGE_KOR_SIZE(), 0x444444);
    lineFormat.vAlign = platform::TextVAlign::Top;
    lineField_ = std::make_shared<platform::TextField>(760, 120, "", lineFormat);
    lineField_->setPosition(-180, 90);
    balloonHolder_->addChild(lineField_);
}

void WordWindow::buildTouchArea() {
    touchArea_ = std::make_shared<platform::Quad>(pw(), ph(), 0x000000);
    touchArea_->setAlpha(0);
    addChild(touchArea_);
    touch_ = std::make_unique<TouchManager>(touchArea_);
    touch_->setBeganFunc([this](platform::TouchEvent&) { onTouchBegan(); });
    touch_->setEndedFunc([this](platform::TouchEvent&) { onTouchEnded(); });
}

void WordWindow::buildCloseButton() {
    auto texture = AssetHelperManager::current().mainAsset().getTexture("window_close_btn");
    if (!texture) {
        platform::logWarning("word window: the main atlas has no window_close_btn; a plain button stands in");
        texture = platform::Texture::fromColor(kFallbackCloseSize, kFallbackCloseSize, kFallbackCloseColor);
    }
    closeButton_ = std::make_shared<platform::Button>(texture);
    closeButton_->setPosition(pw() - 120, 0);
    closeButton_->setVisible(false);
    addChild(closeButton_);
    std::weak_ptr<platform::Button> weakButton = closeButton_;
    EventManager::current().addButtonTriggerEvent(*closeButton_, lifetime().guard([this, weakButton](platform::Event&) {
        if (auto button = weakButton.lock()) button->setVisible(false);
        finish();
    }));
}

void WordWindow::sortWords() {
    if (!hasWords_) return;
    // The owner's own list is sorted: whoever reads it afterwards sees the lines in spoken order.
    std::stable_sort(hasWords_->words().begin(), hasWords_->words().end(),
                     [](const std::shared_ptr<Word>& a, const std::shared_ptr<Word>& b) { return a->seq() < b->seq(); });
}

void WordWindow::loadSpeakers() {
    if (hasWords_) {
        for (const auto& word : hasWords_->words()) {
            // Speaker 0 is the narrator, who has no atlas. A shared atlas is listed once: speakers
            // 0, 7, 7 and 9 give two files, provided 7 and 9 have different asset names.
            if (word->npcID() == 0) continue;
            const std::string file = word->assetName() + SPEAKER_ATLAS_SUFFIX;
            if (std::find(speakerAtlases_.begin(), speakerAtlases_.end(), file) == speakerAtlases_.end()) {
                speakerAtlases_.push_back(file);
            }
        }
    }
    // No villager among the lines, or no lines at all, means monologue mode for the whole window.
    // One villager is enough to leave it, and narrator lines then share the balloon layout without
    // a figure.
    monologue_ = speakerAtlases_.empty();
    if (monologue_) {
        ready();
        return;
    }
    speakers_ = std::make_unique<ArmatureAssetHelper>();
    speakers_->loadByNames(speakerAtlases_, {}, [this] { ready(); });
    pump_->run(speakers_->assetManager());
}

void WordWindow::start() {
    Window::start();
    showNext();
}

void WordWindow::showNext() {
    // A window taken away without closing (all windows removed at once) has nothing more to show.
    if (finished_ || !closeButton_ || !stage()) return;
    closeButton_->setVisible(false);
    // The count is an int because index_ starts at -1: compared with an unsigned size, -1 would
    // turn into a huge number and the check below would return before the first line.
    const int count = hasWords_ ? static_cast<int>(hasWords_->words().size()) : 0;
    if (index_ >= count) return;
    // With three lines index_ goes 0, 1, 2, and the next call reaches 3 and finishes. An empty
    // list finishes on the first call, as -1 becomes 0.
    ++index_;
    if (index_ == count) {
        finish();
        return;
    }
    const Word& word = *hasWords_->words()[index_];
    const auto npc = word.npc();
    nameField_->setText(npc ? npc->name() : std::string());
    lineField_->setText("");
    if (monologue_) {
        lineField_->setHAlign(platform::TextHAlign::Center);
        lineField_->setVAlign(platform::TextVAlign::Center);
        // The pivot moves to the middle of the box so that the position below names its centre:
        // the 760 by 120 field then spans -380 to 380 across and 30 to 150 down.
        lineField_->setPivot(lineField_->boxWidth() / 2, lineField_->boxHeight() / 2);
        lineField_->setPosition(kMonologX, kMonologY);
        if (monologImage_) monologImage_->setVisible(true);
        if (balloonImage_) balloonImage_->setVisible(false);
    } else {
        showFigure(word);
        if (monologImage_) monologImage_->setVisible(false);
        if (balloonImage_) balloonImage_->setVisible(true);
    }
    // The first line slides in and gets its text at the tween's end; later ones replace the text
    // at once in the holder already in place.
    if (index_ > 0) {
        showLine();
        return;
    }
    if (figure_) SoundManager::current().playEffect(SoundObject::NPC_POP);
    platform::TweenOptions rise;
    rise.transition = std::string(platform::Transitions::EASE_OUT);
    // The juggler may finish the tween after the window is gone, so the weak pointer is tested
    // before any member is touched.
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    rise.onComplete = [this, self] {
        if (!self.expired()) showLine();
    };
    SuperManager::gameFrame().juggler().tween(speakerHolder_, kHolderTweenSeconds, {{"y", ph()}}, rise);
}

void WordWindow::showFigure(const Word& word) {
    removeFigure();
    // A narrator's line among a villager's has nobody to show: no figure rather than asking for
    // one that does not exist.
    if (!speakers_ || word.npcID() == 0) return;
    figure_ = speakers_->buildArmature(word.assetName() + "_" + std::to_string(word.assetID()));
    if (!figure_) return;
    figure_->display()->setPosition(240, 0);
    speakerHolder_->addChild(figure_->display());
    figure_->animation().play();
    platform::WorldClock::shared()->add(figure_);
}

void WordWindow::removeFigure() {
    if (!figure_) return;
    // Taken out of the clock before dispose(), so the clock is not left holding a disposed
    // armature.
    platform::WorldClock::shared()->remove(figure_.get());
    figure_->animation().stop();
    figure_->display()->removeFromParent(true);
    figure_->dispose();
    figure_.reset();
}

void WordWindow::showLine() {
    // Besides guarding a window that closed during the slide, finished_ keeps an index_ equal to
    // the line count away from the lookup below.
    if (finished_ || !stage()) return;
    setTouchable(true);
    SuperManager::gameFrame().windowContainer().setTouchable(true);
    balloonHolder_->setVisible(true);
    speakerHolder_->setY(ph() + 20);
    lineField_->setText(withLineBreak(hasWords_->words()[index_]->content()));
    closeButton_->setVisible(true);
}

void WordWindow::finish() {
    if (finished_) return;
    // Set before the close event goes out, so a second call made while that event is handled
    // returns at the top.
    finished_ = true;
    if (balloonHolder_) balloonHolder_->setVisible(false);
    dispatchCloseEvent();
}

void WordWindow::onTouchBegan() {
    platform::TweenOptions press;
    press.transition = std::string(platform::Transitions::EASE_OUT_BACK);
    SuperManager::gameFrame().juggler().tween(balloonHolder_, kHolderTweenSeconds, {{"scale", kPressedScale}}, press);
}

void WordWindow::onTouchEnded() {
    SoundManager::current().playButtonTouchEffect();
    platform::TweenOptions release;
    release.transition = std::string(platform::Transitions::EASE_OUT_BACK);
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    // Each ended touch advances one line, also when several releases are still settling.
    release.onComplete = [this, self] {
        if (!self.expired()) showNext();
    };
    SuperManager::gameFrame().juggler().tween(balloonHolder_, kHolderTweenSeconds, {{"scale", 1.0}}, release);
}

void WordWindow::removedFromStage() {
    // The figure goes before the atlas it was built from is purged. The other members are tested
    // because the window can leave while its first atlas is still loading, when touch_ and
    // speakers_ do not exist yet.
    removeFigure();
    if (pump_) pump_->stop();
    if (atlas_) atlas_->purge();
    if (speakers_) speakers_->purge();
    if (touch_) touch_->purge();
}

}  // namespace orvo
