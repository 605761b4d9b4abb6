#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/tutorial/Tutorial.h"
#include "helper/LifetimeToken.h"

namespace orvo {

class Level;

// The tutorial's runner: indexes the tutorial rows by id and by trigger key, answers which row a
// trigger starts, runs one row at a time (its step's staging, its dialogue, its task) and records
// each finished trigger in the saved game. The game manager switches the game between tutorial and
// free play around it; the runner hands back to it 0.05 s after every completed row.
class TutorialManager {
public:
    static constexpr double HAND_OVER_SECONDS = 0.05;

    // The game's one runner; the service locator hands it out.
    static TutorialManager& current();
    // Only tests: the next current() makes a fresh runner.
    static void resetForTests();

    // Rows without a script of their own run the base step.
    TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // Sorts the registry's tutorial rows on seq as text, in place, and indexes the available ones
    // by id and by trigger key; of two rows with one trigger key the later one is kept.
    void reset();
    // None when the player has completed the trigger already; otherwise the row it starts, or none.
    TutorialPtr getTutorialByTriggerKey(const std::string& triggerKey) const;
    // The row started by completing the current one; none before the first start.
    TutorialPtr getNextTutorial() const;
    // Runs the row: the HUD locked and its bottom buttons hidden, the step's staging, the row's
    // dialogue (when it has lines), then the step's task 0.05 s after the dialogue has closed.
    // Nothing when the row is the current one.
    void start(const TutorialPtr& tutorial);
    // Ends the current row: its key becomes the player's tutorial key, its trigger is recorded, a
    // saving row writes the whole game locally, and 0.05 s later the game manager goes on with the
    // next row or free play.
    void complete();
    // After the level-up window: the row bound to the new level starts, else the current row
    // completes (which hands back to the game manager).
    void checkLevelTrigger(const Level& level);
    void removeTapTarget();

    const TutorialPtr& currentTutorial() const { return currentTutorial_; }

private:
    void showWords(const TutorialPtr& tutorial, const TutorialStepPtr& step);
    void recordCompletion(Tutorial& tutorial);

    std::map<std::string, TutorialPtr> byId_;
    std::map<std::string, TutorialPtr> byTriggerKey_;
    TutorialPtr currentTutorial_;
    // The hand-overs run on the game's scheduler, which outlives a runner that tests replace.
    LifetimeToken lifetime_;
};

}  // namespace orvo
