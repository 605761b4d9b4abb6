#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/tutorial/Tutorial.h"
#include "helper/LifetimeToken.h"
#include "platform/display/DisplayObject.h"

namespace orvo {

class Level;
class TFunc;

// The tutorial's runner: indexes the tutorial rows by id and by trigger key, answers which row a
// trigger starts, runs one row at a time (its step's staging, its dialogue, its task), records each
// finished trigger in the saved game and owns the tap target, the one object the player may touch.
// The game manager switches the game between tutorial and free play around it; the runner hands
// back to it 0.05 s after every completed row. It sends no events, joins no tick registry and keeps
// no timer: its hand-overs are delayed calls on the game's scheduler.
//
// Each start of a row gives its step a new generation. A step replaced by another row, or whose row
// has completed, is no longer live: its waiters are removed and whatever it still had scheduled is
// dropped, so it can never complete or redirect the row that runs then.
class TutorialManager {
public:
    static constexpr double HAND_OVER_SECONDS = 0.05;
    static constexpr const char* TRACE_PREFIX = "[Tutorial]";

    // The game's one runner; the service locator hands it out.
    static TutorialManager& current();
    // Only tests: the next current() makes a fresh runner.
    static void resetForTests();

    // Installs the step table as the rows' step factory. Verbose widens the trace to release runs.
    explicit TutorialManager(bool verbose = false);
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // Sorts the registry's tutorial rows on seq as text, in place ("10703" after "107011", "9" after
    // "10"), and enters the available ones (ava not 0) by id and by trigger key; of two rows with one
    // trigger key the later one is kept. The indices are not emptied first.
    void reset();
    // None when the player has completed the trigger already; otherwise the row it starts, or none.
    TutorialPtr getTutorialByTriggerKey(const std::string& triggerKey) const;
    // The available row with that id, completed or not.
    TutorialPtr getTutorial(const std::string& tutorialID) const;
    // The row started by completing the current one; none before the first start.
    TutorialPtr getNextTutorial() const;
    // Runs the row (the game manager's startTutorial only): the HUD locked and its bottom buttons
    // hidden, the step's staging, the row's dialogue when it has lines, then the step's task 0.05 s
    // after the dialogue has closed. Nothing when the row is the current one. The row it replaces
    // is left unfinished; its step ends (see the class comment).
    void start(const TutorialPtr& tutorial);
    // Ends the current row: its key becomes the player's tutorial key, its trigger is recorded, a
    // saving row writes the whole game to the local store (the journal switch put back as it was),
    // the step object is dropped; then the pointer goes and 0.05 s later the game manager goes on
    // with the next row or free play. Without a current row only the last two happen.
    void complete();
    // Abandons the current step without completing it (it keeps its object and flags) and starts the
    // row with that id, completed trigger or not. An unknown id only removes the pointer.
    void goTo(const std::string& tutorialID);
    // After the level-up window: the row of the new level starts, else the current row completes
    // (again, when it had completed already), which hands back to the game manager.
    void checkLevelTrigger(const Level& level);

    // The target becomes the tap target: at every level from it up to the stage, the other children
    // become untouchable and the one on the way to it touchable; the target shows fully opaque, with
    // the tap arrow and the circle spotlight on it. Nothing is made touchable again when it goes. A
    // target on the map that lies off the screen is centred by the camera first.
    void addTapTarget(const std::shared_ptr<platform::DisplayObject>& target);
    void removeTapTarget();
    // Arrow and spotlight on the target, touches left as they are.
    void showTarget(const std::shared_ptr<platform::DisplayObject>& target);
    // The spotlight alone around the target, beneath the window layer.
    void addGuideArrow(const std::shared_ptr<platform::DisplayObject>& target);
    // Free play: every object a tap target's path made untouchable takes touches again.
    void releaseTouchLocks();

    const TutorialPtr& currentTutorial() const { return currentTutorial_; }
    // The step of the current row while it runs; none once the row has completed.
    const std::shared_ptr<TFunc>& currentStep() const { return currentStep_; }
    std::shared_ptr<platform::DisplayObject> tapTarget() const { return tapTarget_.lock(); }
    // Counts the starts of this run; the current step's generation.
    std::uint64_t generation() const { return generation_; }
    bool verbose() const { return verbose_; }

private:
    void showWords(const TutorialPtr& tutorial, const std::shared_ptr<TFunc>& step);
    void recordCompletion(Tutorial& tutorial);
    void scheduleHandOver(std::shared_ptr<TFunc> finished);
    // The window layer takes touches again for the word window, whatever a tap target's path left.
    void openPathToWindows();
    void lockTouches(platform::DisplayObject& object);
    static void bringIntoView(const platform::DisplayObject& target);
    static std::shared_ptr<TFunc> stepOf(Tutorial& tutorial);

    std::map<std::string, TutorialPtr> byId_;
    std::map<std::string, TutorialPtr> byTriggerKey_;
    TutorialPtr currentTutorial_;
    std::shared_ptr<TFunc> currentStep_;
    // The step whose own goTo is starting another row.
    std::shared_ptr<TFunc> goingToFrom_;
    std::weak_ptr<platform::DisplayObject> tapTarget_;
    // Objects the tap targets' paths switched from touchable to untouchable, by address.
    std::map<const platform::DisplayObject*, std::weak_ptr<platform::DisplayObject>> touchLocks_;
    std::uint64_t generation_ = 0;
    bool verbose_;
    // The hand-overs run on the game's scheduler, which outlives a runner that tests replace.
    LifetimeToken lifetime_;
};

}  // namespace orvo
