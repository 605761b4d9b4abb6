#include "manager/TutorialManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/meta/Level.h"
#include "log/Me.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "tutorial/StepRegistry.h"
#include "tutorial/TFunc.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {
namespace {

// The holder is allocated once and not freed, so no destructor runs at program exit; resetForTests
// empties it and the next current() builds a fresh manager.
std::unique_ptr<TutorialManager>& instance() {
    static auto* holder = new std::unique_ptr<TutorialManager>();
    return *holder;
}

}  // namespace

TutorialManager& TutorialManager::current() {
    if (!instance()) instance() = std::make_unique<TutorialManager>();
    return *instance();
}

void TutorialManager::resetForTests() { instance().reset(); }

TutorialManager::TutorialManager(bool verbose) : verbose_(verbose) {
    Tutorial::installStepFactory(&StepRegistry::make);
}

// ---- Indexing and look-ups ----

void TutorialManager::reset() {
    // This is a reference to the data manager's own list, so the sort reorders it for other
    // readers too.
    DataList& rows = DataManager::current().getAllData<Tutorial>();
    std::stable_sort(rows.begin(), rows.end(), [](const DataPtr& a, const DataPtr& b) {
        auto* first = dynamic_cast<const Tutorial*>(a.get());
        auto* second = dynamic_cast<const Tutorial*>(b.get());
        return first && second && first->seq() < second->seq();
    });
    for (const DataPtr& row : rows) {
        auto tutorial = std::dynamic_pointer_cast<Tutorial>(row);
        if (!tutorial || tutorial->ava() == 0) continue;
        byId_[std::to_string(tutorial->id())] = tutorial;
        // A later row overwrites an earlier one with the same trigger key: of two available rows
        // with seq 3 and 7, the one with 7 is found.
        byTriggerKey_[tutorial->triggerKey()] = tutorial;
    }
}

// A trigger already in the player's log yields null, which keeps a finished row from being
// triggered again; without a player nothing is filtered.
TutorialPtr TutorialManager::getTutorialByTriggerKey(const std::string& triggerKey) const {
    Me* me = SuperManager::me();
    if (me && me->completeTutorialTriggerLogger().hasLog(triggerKey)) return nullptr;
    const auto found = byTriggerKey_.find(triggerKey);
    return found == byTriggerKey_.end() ? nullptr : found->second;
}

// Looks up by id alone and ignores the completion log, so goTo can return to a finished row.
TutorialPtr TutorialManager::getTutorial(const std::string& tutorialID) const {
    const auto found = byId_.find(tutorialID);
    return found == byId_.end() ? nullptr : found->second;
}

// Rows are chained by keys: a row with key "a" is followed by the row whose trigger key is "a".
// This works after complete() as well, because that leaves currentTutorial_ set.
TutorialPtr TutorialManager::getNextTutorial() const {
    return currentTutorial_ ? getTutorialByTriggerKey(currentTutorial_->key()) : nullptr;
}

// ---- Running a row ----

// Every step derives from the step base; a row whose factory made something else runs the base.
std::shared_ptr<TFunc> TutorialManager::stepOf(Tutorial& tutorial) {
    if (auto step = std::dynamic_pointer_cast<TFunc>(tutorial.func())) return step;
    platform::logWarning("tutorial " + std::to_string(tutorial.id()) + " has no step of its own; it runs the base step");
    auto base = std::make_shared<TFunc>();
    // Stored on the row so that the row and the manager share one step object.
    tutorial.setFunc(base);
    return base;
}

void TutorialManager::start(const TutorialPtr& tutorial) {
    if (!tutorial || tutorial == currentTutorial_) return;
    GNBContainer* hud = SuperManager::gameManager().gnbContainer();
    if (hud) hud->setChildrenTouchable(false);
    const std::shared_ptr<TFunc> replaced = currentStep_;
    const bool byOwnGoTo = replaced && replaced == goingToFrom_;
    currentTutorial_ = tutorial;
    currentStep_ = stepOf(*tutorial);
    if (replaced && replaced != currentStep_) replaced->end(byOwnGoTo);
    // A row that takes another's place mid-task (a repair or a quest starting its own row) leaves
    // nothing of the other's pointer over its words.
    if (replaced && !byOwnGoTo) removeTapTarget();
    currentStep_->begin(++generation_);
    const std::string line = std::string(TRACE_PREFIX) + "START : " + std::to_string(tutorial->id());
    verbose_ ? platform::logInfo(line) : platform::trace(line);
    if (hud) hud->showBottomUI(false);
    const std::shared_ptr<TFunc> step = currentStep_;
    step->beforeShowWords(step->handOn(lifetime_.guard([this, tutorial, step] { showWords(tutorial, step); })));
}

void TutorialManager::showWords(const TutorialPtr& tutorial, const std::shared_ptr<TFunc>& step) {
    TFunc* running = step.get();
    // The raw pointer keeps this callback from owning the step. Both paths below use it, so a row
    // without words also waits HAND_OVER_SECONDS before afterShowWords.
    auto afterWords = step->guarded([running] {
        running->delayCall(HAND_OVER_SECONDS, [running] { running->afterShowWords(); });
    });
    if (tutorial->words().empty()) {
        afterWords();
        return;
    }
    openPathToWindows();
    SuperManager::windowManager().openWordWindow(tutorial, afterWords, step->openWordWindowWithBlack());
}

void TutorialManager::openPathToWindows() {
    if (SuperManager::hasGameFrame()) SuperManager::gameFrame().windowContainer().setTouchable(true);
}

// ---- Ending a row ----

void TutorialManager::complete() {
    std::shared_ptr<TFunc> finished;
    if (currentTutorial_) {
        // Emptied before end() runs, so a call back into the manager from there finds no running
        // step.
        finished = std::exchange(currentStep_, nullptr);
        if (finished) finished->end(false);
        recordCompletion(*currentTutorial_);
    }
    removeTapTarget();
    scheduleHandOver(std::move(finished));
}

// The tutorial runs with the journal off; a saving row writes the whole game once, as a checkpoint.
// The journal switch goes back to what it was: in free play (a level-up completing the last row
// again) it stays on.
void TutorialManager::recordCompletion(Tutorial& tutorial) {
    GameManager& game = SuperManager::gameManager();
    Me& me = game.localPlayer();
    // The key and the log entry are set before the save below, so that the checkpoint contains
    // this completion.
    me.setTutorialKey(tutorial.key());
    me.completeTutorialTriggerLogger().add(tutorial.triggerKey());
    if (tutorial.isSaving()) {
        const bool journalling = me.saveLocalStore();
        me.setSaveLocalStore(true);
        game.saveLocal();
        me.setSaveLocalStore(journalling);
    }
    tutorial.setFunc(nullptr);
}

// The finished step lives until the hand-over: it may still be on the call stack that completed
// it. A row started before the hand-over runs (a trigger in those 0.05 s) makes it void.
void TutorialManager::scheduleHandOver(std::shared_ptr<TFunc> finished) {
    // Taken by value now: if it is 7 here and another row starts, generation_ becomes 8 and the
    // callback does nothing.
    const std::uint64_t generation = generation_;
    SuperManager::gameFrame().juggler().delayCall(
        lifetime_.guard([this, generation, finished = std::move(finished)] {
            if (generation == generation_) SuperManager::gameManager().checkNextTutorial();
        }),
        HAND_OVER_SECONDS);
}

// An unknown id still removes the tap arrow, but leaves the current row running.
void TutorialManager::goTo(const std::string& tutorialID) {
    removeTapTarget();
    TutorialPtr tutorial = getTutorial(tutorialID);
    if (!tutorial) return;
    goingToFrom_ = currentStep_;
    SuperManager::gameManager().startTutorial(tutorial);
    goingToFrom_.reset();
}

// A level with an unfinished row of its own starts that row; any other level-up completes the
// current row.
void TutorialManager::checkLevelTrigger(const Level& level) {
    if (TutorialPtr tutorial = getTutorialByTriggerKey(level.key())) {
        SuperManager::gameManager().startTutorial(tutorial);
        return;
    }
    complete();
}

// ---- Tap target ----

void TutorialManager::addTapTarget(const std::shared_ptr<platform::DisplayObject>& target) {
    if (!target) return;
    bringIntoView(*target);
    tapTarget_ = target;
    target->setAlpha(1);
    platform::DisplayObject* onTheWay = target.get();
    // Climbs from the target to just below the stage. For stage > root > panel > button, it locks
    // the button's siblings, then the panel's siblings, and leaves root as it is.
    for (platform::DisplayObjectContainer* parent = onTheWay->parent();
         parent && !dynamic_cast<platform::Stage*>(parent); onTheWay = parent, parent = parent->parent()) {
        for (const auto& child : parent->children()) {
            if (child.get() != onTheWay) lockTouches(*child);
        }
        onTheWay->setTouchable(true);
    }
    SuperManager::uiManager().addTapArrow(target);
}

// Everything but the target's path is locked, so a target on the map that lies off the screen (a
// panel over a tall building, say) could never be tapped: the camera centres it at once, before
// the arrow is placed on it.
void TutorialManager::bringIntoView(const platform::DisplayObject& target) {
    GameManager& game = SuperManager::gameManager();
    MapView* map = game.mapView();
    MapViewContainer* camera = game.mapViewContainer();
    const platform::Stage* stage = target.stage();
    if (!map || !camera || !stage || !map->contains(&target)) return;
    const platform::Rectangle box = target.getBounds(nullptr);
    const platform::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    // Only the centre counts: on a stage 1000 wide, a box at x = 960 with width 60 has its centre
    // at 990 and causes no move, though its edge is cut off.
    if (platform::Rectangle(0, 0, stage->stageWidth(), stage->stageHeight()).contains(centre)) return;
    const platform::Point onMap = map->globalToLocal(centre);
    camera->moveToCenter(onMap.x, onMap.y);
}

void TutorialManager::lockTouches(platform::DisplayObject& object) {
    // Objects that were already untouchable are not recorded, so releasing the locks does not
    // switch them on.
    if (!object.touchable()) return;
    object.setTouchable(false);
    touchLocks_[&object] = std::static_pointer_cast<platform::DisplayObject>(object.shared_from_this());
}

void TutorialManager::releaseTouchLocks() {
    for (auto& [address, locked] : touchLocks_) {
        // The records do not own their objects; one destroyed in the meantime is skipped.
        if (auto object = locked.lock()) object->setTouchable(true);
    }
    touchLocks_.clear();
}

// Takes away the arrow and forgets the target; the touch locks stay until releaseTouchLocks.
void TutorialManager::removeTapTarget() {
    SuperManager::uiManager().removeTapArrow();
    tapTarget_.reset();
}

// Places the same arrow as addTapTarget, but locks no touches, moves no camera and leaves
// tapTarget_ unchanged.
void TutorialManager::showTarget(const std::shared_ptr<platform::DisplayObject>& target) {
    SuperManager::uiManager().addTapArrow(target);
}

void TutorialManager::addGuideArrow(const std::shared_ptr<platform::DisplayObject>& target) {
    SuperManager::uiManager().addGuideArrow(target);
}

}  // namespace orvo
