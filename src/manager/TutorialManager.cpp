#include "manager/TutorialManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/meta/Level.h"
#include "data/tutorial/TFunc.h"
#include "log/Me.h"
#include "manager/UIManager.h"
#include "manager/WindowManager.h"
#include "platform/core/Log.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {
namespace {

std::unique_ptr<TutorialManager>& instance() {
    static auto* holder = new std::unique_ptr<TutorialManager>();
    return *holder;
}

// Every step derives from the base step; a row whose step is of another kind runs as a base step.
std::shared_ptr<TFunc> stepOf(Tutorial& tutorial) {
    if (auto step = std::dynamic_pointer_cast<TFunc>(tutorial.func())) return step;
    auto base = std::make_shared<TFunc>();
    tutorial.setFunc(base);
    return base;
}

}  // namespace

TutorialManager& TutorialManager::current() {
    if (!instance()) instance() = std::make_unique<TutorialManager>();
    return *instance();
}

void TutorialManager::resetForTests() { instance().reset(); }

TutorialManager::TutorialManager() {
    TutorialStepRegistry::setBaseStep([] { return std::make_shared<TFunc>(); });
}

void TutorialManager::reset() {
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
        byTriggerKey_[tutorial->triggerKey()] = tutorial;
    }
}

TutorialPtr TutorialManager::getTutorialByTriggerKey(const std::string& triggerKey) const {
    Me* me = SuperManager::me();
    if (me && me->completeTutorialTriggerLogger().hasLog(triggerKey)) return nullptr;
    const auto found = byTriggerKey_.find(triggerKey);
    return found == byTriggerKey_.end() ? nullptr : found->second;
}

TutorialPtr TutorialManager::getNextTutorial() const {
    return currentTutorial_ ? getTutorialByTriggerKey(currentTutorial_->key()) : nullptr;
}

void TutorialManager::start(const TutorialPtr& tutorial) {
    if (!tutorial || tutorial == currentTutorial_) return;
    GNBContainer* hud = SuperManager::gameManager().gnbContainer();
    if (hud) hud->setChildrenTouchable(false);
    currentTutorial_ = tutorial;
    platform::trace("[Tutorial]START : " + std::to_string(tutorial->id()));
    if (hud) hud->showBottomUI(false);
    const std::shared_ptr<TFunc> step = stepOf(*tutorial);
    step->beforeShowWords(lifetime_.guard([this, tutorial, step] { showWords(tutorial, step); }));
}

void TutorialManager::showWords(const TutorialPtr& tutorial, const TutorialStepPtr& step) {
    auto afterWords = lifetime_.guard([this, step] {
        SuperManager::gameFrame().juggler().delayCall(
            lifetime_.guard([step] { std::static_pointer_cast<TFunc>(step)->afterShowWords(); }), HAND_OVER_SECONDS);
    });
    if (tutorial->words().empty()) {
        afterWords();
        return;
    }
    const bool useBlack = std::static_pointer_cast<TFunc>(step)->openWordWindowWithBlack();
    SuperManager::windowManager().openWordWindow(tutorial, afterWords, useBlack);
}

void TutorialManager::complete() {
    if (currentTutorial_) recordCompletion(*currentTutorial_);
    removeTapTarget();
    SuperManager::gameFrame().juggler().delayCall(
        lifetime_.guard([] { SuperManager::gameManager().checkNextTutorial(); }), HAND_OVER_SECONDS);
}

// The tutorial runs with the journal off; a saving row writes the whole game once, as a checkpoint.
void TutorialManager::recordCompletion(Tutorial& tutorial) {
    GameManager& game = SuperManager::gameManager();
    Me& me = game.localPlayer();
    me.setTutorialKey(tutorial.key());
    me.completeTutorialTriggerLogger().add(tutorial.triggerKey());
    if (tutorial.isSaving()) {
        me.setSaveLocalStore(true);
        game.saveLocal();
        me.setSaveLocalStore(false);
    }
    tutorial.setFunc(nullptr);
}

void TutorialManager::checkLevelTrigger(const Level& level) {
    if (TutorialPtr tutorial = getTutorialByTriggerKey(level.key())) {
        SuperManager::gameManager().startTutorial(tutorial);
        return;
    }
    complete();
}

void TutorialManager::removeTapTarget() { SuperManager::uiManager().removeTapArrow(); }

}  // namespace orvo
