/*
 * Draws one goal group as a list row and lets the player claim its current step. The parts are
 * built on the first arrival on the stage; from then on show fills them from what the goal manager
 * reports, and runs again after each successful claim. shownGoal_ is the state the drawing methods
 * share: show or showComplete sets it before the marks and rewards are drawn from it. A claim goes
 * from the button to the manager, then to the flying rewards, the redraw and last the CHANGE
 * event.
 */
#include "ui/gameGoal/GameGoalGroupSymbol.h"

#include <algorithm>

#include "app/SuperManager.h"
#include "conf/UIConfig.h"
#include "data/meta/ALocalString.h"
#include "data/meta/GameGoalGroup.h"
#include "data/meta/Icon.h"
#include "manager/AssetHelperManager.h"
#include "manager/GameGoalManager.h"
#include "toolkit/asset/FontEmbed.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/gage/BarGageBody.h"
#include "ui/symbol/FlyingRewardCells.h"
#include "ui/symbol/HorDataQtySymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kMarkColor = 0xD6D6D6;
// A grid with one row however many cells it gets.
constexpr std::int32_t kOneRowColumns = 1 << 20;
constexpr double kRewardIconScale = 0.3333;
constexpr int kRewardFontSize = 30;
constexpr double kFlightStagger = 0.1;
constexpr double kFlightIconScale = 0.6;
constexpr int kFlightFontSize = 30;
constexpr double kIconScale = 0.5;
constexpr int kClaimFontSize = 36;
// The layout of the 960 x 120 row. The step's name stops short of the rewards, and the rewards
// stand left of "받기", so that nothing covers anything.
constexpr double kGroupNameX = 20, kGroupNameY = 20, kGroupNameWidth = 280, kTextHeight = 40;
constexpr double kMarksX = 20, kMarksY = 50, kMarkTop = 20;
constexpr double kGoalNameX = 320, kGoalNameY = 20, kGoalNameWidth = 310;
// kLabelX counts from the bar's left end, so the count starts at 320 + 220 = 540 in the row, 20
// past the bar's end at 520.
constexpr double kBarX = 320, kBarY = 60, kLabelX = 220, kLabelWidth = 100;
// The bar's count stays on one line; at this size the widest the tables reach, "999/1000", ends
// before the rewards.
constexpr int kLabelFontSize = 20;
constexpr double kIconX = 300, kIconY = 80;
constexpr double kRewardsX = 640, kRewardsY = 40;
// "받기" ends on the row's right edge.
constexpr double kClaimX = 900, kClaimY = 60;

GameGoalManager& manager() { return SuperManager::gameGoalManager(); }

std::string realName(const std::shared_ptr<ALocalString>& text) { return text ? text->getRealName() : ""; }

std::shared_ptr<platform::TextField> makeKorText(double width, int size, std::uint32_t color) {
    auto field = SymbolHelper::makeText(width, kTextHeight, "", SymbolHelper::format(FontEmbed::KOR_HEAD, size, color));
    field->setTouchable(false);
    return field;
}

}  // namespace

// The base is initialised before group_, so it receives the pointer before the move empties it.
GameGoalGroupSymbol::GameGoalGroupSymbol(std::int32_t pw, std::int32_t ph, std::shared_ptr<GameGoalGroup> group)
    : GridSymbol(pw, ph, group), group_(std::move(group)) {}

std::shared_ptr<GameGoalGroupSymbol> GameGoalGroupSymbol::make(std::int32_t pw, std::int32_t ph,
                                                               std::shared_ptr<GameGoalGroup> group) {
    return std::make_shared<GameGoalGroupSymbol>(pw, ph, std::move(group));
}

// Built once: the row may reach the stage again as its list scrolls.
void GameGoalGroupSymbol::addedToStage() {
    // The claim button is the last part build makes, so it also serves as the mark that the row is
    // built. A row without a group stays empty and its part getters stay null.
    if (claimBtn_ || !group_) return;
    build();
    show();
}

void GameGoalGroupSymbol::build() {
    addChild(ShapeHelper::makeRoundRect(pw(), ph(), BACK_RADIUS, BACK_COLOR));
    addTexts();
    stepMarks_ = std::make_shared<platform::Sprite>();
    stepMarks_->setPosition(kMarksX, kMarksY);
    addChild(stepMarks_);
    addProgressBar();
    addIcon();
    rewardGrid_ = std::make_shared<GridContainer>(REWARD_WIDTH, REWARD_HEIGHT, kOneRowColumns, 1);
    rewardGrid_->setPosition(kRewardsX, kRewardsY);
    addChild(rewardGrid_);
    addClaimButton();
}

void GameGoalGroupSymbol::addTexts() {
    groupNameTF_ = makeKorText(kGroupNameWidth, UIConfig::LARGE_KOR_SIZE(), kBlack);
    groupNameTF_->setText(realName(group_->localString()));
    groupNameTF_->setPosition(kGroupNameX, kGroupNameY);
    addChild(groupNameTF_);
    goalNameTF_ = makeKorText(kGoalNameWidth, UIConfig::MID_KOR_SIZE(), kBlack);
    goalNameTF_->setPosition(kGoalNameX, kGoalNameY);
    addChild(goalNameTF_);
}

void GameGoalGroupSymbol::addProgressBar() {
    // The rounding is half the bar's height, which makes both ends round.
    const double radius = BAR_HEIGHT / 2.0;
    auto back = ShapeHelper::makeRoundRect(BAR_WIDTH, BAR_HEIGHT, radius, kBlack);
    auto bar = ShapeHelper::makeRoundRect(BAR_WIDTH, BAR_HEIGHT, radius, BAR_COLOR);
    const auto labelFormat =
        SymbolHelper::format(SymbolHelper::faceFor(FontEmbed::GNB_NUM_PLAIN), kLabelFontSize, LABEL_COLOR);
    progressBar_ = std::make_shared<BarGageBody>(BAR_WIDTH, BAR_HEIGHT, back, labelFormat, bar, 0, 0, 1);
    // The count stands to the right of the bar instead of on it, and its field grows sideways with
    // the text rather than wrapping.
    const auto& label = progressBar_->labelTF();
    label->setX(kLabelX);
    label->setWidth(kLabelWidth);
    label->setHAlign(platform::TextHAlign::Left);
    label->setAutoSize(platform::TextAutoSize::Horizontal);
    progressBar_->setPosition(kBarX, kBarY);
    addChild(progressBar_);
}

void GameGoalGroupSymbol::addIcon() {
    auto icon = AssetHelperManager::current().iconAsset().makeIconImageByIcon(Icon::find(group_->iconID()).get());
    // The pivot is in unscaled texture pixels, so the icon's middle stays on its position whatever
    // the scale; without a texture the pivot is left as it was.
    if (const auto& texture = icon->texture()) icon->setPivot(texture->width() / 2, texture->height() / 2);
    icon->setScale(kIconScale);
    icon->setPosition(kIconX, kIconY);
    icon->setTouchable(false);
    addChild(icon);
}

void GameGoalGroupSymbol::addClaimButton() {
    claimBtn_ = Helper::displayObjectHelper().createDummyButton(CLAIM_WIDTH, CLAIM_HEIGHT, "받기");
    auto format = claimBtn_->textFormat();
    format.size = kClaimFontSize;
    claimBtn_->setTextFormat(format);
    // With the pivot in the middle, the 120 x 80 button at (900, 60) covers x 840 to 960 and y 20
    // to 100.
    claimBtn_->setPivot(CLAIM_WIDTH / 2.0, CLAIM_HEIGHT / 2.0);
    claimBtn_->setPosition(kClaimX, kClaimY);
    addChild(claimBtn_);
    // The button goes with the row, and the row with its list; a press after that reaches nothing.
    auto self = std::weak_ptr<GameGoalGroupSymbol>(std::static_pointer_cast<GameGoalGroupSymbol>(shared_from_this()));
    // The handler holds the row weakly, so it does not keep it alive. Getting that pointer needs a
    // row already owned by a shared_ptr, as make provides, so this cannot run in the constructor.
    EventManager::current().addButtonTriggerEvent(*claimBtn_, [self](platform::Event&) {
        if (auto row = self.lock()) row->claim();
    });
}

void GameGoalGroupSymbol::show() {
    // A finished group has no step to show, so it is handled before the current step is asked for.
    if (manager().isGameGoalGroupComplete(*group_)) return showComplete();
    shownGoal_ = manager().getCurrentGameGoal(*group_);
    goalNameTF_->setText(shownGoal_ ? realName(shownGoal_->localString()) : "");
    drawStepMarks();
    drawRewards();
    // The bar and the button exclude each other: an unmet step shows the bar, a met one the
    // button, and without a step both are hidden. A met step therefore gets no new bar value.
    const bool met = shownGoal_ && manager().isGameGoalEnough(*shownGoal_);
    if (shownGoal_) {
        progressBar_->setMax(shownGoal_->qty());
        if (!met) progressBar_->updateValue(manager().calcLogQty(*shownGoal_));
    }
    progressBar_->setVisible(shownGoal_ && !met);
    claimBtn_->setVisible(met);
}

void GameGoalGroupSymbol::showComplete() {
    // Cleared before the marks are drawn: the search for the current step then runs to the end of
    // the list, which ticks every mark.
    shownGoal_.reset();
    drawStepMarks();
    rewardGrid_->clear();
    progressBar_->setVisible(false);
    claimBtn_->setVisible(false);
}

void GameGoalGroupSymbol::drawStepMarks() {
    // The marks are made anew on each redraw, so the old ones must go first or they would pile up.
    stepMarks_->removeChildren(0, -1, true);
    const auto& steps = group_->gameGoals();
    const auto current = std::find(steps.begin(), steps.end(), shownGoal_);
    // The steps before the current one count as claimed. With three steps and the second one
    // current, claimed is 1 and only the first mark is ticked; if the current step is not found,
    // claimed is 3 and all are ticked.
    const auto claimed = static_cast<std::size_t>(current - steps.begin());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Marks 40 wide every 45 leave gaps of 5; the third starts at 2 * 45 = 90 inside the
        // holder.
        const double left = static_cast<double>(i) * MARK_PITCH;
        auto circle = ShapeHelper::makeRoundRect(MARK_SIZE, MARK_SIZE, MARK_SIZE / 2.0, kMarkColor);
        circle->setPosition(left, kMarkTop);
        stepMarks_->addChild(circle);
        if (i >= claimed) continue;
        // Added after its circle, so the tick is drawn over it.
        auto check = SymbolHelper::makeCheckMark();
        check->setPosition(left + MARK_SIZE / 2.0, kMarkTop + MARK_SIZE / 2.0);
        stepMarks_->addChild(check);
    }
}

void GameGoalGroupSymbol::drawRewards() {
    // Emptied even when there is no step, so no rewards of an earlier step remain.
    rewardGrid_->clear();
    if (!shownGoal_) return;
    for (const auto& gain : shownGoal_->gains())
        rewardGrid_->add(HorDataQtySymbol::make(REWARD_WIDTH, REWARD_HEIGHT, gain, kRewardIconScale, kRewardFontSize));
}

void GameGoalGroupSymbol::claim() {
    // A refused claim leaves the row untouched and sends no event.
    if (!shownGoal_ || !manager().claim(*group_)) return;
    // The flight must start before show, which empties the grid and refills it with the next
    // step's rewards. CHANGE goes out last, when the claim is booked and the row already shows its
    // new state.
    FlyingRewardCells::flyAndHide(*rewardGrid_, kFlightStagger, kFlightIconScale, kFlightFontSize);
    show();
    dispatchEventWith(CHANGE, true);
}

}  // namespace orvo
