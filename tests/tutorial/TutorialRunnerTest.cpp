#include "TutorialSession.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "data/meta/Quest.h"
#include "eventType/EventType.h"
#include "manager/UIManager.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/blockView/BlockView.h"
#include "map/manager/MapFinder.h"
#include "ui/blockSale/BlockSaleWindow.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/gnb/GNBContainer.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/tutorial/BlackCircleMask.h"
#include "ui/tutorial/TapArrow.h"

namespace orvo::test {
namespace {

// The fixture's first-start chain after row 10, which starts it: 1 (a checkpoint), 8 (no lines), 50,
// 72 (a checkpoint).
const std::vector<int> CHAIN_AFTER_FIRST_ROW{1, 8, 50, 72};

class TutorialRunnerTest : public TutorialTest {
protected:
    std::vector<int> playToFreePlay(GameSession& game) { return play(game, [&] { return game.inFreePlay(); }); }
    static void gainXp(int xp) { me().gainItems({std::make_shared<DataQty>(Param::XP_KEY, xp)}); }
};

// ---- Indexing ----

TEST_F(TutorialRunnerTest, TheLaterSeqAsTextWinsASharedTriggerAndARowThatIsOffIsInNoIndex) {
    startGame();
    struct Case {
        const char* trigger;
        int expected;
    };
    // "9" sorts after "10", "10703" after "107011"; row 904 is off.
    const Case cases[] = {{"76_1", 901}, {"76_2", 903}, {"76_3", 0}, {"21_3", 905}, {"74_10", 1}, {"76_99", 0}};
    auto expectIndex = [&] {
        for (const Case& c : cases) {
            const TutorialPtr row = runner().getTutorialByTriggerKey(c.trigger);
            EXPECT_EQ(row ? row->id() : 0, c.expected) << c.trigger;
        }
        EXPECT_EQ(runner().getTutorial("904"), nullptr) << "off";
        ASSERT_NE(runner().getTutorial("900"), nullptr) << "by id, though it lost its trigger";
    };
    expectIndex();

    // The table's own list is left sorted on seq as text.
    std::vector<std::string> seqs;
    for (const auto& row : DataManager::current().getAllDataAs<Tutorial>()) seqs.push_back(row->seq());
    EXPECT_TRUE(std::is_sorted(seqs.begin(), seqs.end())) << ::testing::PrintToString(seqs);

    // A second reset enters the same rows again.
    runner().reset();
    expectIndex();
}

TEST_F(TutorialRunnerTest, StartingTheCurrentRowAgainChangesNothingNotEvenTheHud) {
    GameSession& game = startGame();
    ASSERT_EQ(currentId(), 10);
    GNBContainer& hud = *game.game().gnbContainer();
    hud.showBottomUI(true);
    const std::uint64_t generation = runner().generation();
    const auto step = runner().currentStep();
    runner().start(runner().currentTutorial());
    EXPECT_TRUE(hud.buildBtn()->visible());
    EXPECT_EQ(runner().generation(), generation);
    EXPECT_EQ(runner().currentStep(), step);
    EXPECT_TRUE(step->isLive());
}

// ---- Completion, checkpoints, the next row and free play ----

TEST_F(TutorialRunnerTest, OnlyACheckpointRowWritesItsProgressToTheStore) {
    GameSession& game = startGame();
    struct Case {
        int row;
        int next;
        bool checkpoint;
        const char* trigger;
    };
    for (const Case c : {Case{10, 1, false, "21_1"}, Case{1, 8, true, "74_10"}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        ASSERT_EQ(currentId(), c.row);
        const nlohmann::json before = stored();
        playUntilRow(game, c.next);
        const std::string key = "74_" + std::to_string(c.row);
        EXPECT_EQ(me().tutorialKey(), key);
        EXPECT_TRUE(completed(c.trigger));
        EXPECT_FALSE(me().saveLocalStore()) << "the journal stays off in the tutorial";
        const nlohmann::json after = stored();
        if (c.checkpoint) {
            EXPECT_EQ(after["myInfo"]["tutorialKey"], key);
            EXPECT_EQ(after["completeTutorialLog"], (nlohmann::json{{"21_1", 1}, {"74_10", 1}}));
            EXPECT_EQ(after, me().toJSON()) << "the whole game";
        } else {
            EXPECT_EQ(after, before) << "nothing flushed";
        }
    }
}

TEST_F(TutorialRunnerTest, TheChainEndsInFreePlayAfterItsLastRow) {
    GameSession& game = startGame();
    ASSERT_EQ(currentId(), 10);
    EXPECT_EQ(playToFreePlay(game), CHAIN_AFTER_FIRST_ROW);
    GameManager& manager = game.game();
    EXPECT_TRUE(manager.useSave());
    EXPECT_TRUE(manager.useLevelUp());
    EXPECT_TRUE(me().saveLocalStore());
    EXPECT_TRUE(manager.gnbContainer()->buildBtn()->visible());
    EXPECT_EQ(runner().currentTutorial()->id(), 72) << "completing keeps the last row current";
    EXPECT_EQ(runner().currentStep(), nullptr);
    EXPECT_EQ(runner().getNextTutorial(), nullptr);
    EXPECT_EQ(stored()["myInfo"]["tutorialKey"], "74_72");
}

// ---- Retry loops ----

// Row 50 sends the player back to row 8 until its check passes, as a gathering step does while a
// chicken is left; the flags it set stay with it over the retry.
class RetryStep : public TFunc {
public:
    explicit RetryStep(std::vector<const TFunc*>& runs) : runs_(runs) {}
    void afterShowWords() override {
        runs_.push_back(this);
        setSkipGainCheck(true);
        setSkipCostCheck(true);
        if (runs_.size() < 2) {
            goTo("8");
        } else {
            complete();
        }
    }

private:
    std::vector<const TFunc*>& runs_;
};

TEST_F(TutorialRunnerTest, AStepThatGoesBackRunsTheEarlierRowAgainThenItselfKeepingItsObjectAndFlags) {
    std::vector<const TFunc*> runs;
    GameSession& game = startGame({{50, [&runs] { return std::make_shared<RetryStep>(runs); }}});
    playUntilRow(game, 50);
    const std::vector<int> retried = playUntilRow(game, 8);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(retried, std::vector<int>{8});
    EXPECT_TRUE(completed("74_1")) << "row 8 had completed";
    EXPECT_EQ(runner().getTutorialByTriggerKey("74_1"), nullptr) << "its trigger starts it no more; goTo did";
    EXPECT_FALSE(completed("74_8")) << "row 50 left unfinished";
    EXPECT_TRUE(me().skipGainCheck);
    EXPECT_TRUE(me().skipCostCheck) << "kept over the step's own retry";

    EXPECT_EQ(playToFreePlay(game), (std::vector<int>{50, 72}));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], runs[1]) << "the same step object ran twice";
    EXPECT_TRUE(completed("74_8"));
    EXPECT_FALSE(me().skipCostCheck) << "back on once the step completed";
    EXPECT_FALSE(me().skipGainCheck) << "back on with free play";
}

// A step that waits for the test to name its next move.
class HeldStep : public TFunc {
public:
    void afterShowWords() override {}
    using TFunc::addTarget;
    using TFunc::complete;
    using TFunc::goTo;
};

TEST_F(TutorialRunnerTest, GoingToAnUnknownRowOnlyTakesThePointerAway) {
    GameSession& game = startGame({{8, [] { return std::make_shared<HeldStep>(); }}});
    playUntilRow(game, 8);
    game.runFor(0.1);
    auto* held = currentStepAs<HeldStep>();
    ASSERT_NE(held, nullptr);
    held->addTarget(game.game().gnbContainer()->buildBtn());
    ASSERT_NE(runner().tapTarget(), nullptr);
    const std::uint64_t generation = runner().generation();
    held->goTo("4242");
    EXPECT_EQ(runner().tapTarget(), nullptr);
    EXPECT_EQ(SuperManager::uiManager().tapArrow(), nullptr);
    EXPECT_EQ(currentId(), 8);
    EXPECT_EQ(runner().generation(), generation);
    EXPECT_TRUE(held->isLive());
}

// ---- Level trigger ----

// Row 8's step hands over to a level-up, as the level-up steps do; the level it reaches has no row.
class LevelUpStep : public TFunc {
public:
    void afterShowWords() override {
        gameManager().setUseLevelUp(true);
        me().gainItems({std::make_shared<DataQty>(Param::XP_KEY, 15)});
    }
};

TEST_F(TutorialRunnerTest, ALevelUpWithoutALevelRowCompletesTheStepThatBroughtItAbout) {
    GameSession& game = startGame({{8, [] { return std::make_shared<LevelUpStep>(); }}});
    playUntilRow(game, 8);
    closeLevelUpWindow(game);
    EXPECT_EQ(me().lv(), 2);
    EXPECT_TRUE(completed("74_1")) << "row 8's trigger";
    EXPECT_EQ(me().tutorialKey(), "74_8");
    EXPECT_EQ(playToFreePlay(game), (std::vector<int>{50, 72})) << "the chain goes on after the step";
}

TEST_F(TutorialRunnerTest, AFreePlayLevelUpStartsItsLevelRowOrCompletesTheLastRowAgain) {
    GameSession& game = startGame();
    playToFreePlay(game);
    struct Case {
        int level;
        int rowAfter;
    };
    // Level 2 has no row: the last row of the run, 72, completes again. Level 3 starts row 905.
    for (const Case c : {Case{2, 72}, Case{3, 905}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        gainXp(int(DataManager::current().getLevel(int(me().lv()))->xpGap()) - int(me().xp()));
        closeLevelUpWindow(game);
        EXPECT_EQ(me().lv(), c.level);
        EXPECT_EQ(currentId(), c.rowAfter);
        if (c.rowAfter == 72) {
            EXPECT_EQ(me().tutorialKey(), "74_72") << "the level's key gave way to the row's";
            EXPECT_EQ(stored()["myInfo"]["tutorialKey"], "74_72");
            game.runFor(0.1);
            EXPECT_TRUE(game.inFreePlay());
        } else {
            EXPECT_FALSE(game.inFreePlay());
            EXPECT_EQ(playToFreePlay(game), std::vector<int>{});
            EXPECT_TRUE(completed("21_3"));
        }
    }
}

// The last row is a checkpoint: completing it again in free play writes the game and leaves the
// journal as it was, on.
TEST_F(TutorialRunnerTest, ACheckpointCompletedAgainInFreePlayLeavesTheJournalOn) {
    GameSession& game = startGame();
    playToFreePlay(game);
    ASSERT_TRUE(me().saveLocalStore());
    me().setTutorialKey("21_2");
    runner().checkLevelTrigger(*DataManager::current().getLevel(2));
    EXPECT_TRUE(me().saveLocalStore());
    EXPECT_EQ(stored()["myInfo"]["tutorialKey"], "74_72");
    // The journal keeps writing: a record added now is in the store's image at once.
    me().completeTutorialTriggerLogger().add("76_99");
    SuperManager::localStoreManager().save();
    EXPECT_EQ(stored()["completeTutorialLog"]["76_99"], 1);
    game.runFor(0.1);
    EXPECT_TRUE(game.inFreePlay());
}

// ---- Tap target ----

// Row 8 points at what the test names, as a step does after its words.
class PointingStep : public TFunc {
public:
    using Target = std::function<std::shared_ptr<platform::DisplayObject>()>;
    explicit PointingStep(Target target) : target_(std::move(target)) {}
    void afterShowWords() override {
        if (GNBContainer* hud = gnbContainer()) hud->showBottomUI(true);
        addTarget(target_());
    }
    using TFunc::complete;

private:
    Target target_;
};

// Every display object from the root down that takes touches now.
std::vector<std::weak_ptr<platform::DisplayObject>> touchableUnder(platform::DisplayObjectContainer& root) {
    std::vector<std::weak_ptr<platform::DisplayObject>> found;
    std::function<void(platform::DisplayObjectContainer&)> visit = [&](platform::DisplayObjectContainer& container) {
        for (const auto& child : container.children()) {
            if (child->touchable()) found.push_back(child);
            if (auto* inner = dynamic_cast<platform::DisplayObjectContainer*>(child.get())) visit(*inner);
        }
    };
    visit(root);
    return found;
}

TEST_F(TutorialRunnerTest, OnlyThePathFromTheRootToTheTapTargetTakesTouchesUntilFreePlay) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<platform::DisplayObject>(GameManager&)> target;
        std::function<bool(GameSession&)> opened;
    };
    auto chicken = [](GameManager& game) -> std::shared_ptr<platform::DisplayObject> {
        return game.mapView()->finder().getChildByHasBlockKey("m_6");
    };
    auto buildButton = [](GameManager& game) -> std::shared_ptr<platform::DisplayObject> {
        return game.gnbContainer()->buildBtn();
    };
    auto gatherPanelOpened = [](GameSession& game) {
        for (const auto& child : game.game().mapView()->panelContainer().children())
            if (std::dynamic_pointer_cast<AnimalGatherPanel>(child)) return true;
        return false;
    };
    auto buildShopOpened = [](GameSession& game) { return game.top<BlockSaleWindow>() != nullptr; };
    const Case cases[] = {{"a chicken on the map", chicken, gatherPanelOpened},
                          {"the build button of the HUD", buildButton, buildShopOpened}};
    for (std::size_t k = 0; k < 2; ++k) {
        const Case& target = cases[k];
        const Case& other = cases[1 - k];
        SCOPED_TRACE(target.name);
        std::filesystem::remove_all(dataDir);
        GameManager* manager = nullptr;
        GameSession& game = startGame({{8, [&] {
                                            return std::make_shared<PointingStep>([&] { return target.target(*manager); });
                                        }}});
        manager = &game.game();
        // The chicken is brought on screen first, as a step's camera would.
        const auto hen = chicken(*manager);
        manager->mapViewContainer()->zoomInTo(hen->x(), hen->y(), 0.5, 0.5, 1.25, 0.5);
        playUntilRow(game, 8);
        game.runFor(1);
        const auto before = touchableUnder(manager->main());
        const auto pointed = target.target(*manager);
        ASSERT_EQ(runner().tapTarget(), pointed);

        // The arrow and the spotlight mark it.
        const auto& arrow = SuperManager::uiManager().tapArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->target(), pointed);
        const auto& spotlight = SuperManager::uiManager().blackCircleMask();
        ASSERT_NE(spotlight, nullptr);
        EXPECT_EQ(spotlight->px(), int(arrow->x()));
        EXPECT_EQ(spotlight->py(), int(arrow->y()));

        // At every level up to the root, only the container on the way to the target takes touches.
        for (platform::DisplayObject* onTheWay = pointed.get(); onTheWay != &manager->main();
             onTheWay = onTheWay->parent()) {
            EXPECT_TRUE(onTheWay->touchable());
            for (const auto& sibling : onTheWay->parent()->children())
                if (sibling.get() != onTheWay) {
                    EXPECT_FALSE(sibling->touchable());
                }
        }

        // A tap elsewhere does nothing; a tap on the target does what it always does.
        const auto elsewhere = other.target(*manager);
        tapBody(game, *elsewhere);
        game.runFor(0.5);
        EXPECT_FALSE(other.opened(game)) << other.name << " took a tap";
        tapBody(game, *pointed);
        EXPECT_TRUE(game.runUntil([&] { return target.opened(game); }, 2)) << "the target took no tap";

        // Free play gives back every touch that the path took away.
        SuperManager::windowManager().removeAllWindows();
        manager->mapView()->hidePanels();
        currentStepAs<PointingStep>()->complete();
        playToFreePlay(game);
        for (const auto& weak : before) {
            if (auto object = weak.lock()) {
                const platform::DisplayObject& left = *object;
                EXPECT_TRUE(left.touchable()) << typeid(left).name();
            }
        }
        session.reset();
    }
}

// ---- Stale waiters ----

// Row 8 points at the build button and waits for an alert to close, with cost checks off, and means
// to go on to row 50 a second later: a step whose task is under way.
class WaitingStep : public TFunc {
public:
    void afterShowWords() override {
        addTarget(SuperManager::gameManager().gnbContainer()->buildBtn());
        setSkipCostCheck(true);
        addEventOnWindowClosed<AlertWindow>([this] { complete(); });
        delayCall(1, [this] { goTo("50"); });
    }
};

TEST_F(TutorialRunnerTest, ARowThatReplacesAWaitingStepIsNeverCompletedByItsWaitersAndCostChecksComeBack) {
    GameSession& game = startGame({{8, [] { return std::make_shared<WaitingStep>(); }}});
    playUntilRow(game, 8);
    game.runFor(0.1);
    const std::shared_ptr<TFunc> waiting = runner().currentStep();
    ASSERT_TRUE(me().skipCostCheck);
    ASSERT_EQ(waiting->waitingCount(), 1u);
    ASSERT_TRUE(runner().tapTarget());

    // A quest completed meanwhile starts its own row in place of row 8.
    const auto quest = DataManager::current().getDataByKeyAs<Quest>("76_1");
    ASSERT_TRUE(quest);
    game.game().main().dispatchEventWith(EventType::QUEST_COMPLETE, false, quest);
    ASSERT_EQ(currentId(), 901);
    EXPECT_GT(runner().generation(), waiting->generation());
    EXPECT_FALSE(waiting->isLive());
    EXPECT_EQ(waiting->waitingCount(), 0u) << "its waiter was removed";
    EXPECT_FALSE(me().skipCostCheck) << "cost checks are on again";
    EXPECT_EQ(runner().tapTarget(), nullptr) << "row 8's pointer went with it";
    EXPECT_EQ(SuperManager::uiManager().tapArrow(), nullptr) << "no arrow over row 901's words";

    // The alert that row 8 waited for closes, and its second passes: row 901 goes on undisturbed.
    SuperManager::windowManager().openAlert("보상을 받았어요");
    ASSERT_TRUE(game.runUntil([&] { return game.isStarted<AlertWindow>(); }, 2));
    game.tap(*game.top<AlertWindow>());
    ASSERT_TRUE(game.runUntil([&] { return !game.top<AlertWindow>(); }, 2));
    game.runFor(1.5);
    EXPECT_EQ(currentId(), 901);
    EXPECT_FALSE(completed("76_1"));
    EXPECT_FALSE(completed("74_1")) << "row 8 was left, not completed";
    EXPECT_EQ(me().tutorialKey(), "76_1");
    EXPECT_TRUE(game.isStarted<WordWindow>()) << "row 901's words still wait for the player";
}

}  // namespace
}  // namespace orvo::test
