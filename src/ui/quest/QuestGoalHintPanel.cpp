/*
 * Builds the balloon the first time it reaches the stage, lets it grow to full size and turns a
 * press of its button into an event followed by its own close. All parts are placed around the
 * panel's origin, so the owner only positions the panel and the scale tween grows the balloon out
 * of that point. The button handler and the end of the tween hold the balloon weakly and do
 * nothing once it is gone.
 */
#include "ui/quest/QuestGoalHintPanel.h"

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "platform/core/Transitions.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/EasedTween.h"
#include "toolkit/manager/EventManager.h"
#include "ui/dialog/DialogAtlas.h"
#include "ui/quest/QuestWindowEventType.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
// Where the back, the text and the button stand against the back's size.
constexpr double kBackLeftShift = 20;
constexpr double kTextInset = 35;
constexpr double kTextNarrowing = 100;
constexpr double kButtonInset = 25;
// Stand-ins keep the balloon readable and its button pressable when the atlas lacks them.
constexpr int kStandInBackWidth = 340, kStandInBackHeight = 150;
constexpr int kStandInButtonWidth = 80, kStandInButtonHeight = 48;
}  // namespace

QuestGoalHintPanel::QuestGoalHintPanel(int pw, int ph, const DialogAtlas& atlas, std::shared_ptr<QuestGoal> questGoal)
    : Panel(pw, ph), atlas_(atlas), questGoal_(std::move(questGoal)) {}

void QuestGoalHintPanel::addedToStage() {
    // back_ marks a built balloon; adding it to the stage again neither rebuilds it nor repeats
    // the pop.
    if (back_) return;
    build();
    pop();
}

void QuestGoalHintPanel::build() {
    auto backTexture = atlas_.texture(BACK);
    if (!backTexture) backTexture = platform::Texture::fromColor(kStandInBackWidth, kStandInBackHeight, 0xFFFFFFFF);
    back_ = std::make_shared<platform::Image>(backTexture);
    const double w = back_->width();
    const double h = back_->height();
    // The back's bottom edge lies on the anchor.
    back_->setPosition(-w / 2 + kBackLeftShift, -h);
    addChild(back_);
    const auto format = SymbolHelper::format(FontEmbed::KOR_HEAD, UIConfig::SMALL_KOR_SIZE(), UIConfig::DEFAULT_FONT_COLOR());
    hintTF_ = SymbolHelper::makeText(w - kTextNarrowing, h + 10, questGoal_ ? questGoal_->hint() : "", format);
    // For a back 150 high the box runs from -155 to 5, so it overhangs the back by 5 at both ends.
    hintTF_->setPosition(-w / 2 + kTextInset, -(h - 10) - 15);
    hintTF_->setTouchable(false);
    addChild(hintTF_);
    auto buttonTexture = atlas_.texture(GO_BUTTON);
    if (!buttonTexture)
        buttonTexture = platform::Texture::fromColor(kStandInButtonWidth, kStandInButtonHeight, 0xFF5DAA3C);
    goBtn_ = std::make_shared<platform::Button>(buttonTexture);
    goBtn_->setPivot(goBtn_->width() / 2, goBtn_->height() / 2);
    goBtn_->setPosition(w / 2 - kButtonInset, -(h - 10) / 2 - 10);
    addChild(goBtn_);
    auto self = std::weak_ptr<QuestGoalHintPanel>(std::static_pointer_cast<QuestGoalHintPanel>(shared_from_this()));
    EventManager::current().addButtonTriggerEvent(*goBtn_, [self](platform::Event&) {
        if (auto balloon = self.lock()) balloon->go();
    });
}

void QuestGoalHintPanel::pop() {
    setScale(POP_FROM_SCALE);
    // A press during the pop would close a balloon that is still growing, so touch stays off until
    // the tween's end turns it on.
    setTouchable(false);
    auto self = std::weak_ptr<platform::DisplayObject>(shared_from_this());
    SuperManager::gameFrame().juggler().tween(shared_from_this(), POP_SECONDS, {{"scale", 1.0}},
                                              eased(platform::Transitions::EASE_OUT_BACK, [self] {
                                                  if (auto balloon = self.lock()) balloon->setTouchable(true);
                                              }));
}

void QuestGoalHintPanel::go() {
    // The balloon may be let go by its owner while it tells of the press.
    auto keep = shared_from_this();
    dispatchEventWith(QuestWindowEventType::HINT_GO_TRIGGERED);
    // A listener may have taken the balloon off its parent already; then there is nothing left to
    // close.
    if (parent()) close();
}

}  // namespace orvo
