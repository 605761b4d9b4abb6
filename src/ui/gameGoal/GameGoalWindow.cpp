/*
 * Shows the goal groups of one kind as a scrolling list, under tabs that carry claim counts. The
 * first arrival on the stage builds the parts and fills the badges; start then lists all kinds and
 * connects the buttons, so it needs those parts to exist. Pressing a tab rebuilds the rows through
 * showKind, while a claim in a row bubbles up to onRowChange, which refreshes the manager's groups
 * and counts but not the rows. tabKinds_, tabs_ and badges_ share one index.
 */
#include "ui/gameGoal/GameGoalWindow.h"

#include "app/SuperManager.h"
#include "data/meta/GameGoalGroup.h"
#include "manager/GameGoalManager.h"
#include "platform/display/Quad.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/manager/EventManager.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "ui/dialog/DialogParts.h"
#include "ui/gameGoal/GameGoalGroupSymbol.h"
#include "ui/gnb/Badge.h"
#include "ui/gnb/HudPicture.h"

namespace orvo {

namespace {

constexpr const char* kTitle = "달성목표";
constexpr int kTitleSize = 36;
constexpr double kTitleWidth = 320, kTitleHeight = 40, kTitleInset = 10;
constexpr double kTabsX = 120, kTabsY = 20, kFirstTabX = 40;
constexpr int kCloseSize = 60;
constexpr int kCloseLabelSize = 24;
constexpr double kListX = 300, kListY = 100;
// The list stops this far above the screen's bottom, so that its last row is never cut off.
constexpr int kListBottomMargin = 20;

GameGoalManager& manager() { return SuperManager::gameGoalManager(); }

}  // namespace

GameGoalWindow::GameGoalWindow(int pw, int ph) : Window(pw, ph) {}

GameGoalWindow::~GameGoalWindow() = default;

void GameGoalWindow::addedToStage() {
    // A later arrival on the stage neither rebuilds nor recounts, and does not call ready again.
    if (built_) return;
    built_ = true;
    build();
    // The counts are brought up to date before the badges read them.
    manager().updateBadgeCount();
    showBadgeCounts();
    ready();
}

void GameGoalWindow::build() {
    addChild(std::make_shared<platform::Quad>(pw(), ph(), 0xFFFFFF));
    // Left-aligned, so that the title ends before the first tab begins.
    auto title = DialogParts::makeText(kTitleWidth - kTitleInset, kTitleHeight, kTitle, kTitleSize, DialogParts::BLACK);
    title->setHAlign(platform::TextHAlign::Left);
    title->setPosition(kTitleInset, kTitleInset);
    addChild(title);
    addTabs();
    closeBtn_ = Helper::displayObjectHelper().createDummyButton(kCloseSize, kCloseSize, "닫기");
    // The label's size fits the small square button on one line.
    auto format = closeBtn_->textFormat();
    format.size = kCloseLabelSize;
    closeBtn_->setTextFormat(format);
    closeBtn_->setPosition(pw() - kCloseSize, 0);
    addChild(closeBtn_);
    addList();
}

void GameGoalWindow::addTabs() {
    // The entry for all kinds comes first, so tab i belongs to types()[i - 1]: with two types
    // there are three tabs, and tab 2 takes types()[1].
    tabKinds_.push_back(GameGoalManager::ALL_KINDS);
    for (const auto& type : GameGoalGroup::types()) tabKinds_.push_back(type.value);
    auto holder = std::make_shared<platform::Sprite>();
    holder->setPosition(kTabsX, kTabsY);
    addChild(holder);
    for (std::size_t i = 0; i < tabKinds_.size(); ++i) {
        const std::string label = i == 0 ? ALL_TAB_LABEL : GameGoalGroup::types()[i - 1].name;
        auto tab = Helper::displayObjectHelper().createDummyButton(TAB_WIDTH, TAB_HEIGHT, label);
        // Tabs 120 wide every 140 leave gaps of 20; the second stands at 40 + 140 = 180 in the
        // holder, which is 300 in the window.
        tab->setPosition(kFirstTabX + static_cast<double>(i) * TAB_PITCH, 0);
        holder->addChild(tab);
        auto badge = std::make_shared<Badge>(BADGE_SIZE, BADGE_SIZE, HudPicture::centred(BADGE_BACK), 0);
        if (const auto& back = badge->back()) back->setPosition(BADGE_SIZE / 2.0, BADGE_SIZE / 2.0);
        // Centred on the tab's top right corner: a badge of 40 on a tab of 120 covers x 100 to 140
        // and y -20 to 20.
        badge->setPosition(TAB_WIDTH - BADGE_SIZE / 2.0, -BADGE_SIZE / 2.0);
        // A press on the badge must not be caught by it, since it covers part of the tab.
        badge->setTouchable(false);
        tab->content().addChild(badge);
        tabs_.push_back(tab);
        badges_.push_back(badge);
    }
}

void GameGoalWindow::addList() {
    auto& juggler = SuperManager::gameFrame().juggler();
    // A window 720 high gives a list of 720 - 100 - 20 = 600.
    const int listHeight = ph() - static_cast<int>(kListY) - kListBottomMargin;
    // Clipped to its own area, so that rows scroll out of sight at the list's edges.
    scroller_ = std::make_shared<GridScroller>(juggler, pw(), listHeight, ScrollDirection::VERTICAL,
                                               platform::Rectangle(0, 0, pw(), listHeight));
    scroller_->setPosition(kListX, kListY);
    grid_ = std::make_shared<GridContainer>(SYMBOL_WIDTH, SYMBOL_HEIGHT, 1, 1, 0, ROW_GAP);
    scroller_->add(grid_);
    addChild(scroller_);
    // One listener on the window serves the rows of every kind, because their CHANGE bubbles; rows
    // made later need no connection of their own.
    addEventListener(GameGoalGroupSymbol::CHANGE, lifetime().guard([this](platform::Event& e) { onRowChange(e); }));
}

void GameGoalWindow::start() {
    Window::start();
    showKind(GameGoalManager::ALL_KINDS);
    auto& events = EventManager::current();
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const int kind = tabKinds_[i];
        // Each handler keeps its own copy of the kind, so it does not depend on the loop or on
        // tabKinds_ later.
        events.addButtonTriggerEvent(*tabs_[i], lifetime().guard([this, kind](platform::Event&) { showKind(kind); }));
    }
    events.addButtonTriggerEvent(*closeBtn_, lifetime().guard([this](platform::Event&) { dispatchCloseEvent(); }));
}

void GameGoalWindow::showKind(int kind) {
    shownKind_ = kind;
    // The old rows go before the new ones are added, and the content bounds are taken last, when
    // the list has its final length.
    scroller_->clear();
    for (const auto& group : manager().findGameGoalGroupsOfKind(kind))
        grid_->add(GameGoalGroupSymbol::make(SYMBOL_WIDTH, SYMBOL_HEIGHT, group));
    scroller_->updateContentBounds();
}

void GameGoalWindow::onRowChange(platform::Event& event) {
    // The claim is dealt with here, so the event goes no further up. The groups are reset before
    // the count, and the count is made before the badges show it.
    event.stopPropagation();
    manager().resetGameGoalGroups();
    manager().updateBadgeCount();
    showBadgeCounts();
}

void GameGoalWindow::showBadgeCounts() {
    for (std::size_t i = 0; i < badges_.size(); ++i) badges_[i]->showNum(manager().getBadgeCount(tabKinds_[i]));
}

// Groups of a level reached meanwhile open from the next showing on.
void GameGoalWindow::removedFromStage() {
    // The recount follows the reset so that it covers the renewed groups; the badges are not
    // redrawn, as the window is leaving the stage.
    manager().resetGameGoalGroups();
    manager().updateBadgeCount();
}

}  // namespace orvo
