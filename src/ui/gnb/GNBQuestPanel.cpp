/*
 * Fills a one-column scroller with quest cells and carries a tap on a cell through to the quest
 * manager and the window manager. The scroller reports the touched object, which is traced up to
 * its cell; the quest is then opened, booked if its goals are met, and shown in a window. When
 * that window closes, the quest manager answers whether the column has to change, and if so the
 * tapped cell shrinks and the whole column is built anew. The selected cell is the state that
 * links the tap to the closing of the window.
 */
#include "ui/gnb/GNBQuestPanel.h"

#include "app/SuperManager.h"
#include "data/meta/Quest.h"
#include "eventType/TouchEventType.h"
#include "eventType/TransitionType.h"
#include "manager/AssetHelperManager.h"
#include "manager/QuestManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Transitions.h"
#include "platform/display/Rectangle.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/EasedTween.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "toolkit/ui/ScrollDirection.h"
#include "ui/gnb/QuestLogSymbol.h"
#include "ui/quest/QuestWindow.h"

namespace orvo {

namespace {

platform::Scheduler& juggler() { return SuperManager::gameFrame().juggler(); }

}  // namespace

// For a 120 by 480 column the scroller's view starts at (-20, -20) and is 160 wide and 520 high:
// the margin lies on both sides, so it counts twice in the size.
GNBQuestPanel::GNBQuestPanel(std::int32_t pw, std::int32_t ph)
    : pw_(pw),
      ph_(ph),
      scroller_(std::make_shared<GridScroller>(
          juggler(), pw, ph, ScrollDirection::VERTICAL,
          platform::Rectangle(-VIEW_MARGIN, -VIEW_MARGIN, pw + 2 * VIEW_MARGIN, ph + 2 * VIEW_MARGIN), SCROLL_STEP)),
      grid_(std::make_shared<GridContainer>(SYMBOL_SIZE, SYMBOL_SIZE, 1, 1, 0, ROW_GAP)) {
    scroller_->add(grid_);
    addChild(scroller_);
    // The HUD may hold the scroller (it switches its touchability) beyond the column's life.
    scroller_->addEventListener(TouchEventType::TAP, lifetime_.guard([this](platform::Event& event) { onTap(event); }));
}

GNBQuestPanel::~GNBQuestPanel() = default;

// Works only once a shared_ptr owns the column, so the constructor cannot call it.
std::weak_ptr<GNBQuestPanel> GNBQuestPanel::weakSelf() {
    return std::static_pointer_cast<GNBQuestPanel>(shared_from_this());
}

void GNBQuestPanel::showQuestSymbols() {
    QuestManager& quests = SuperManager::questManager();
    quests.setQuestColumn(weakSelf());
    scroller_->clear();
    // Something else may still hold the old cell, so the weak pointer is cleared by hand rather
    // than left to expire.
    selected_.reset();
    // The quest icons of the cells just gone are drawn into the HUD atlas again by the new ones.
    InstantTextureAtlas& atlas = AssetHelperManager::current().gnbTA();
    atlas.clearNotPersistentsAndPacker();
    const auto questLogs = quests.findQuestLogsInColumnOrder();
    for (std::size_t i = 0; i < questLogs.size(); ++i) {
        auto cell = QuestLogSymbol::make(SYMBOL_SIZE, SYMBOL_SIZE, atlas, questLogs[i]);
        grid_->add(cell);
        const auto& holder = cell->iconHolder();
        // Set ahead of the tween because a delayed cell has to wait at this size: the fourth cell
        // (i = 3) starts to grow at 0.3 s and is full at 0.5 s.
        holder->setScale(POP_FROM_SCALE);
        juggler().tween(holder, POP_SECONDS, {{"scale", 1.0}},
                        eased(platform::Transitions::EASE_OUT_BACK, POP_STAGGER_SECONDS * static_cast<double>(i)));
    }
    scroller_->updateContentBounds();
}

void GNBQuestPanel::showEnoughQuestTips() {
    for (const auto& cell : grid_->symbols()) {
        if (auto* questCell = dynamic_cast<QuestLogSymbol*>(cell.get())) questCell->showEnoughQuestTip();
    }
}

void GNBQuestPanel::onTap(platform::Event& event) {
    const auto* touched = event.dataAs<std::shared_ptr<platform::DisplayObject>>();
    if (auto* cell = touched ? cellOf(touched->get()) : nullptr) tapCell(*cell);
}

// Climbs from the touched object through its parents to the first cell. Reaching the column itself
// or the top of the tree means that the tap hit no cell, and the result is null.
QuestLogSymbol* GNBQuestPanel::cellOf(platform::DisplayObject* touched) const {
    for (platform::DisplayObject* node = touched; node && node != this; node = node->parent())
        if (auto* cell = dynamic_cast<QuestLogSymbol*>(node)) return cell;
    return nullptr;
}

void GNBQuestPanel::tapCell(QuestLogSymbol& cell) {
    const QuestLogPtr questLog = cell.questLog();
    // A booked quest's cell shrinks away until the column is rebuilt and takes no tap meanwhile, so
    // the game hears of the completion once.
    if (!questLog || questLog->isComplete()) return;
    selected_ = std::static_pointer_cast<QuestLogSymbol>(cell.shared_from_this());
    QuestManager& quests = SuperManager::questManager();
    auto window = std::make_shared<QuestWindow>(QuestWindow::CONTENT_WIDTH, QuestWindow::CONTENT_HEIGHT, questLog);
    if (quests.openQuestLog(questLog)) {
        cell.hideNewQuestImg();
        // Comes before openQuestWindow(), so that the listeners are in place when the window
        // starts.
        playWordsOverQuestWindow(window);
    }
    quests.completeQuestLogIfEnough(questLog);
    openQuestWindow(window, questLog);
}

// The villager's lines play over the quest window once it has zoomed in. A window taken away before
// that (a close-all) takes its lines with it: they never play over another window.
void GNBQuestPanel::playWordsOverQuestWindow(const std::shared_ptr<QuestWindow>& window) {
    const auto quest = window->quest();
    if (!quest || quest->words().empty()) return;
    struct Waits {
        platform::ListenerId started = 0;
        platform::ListenerId removed = 0;
    };
    // The ids exist only after both listeners are registered, yet the listeners need them to take
    // themselves off, so the lambdas share this block and read it when they run.
    auto waits = std::make_shared<Waits>();
    const auto stopWaiting = [waits] {
        WindowManager& windows = SuperManager::windowManager();
        windows.removeEventListener(WindowStack::WINDOW_START, waits->started);
        windows.removeEventListener(WindowStack::WINDOW_REMOVED, waits->removed);
    };
    const std::weak_ptr<Window> ours = window;
    const auto isOurs = [ours](platform::Event& event) {
        const auto* shown = event.dataAs<WindowStack::WindowPtr>();
        return shown && *shown && *shown == ours.lock();
    };
    const auto onStart = [ours, isOurs, stopWaiting, quest](platform::Event& event) {
        // Removed all at once, the window told no one it went.
        const auto waiting = ours.lock();
        // The start of any window leads here, so a window that went without an event is noticed at
        // the next start, and both listeners come off then.
        if (!waiting || waiting->phase() == Window::Phase::Removed) {
            stopWaiting();
            return;
        }
        if (!isOurs(event)) return;
        stopWaiting();
        SuperManager::windowManager().openWordWindow(quest);
    };
    const auto onRemoved = [isOurs, stopWaiting](platform::Event& event) {
        if (isOurs(event)) stopWaiting();
    };
    WindowManager& windows = SuperManager::windowManager();
    waits->started = windows.addEventListener(WindowStack::WINDOW_START, onStart);
    waits->removed = windows.addEventListener(WindowStack::WINDOW_REMOVED, onRemoved);
}

void GNBQuestPanel::openQuestWindow(const std::shared_ptr<QuestWindow>& window, const QuestLogPtr& questLog) {
    SuperManager::windowManager().openWindow(window, true, "", std::nullopt, TransitionType::ZOOM,
                                             [self = weakSelf(), questLog] {
                                                 if (auto column = self.lock()) column->afterQuestWindow(questLog);
                                             });
}

// On a yes from the quest manager the tapped cell shrinks to 0.01 of its size in 0.2 s and the
// rebuild follows from the tween's end. With no cell left to shrink, the rebuild comes at once.
void GNBQuestPanel::afterQuestWindow(const QuestLogPtr& questLog) {
    if (!SuperManager::questManager().afterQuestWindowClose(questLog)) return;
    const auto cell = selected_.lock();
    if (!cell) return showQuestSymbols();
    cell->setTouchable(false);
    juggler().tween(cell->iconHolder(), POP_SECONDS, {{"scale", POP_FROM_SCALE}},
                    eased(platform::Transitions::EASE_IN_BACK, [self = weakSelf()] {
                        if (auto column = self.lock()) column->showQuestSymbols();
                    }));
}

}  // namespace orvo
