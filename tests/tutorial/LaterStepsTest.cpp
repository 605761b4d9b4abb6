/*
 * Plays single tutorial steps in a running game and checks what each does to the player's record,
 * the farm and the windows. A test hands startGame a table from row id to step factory, plays up
 * to the row, supplies the tap or text the step waits for, and takes the start of the following
 * row as the sign that the step completed. The static helpers reach the game through SuperManager,
 * so a game must be started before they are called. Tests that loop over cases empty the store
 * folder before each start and reset the session after it, so that no case sees the progress of
 * another.
 */
#include "TutorialSession.h"

#include "data/DataQty.h"
#include "data/block/Chest.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"
#include "log/object/AnimalLog.h"
#include "log/object/NpcLog.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/blockView/AnimalView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "map/blockView/NpcView.h"
#include "map/manager/MapFinder.h"
#include "platform/display/Stage.h"
#include "toolkit/display/NativeInputText.h"
#include "tutorial/steps/TF_100705.h"
#include "tutorial/steps/TF_1040.h"
#include "tutorial/steps/TF_1010.h"
#include "tutorial/steps/TF_1012.h"
#include "tutorial/steps/TF_10206171.h"
#include "tutorial/steps/TF_15000.h"
#include "tutorial/steps/TF_16000.h"
#include "tutorial/steps/TF_248.h"
#include "tutorial/steps/TF_253.h"
#include "tutorial/steps/TF_251.h"
#include "tutorial/steps/TF_254.h"
#include "tutorial/steps/TF_255.h"
#include "tutorial/steps/TF_256.h"
#include "tutorial/steps/TF_257.h"
#include "tutorial/steps/TF_258.h"
#include "tutorial/steps/TF_259.h"
#include "tutorial/steps/TF_265.h"
#include "tutorial/steps/TF_267.h"
#include "tutorial/steps/TF_268.h"
#include "tutorial/steps/TF_269.h"
#include "tutorial/steps/TF_271.h"
#include "tutorial/steps/TF_272.h"
#include "tutorial/steps/TF_273.h"
#include "tutorial/steps/TF_281.h"
#include "tutorial/steps/TF_295.h"
#include "app/Ticker.h"
#include "data/Attendance.h"
#include "manager/AttendanceManager.h"
#include "manager/UIManager.h"
#include "ui/attendance/AttendanceWindow.h"
#include "ui/celebration/LevelUpWindow.h"
#include "ui/tutorial/BlackCircleMask.h"
#include "ui/dialog/CostWindow.h"
#include "ui/npc/NpcWheelWindow.h"
#include "ui/npc/NpcWindow.h"
#include "ui/panel/AnimalGatherPanel.h"
#include "ui/panel/FieldProgressPanel.h"
#include "ui/window/AnimalWindow.h"

namespace orvo::test {
namespace {

// The fixture's chain after row 10: 1 (with lines), 8 (without), 50 (with lines), 72. The steps under
// test take the places of rows 1, 8 and 50.
class LaterStepsTest : public TutorialTest {
protected:
    template <class Step>
    static TestSteps::Make make() {
        // The table holds factories instead of finished steps: each call builds a new object, so a
        // step starts without state from an earlier game.
        return [] { return std::make_shared<Step>(); };
    }
    // The step the game's table gives the row of that id.
    static TestSteps::Make tableStep(int id) {
        // The id is captured by value because the factory is called after this function has
        // returned. If the registry's object is not a TFunc, the cast yields null.
        return [id] { return std::dynamic_pointer_cast<TFunc>(StepRegistry::make(id)); };
    }
    static MapView& map() { return *SuperManager::gameManager().mapView(); }
    // The row that follows has started within the game time given, the player tapping nothing.
    static bool goesOnTo(GameSession& game, int id, double seconds) {
        // The wait sends no input, so a step that still needs a tap runs into the time limit and
        // the result is false. Tests therefore make their tap first and call this afterwards.
        return game.runUntil([id] { return currentId() == id; }, seconds);
    }
    static void gainQuietly(const std::string& key, int qty) { me().gainItems({DataQty::make(key, qty)}, false); }
    // Exactly that many of the item, whatever the saved game held.
    static void holdQuietly(const std::string& key, int qty) {
        // Costs are negative quantities, hence the minus sign. A player holding 5 who should hold
        // 2 is charged -5, which leaves 0, and then gains 2.
        me().costItem(key, -owned(key), false);
        gainQuietly(key, qty);
    }
    static std::int64_t owned(const std::string& key) { return me().findAvaQty(key); }
    // The camera on the map object, as a step's zoom would bring it on screen for a tap.
    static void bringOnScreen(GameSession& game, const BlockView& view) {
        // A tap goes to the place where the object is at that moment, so the game runs on for a
        // second to let the camera move before a test measures the object.
        SuperManager::gameManager().mapViewContainer()->zoomInTo(view.x(), view.y(), 0.5, 0.5, 1.25, 0.5);
        game.runFor(1);
    }
    // A tap in the middle of what the object shows, the finger down and up in frames of their own.
    static void tapMiddle(GameSession& game, const platform::DisplayObject& object) {
        // The bounds are measured once and serve both touches, so the finger lifts exactly where
        // it went down even if the object moves in between. Bounds starting at x 100 with a width
        // of 40 put both touches at x 120.
        const platform::Rectangle bounds = object.getBounds(nullptr);
        platform::TouchProcessor& touches = game.app().display().touchProcessor();
        touches.injectTouch(0, platform::TouchPhase::Began, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        game.step();
        touches.injectTouch(0, platform::TouchPhase::Ended, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        game.step();
    }
    // The text entry open over the stage; null when there is none.
    static std::shared_ptr<NativeInputText> openEntry() {
        // The search covers the stage's direct children and returns the first match; an entry
        // nested deeper would not be found.
        for (const auto& child : SuperManager::gameFrame().main().stage()->children())
            if (auto found = std::dynamic_pointer_cast<NativeInputText>(child)) return found;
        return nullptr;
    }
    // The open text entry gets the text and closes, as the keyboard's "done" does; initial receives
    // the text it opened with.
    static void enterText(const std::string& text, std::string* initial = nullptr) {
        const auto entry = openEntry();
        // A fatal assertion leaves this helper but not the test that called it. The test goes on,
        // with initial as it was before the call.
        ASSERT_TRUE(entry) << "no text entry open";
        // Read before setText below replaces it, because the entry keeps no other copy that the
        // test could compare with the default.
        if (initial) *initial = entry->text();
        entry->field()->setText(text);
        entry->close();
    }
};

// ---- The field of record key "1" ----

TEST_F(LaterStepsTest, StepsLookingForTheFieldOfRecordKeyOneGoOnAtOnceOnAFarmWithoutIt) {
    const std::pair<const char*, TestSteps::Make> cases[] = {
        {"1010", make<TF_1010>()}, {"1012", make<TF_1012>()}, {"100705", make<TF_100705>()}};
    for (const auto& [name, step] : cases) {
        SCOPED_TRACE(name);
        // The folder is emptied while no game is running: the session of the previous case was
        // reset at the end of the loop body. Without this the next game would find the tutorial
        // key stored by the last one and would not begin as a new case.
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame({{8, step}});
        ASSERT_EQ(map().finder().getChildByHasBlockKey("1"), nullptr) << "the farm has no field of that key";
        playUntilRow(game, 8);
        EXPECT_TRUE(goesOnTo(game, 50, 0.5)) << "the step waited";
        // A completed row logs the trigger it started on, which is the key of the row before it:
        // row 8 follows row 1 and so logs "74_1". The player's tutorialKey names the finished row
        // itself and would read "74_8" here.
        EXPECT_TRUE(completed("74_1")) << "row 8 completed";
        // Having found no field, the step must not leave the pointer on anything either, or it
        // would still show during the next row.
        EXPECT_EQ(runner().tapTarget(), nullptr);
        session.reset();
    }
}

// ---- The land offer ----

TEST_F(LaterStepsTest, TheLandOfferIsPaidInItsCostWindowOrSkippedUnchargedByAPlayerWhoCannotPayIt) {
    struct Case {
        const char* savedGame;
        bool offered;
    };
    for (const Case c : {Case{"tutorial/farm.json", true}, Case{"tutorial/poor-farm.json", false}}) {
        SCOPED_TRACE(c.savedGame);
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame({{8, make<TF_255>()}}, c.savedGame);
        playUntilRow(game, 8);
        // Both balances are read once row 8 has started, so whatever the earlier rows gave or took
        // is already in them and the differences below belong to this step.
        const std::int64_t coins = owned(Param::COIN_KEY);
        const std::int64_t diamonds = owned(Param::DIA_KEY);
        if (c.offered) {
            ASSERT_TRUE(game.runUntil([&] { return game.isStarted<CostWindow>(); }, 2));
            CostWindow& offer = *game.top<CostWindow>();
            EXPECT_EQ(offer.title(), TF_255::TITLE);
            EXPECT_EQ(offer.desc(), TF_255::DESC);
            // The pointer must rest on the button before the tap, which shows that the step guides
            // the player to pay and does not merely accept a tap there.
            ASSERT_EQ(runner().tapTarget(), offer.applyBtn());
            game.tap(*offer.applyBtn());
            ASSERT_TRUE(goesOnTo(game, 50, 2));
            EXPECT_EQ(owned(Param::COIN_KEY), coins - TF_255::PRICE);
        } else {
            // The flag gathers what each poll sees. A single look after the wait would miss a
            // window that opened and closed again, and the sample is taken before the row is
            // compared, so the last poll counts too.
            bool sawOffer = false;
            EXPECT_TRUE(game.runUntil([&] {
                sawOffer = sawOffer || game.top<CostWindow>();
                return currentId() == 50;
            }, 1)) << "the step waited for a window the player cannot close";
            EXPECT_FALSE(sawOffer);
            EXPECT_EQ(owned(Param::COIN_KEY), coins);
        }
        // Holds in both cases: the paid offer takes coins alone, and the skipped one takes
        // nothing.
        EXPECT_EQ(owned(Param::DIA_KEY), diamonds);
        EXPECT_TRUE(completed("74_1"));
        session.reset();
    }
}

// ---- The level-up hand-over ----

TEST_F(LaterStepsTest, TheLevelUpHandOverCompletesAfterTheLevelUpWindowOrWhenTheGaugeStopsShortOfTheSpan) {
    struct Case {
        const char* name;
        TestSteps::Make step;
        int xpGiven;  // by the step itself
        bool levelsUp;
    };
    const Case cases[] = {{"272", make<TF_272>(), 0, true},  {"272", make<TF_272>(), 0, false},
                          {"273", make<TF_273>(), 2, true},  {"273", make<TF_273>(), 2, false},
                          {"281", make<TF_281>(), 1, true},  {"281", make<TF_281>(), 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.levelsUp ? " with a level-up" : " without one"));
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame({{8, c.step}});
        // The experience given beforehand leaves room for the step's own. With a span of 10, step
        // 273, which gives 2, starts from 8 and reaches 10 for the level-up case, or starts from 7
        // and stops at 9 for the other. This counts on a game that begins at level 1 with no
        // experience, and on a span large enough that the amount does not go below zero.
        const int span = int(DataManager::current().getLevel(1)->xpGap());
        // Earlier steps' experience, not shown by the gauge yet: the span filled, or one short of it.
        gainQuietly(Param::XP_KEY, span - c.xpGiven - (c.levelsUp ? 0 : 1));
        playUntilRow(game, 8);
        if (c.levelsUp) {
            closeLevelUpWindow(game);
            EXPECT_EQ(me().lv(), 2);
            EXPECT_TRUE(goesOnTo(game, 50, 1));
        } else {
            bool sawLevelUp = false;
            EXPECT_TRUE(game.runUntil([&] {
                sawLevelUp = sawLevelUp || game.top<LevelUpWindow>();
                return currentId() == 50;
            }, 1.5)) << "the step hung without a level-up";
            // Experience one short of the span must neither open the window nor raise the level,
            // yet the step has to complete all the same; the three checks here and the wait above
            // cover both sides.
            EXPECT_FALSE(sawLevelUp);
            EXPECT_EQ(me().lv(), 1);
            EXPECT_EQ(me().xp(), span - 1);
        }
        EXPECT_TRUE(completed("74_1"));
        EXPECT_EQ(me().tutorialKey(), "74_8");
        session.reset();
    }
}

// ---- A tree's growth ----

// Row 8 opens the growth panel of the growing field, as the player's tap does.
class OpenFieldPanelStep : public TFunc {
public:
    void afterShowWords() override {
        addTarget(mapView()->finder().getChildByHasBlockKey("m_1"));
        // Completion hangs on the panel being ready and not on the tap itself, so the next row is
        // certain to start after the panel has opened. The test below relies on this to have the
        // panel there when row 50 begins.
        addEventOnPanelReady<FieldProgressPanel>([this] { complete(); });
    }
};

// The growth panel opens for fields only, so row 10705 never has a tree's growth to wait for: the
// table gives it the plain step, which completes after its words whatever panel is open.
TEST_F(LaterStepsTest, TheTreeGrowthStepWithNothingToWaitForCompletesAfterItsWords) {
    struct Case {
        const char* name;
        bool fieldPanelOpen;
    };
    for (const Case c : {Case{"no growth panel and the tree not complete", false},
                         Case{"the growth panel of a field", true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        // Row 50 takes its step from the game's registry, so the test covers which step the table
        // assigns to row 10705 as well as how that step behaves. Row 8 is replaced just in the
        // case that needs an open panel; otherwise the fixture's own row runs.
        std::map<int, TestSteps::Make> steps{{50, tableStep(10705)}};
        if (c.fieldPanelOpen) steps[8] = [] { return std::make_shared<OpenFieldPanelStep>(); };
        GameSession& game = startGame(steps, "tutorial/growing-farm.json");
        auto field = map().finder().getChildByHasBlockKey("m_1");
        ASSERT_TRUE(field);
        const auto trees = map().finder().getChildrenByClass<FruitTreeView>();
        ASSERT_FALSE(trees.empty());
        // The tree has to be unfinished for the test to mean something: a step that waited for
        // growth would then hang, while on a grown tree it could pass unnoticed.
        ASSERT_FALSE(trees.front()->isComplete()) << "the farm's tree still grows";
        if (c.fieldPanelOpen) {
            // The camera moves before row 8 starts, so the field is already in view when the step
            // points at it and the tap lands on it.
            bringOnScreen(game, *field);
            playUntilRow(game, 8);
            // The row has just become current; a few frames give the step time to reach
            // afterShowWords and set its target.
            game.runFor(0.1);
            ASSERT_EQ(runner().tapTarget(), field);
            tapMiddle(game, *field);
        }
        playUntilRow(game, 50);
        // Looked up after row 50 has started and before its words are read, so it describes the
        // map as the step under test finds it.
        const bool panelOpen = std::any_of(map().panelContainer().children().begin(), map().panelContainer().children().end(),
                                           [](const auto& child) { return std::dynamic_pointer_cast<FieldProgressPanel>(child) != nullptr; });
        EXPECT_EQ(panelOpen, c.fieldPanelOpen);
        readWords(game);
        EXPECT_TRUE(goesOnTo(game, 72, 0.5)) << "the step waited";
        EXPECT_TRUE(completed("74_8"));
        session.reset();
    }
}

// ---- The rice chest ----

TEST_F(LaterStepsTest, APlayerShortOfFeedCollectsAChestOfThreeRiceThatLeavesTheChestDefinitionAsLoaded) {
    struct Case {
        int rice;
        bool costChecksOff;
        bool chest;
    };
    // The chicken's feed costs one rice: the step asks for one more than that, unless cost checks
    // are off.
    for (const Case c : {Case{0, false, true}, Case{1, false, true}, Case{2, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.rice) + " rice" + (c.costChecksOff ? ", cost checks off" : ""));
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame({{50, make<TF_10206171>()}});
        // The definition is shared game data, while the chest on the map carries rice meant for
        // this one tutorial. The gains are noted before the step runs, so that rice added to the
        // shared list would show in the comparison at the end.
        const auto chestDefinition = DataManager::current().getDataByKeyAs<Chest>(TF_10206171::CHEST_KEY);
        ASSERT_TRUE(chestDefinition);
        const DataQtyList loadedGains = chestDefinition->gains();
        playUntilRow(game, 8);
        // Stock and flag are set while row 8 is current: late enough that earlier rows cannot
        // change them, and early enough that row 50 finds them when it decides on the chest. With
        // one rice needed for the feed, a stock of 0 or 1 brings the chest and a stock of 2 does
        // not.
        holdQuietly(Fruit::RICE_KEY, c.rice);
        me().skipCostCheck = c.costChecksOff;
        if (!c.chest) {
            bool sawWords = false;
            EXPECT_TRUE(game.runUntil([&] {
                // Words are counted while row 50 is current and at no other time, since a word
                // window of another row would say nothing about this step.
                sawWords = sawWords || (currentId() == 50 && game.top<WordWindow>());
                return currentId() == 72;
            }, 1));
            EXPECT_FALSE(sawWords) << "no words when the feed is there";
            EXPECT_EQ(map().finder().getChildByBlockKey(TF_10206171::CHEST_KEY), nullptr);
        } else {
            ASSERT_TRUE(goesOnTo(game, 50, 1));
            readWords(game);
            auto chest = map().finder().getChildByBlockKey(TF_10206171::CHEST_KEY);
            ASSERT_TRUE(chest);
            auto home = map().finder().getChildByBlockKey("13_1");
            // The chest is placed relative to the object with key "13_1": if that stands at cell
            // (10, 3), the chest goes to (14, 10). A farm without the object uses the step's fixed
            // cell.
            const GridPoint cell = home ? GridPoint{home->gridX() + 4, home->gridY() + 7} : TF_10206171::FALLBACK_CELL;
            EXPECT_EQ(chest->gridX(), cell.x);
            EXPECT_EQ(chest->gridY(), cell.y);
            ASSERT_TRUE(game.runUntil([&] { return runner().tapTarget() == chest; }, 1));
            tapMiddle(game, *chest);
            // The rice must be added to what the player already had: a stock of 1 becomes 4.
            // Comparing the exact total also catches a chest that pays out twice.
            ASSERT_TRUE(game.runUntil([&] { return owned(Fruit::RICE_KEY) == c.rice + TF_10206171::RICE; }, 1))
                << "the chest held its three rice";
            EXPECT_EQ(currentId(), 50) << "a second passes after the tap";
            // The limit of 1.5 seconds covers the one-second pause after the tap and leaves half a
            // second for the change of rows.
            EXPECT_TRUE(goesOnTo(game, 72, 1.5));
        }
        // The sizes are asserted first because the loop indexes both lists up to the length of the
        // noted one.
        ASSERT_EQ(chestDefinition->gains().size(), loadedGains.size());
        for (std::size_t k = 0; k < loadedGains.size(); ++k) {
            EXPECT_EQ(chestDefinition->gains()[k]->key(), loadedGains[k]->key());
            EXPECT_EQ(chestDefinition->gains()[k]->qty(), loadedGains[k]->qty());
        }
        session.reset();
    }
}

// ---- Names ----

TEST_F(LaterStepsTest, TheRanchNameEnteredBecomesThePlayersNickname) {
    GameSession& game = startGame({{8, make<TF_248>()}});
    playUntilRow(game, 8);
    // The test taps nothing here: the step opens the entry by itself once the row runs.
    ASSERT_TRUE(game.runUntil([] { return openEntry() != nullptr; }, 2));
    std::string initial;
    enterText("햇살 목장", &initial);
    EXPECT_EQ(initial, TF_248::DEFAULT_NAME);
    EXPECT_TRUE(goesOnTo(game, 50, 1));
    EXPECT_EQ(me().playerInfo().nick(), "햇살 목장");
}

// Rows 1, 8 and 50 play the animal's part of the ranch chain: the tap on the last chicken, its
// panel's "보기", and the new name typed over the animal window.
TEST_F(LaterStepsTest, TheAnimalIsRenamedAsItsWindowsChangeDoesAndAnEmptyEntryKeepsItsName) {
    struct Case {
        const char* entered;
        bool renamed;
    };
    for (const Case c : {Case{"누렁이", true}, Case{"", false}}) {
        SCOPED_TRACE(std::string("entered \"") + c.entered + "\"");
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame({{1, make<TF_265>()}, {8, make<TF_251>()}, {50, make<TF_254>()}});
        // The step points at the last chicken in the finder's list, so the test takes the same end
        // of that list. The list must not be empty for back() to be valid.
        auto animal = std::dynamic_pointer_cast<AnimalView>(map().finder().getChildrenByBlockKey("68_2").back());
        ASSERT_TRUE(animal && animal->animalLog());
        // Kept as a copy, since the record is what the step may change; the case with an empty
        // entry compares against it.
        const std::string oldName = animal->animalLog()->name();
        bringOnScreen(game, *animal);
        playUntilRow(game, 1);
        readWords(game);
        ASSERT_TRUE(game.runUntil([&] { return runner().tapTarget() == animal; }, 1));
        tapBody(game, *animal);
        ASSERT_TRUE(game.runUntil([] { return currentId() == 8; }, 2)) << "the gathering panel's ready";
        std::shared_ptr<AnimalGatherPanel> panel;
        // The search is repeated on each poll because the panel may appear, or its button become
        // the target, some frames after the row starts. The panel found is kept outside the lambda
        // for the tap that follows.
        ASSERT_TRUE(game.runUntil([&] {
            for (const auto& child : map().panelContainer().children())
                if (auto found = std::dynamic_pointer_cast<AnimalGatherPanel>(child)) panel = found;
            return panel && runner().tapTarget() == panel->detailBtn();
        }, 2));
        game.tap(*panel->detailBtn());
        ASSERT_TRUE(game.runUntil([] { return currentId() == 50; }, 3)) << "the animal window's start";
        readWords(game);
        ASSERT_TRUE(game.runUntil([&] {
            AnimalWindow* window = game.top<AnimalWindow>();
            return window && runner().tapTarget() == window->changeNameBtn();
        }, 1));
        // No tap on the change button comes first: the step has the text entry open by the time
        // its pointer reaches that button, and enterText fails if it has not.
        enterText(c.entered);
        EXPECT_TRUE(goesOnTo(game, 72, 1));
        const std::string expected = c.renamed ? c.entered : oldName;
        EXPECT_EQ(animal->animalLog()->name(), expected);
        ASSERT_TRUE(game.top<AnimalWindow>());
        // The record and the window's label are checked separately, because a changed record whose
        // window was not refreshed would pass the first check and still show the player the old
        // name.
        EXPECT_EQ(game.top<AnimalWindow>()->nameTF()->text(), expected);
        session.reset();
    }
}

// Rows 1, 8 and 50 name the first three chickens one after another; the words show without the
// black backdrop, with the guide spotlight on the chicken.
TEST_F(LaterStepsTest, TheRanchsChickensAreNamedOneAfterAnotherUnderTheSpotlightWithoutTheBackdrop) {
    GameSession& game = startGame({{1, make<TF_257>()}, {8, make<TF_258>()}, {50, make<TF_259>()}});
    const auto chickens = map().finder().getChildrenByBlockKey("68_2");
    ASSERT_GE(chickens.size(), 3u);
    struct Case {
        int row;
        std::size_t chicken;
        const char* name;
    };
    // Unlike the looping tests around it, this one stays in a single game: each case plays on from
    // the row where the last one stopped, so the cases must keep the order of the chain.
    for (const Case c : {Case{1, 0, TF_257::NAME}, Case{8, 1, TF_258::NAME}, Case{50, 2, TF_259::NAME}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        playUntilRow(game, c.row);
        const auto chicken = std::dynamic_pointer_cast<AnimalView>(chickens[c.chicken]);
        // Checked as soon as the row has started and before any words are read, so the chicken
        // must carry its name by the time the words could mention it.
        EXPECT_EQ(chicken->animalLog()->name(), c.name);
        if (c.row == 8) continue;  // a row without lines
        ASSERT_TRUE(game.runUntil([&] { return game.isStarted<WordWindow>(); }, 3));
        EXPECT_EQ(game.top<WordWindow>()->black()->alpha(), 0) << "no backdrop";
        EXPECT_NE(SuperManager::uiManager().blackCircleMask(), nullptr) << "the guide spotlight";
    }
    play(game, [] { return currentId() == 72; });
    // The fourth chicken must be left alone; finding the last name on it would mean that a step
    // had picked the wrong place in the list.
    EXPECT_NE(std::dynamic_pointer_cast<AnimalView>(chickens[3])->animalLog()->name(), TF_259::NAME);
    EXPECT_EQ(stored()["animalLog"].size(), 4u);
}

// Steps whose words or completion wait a fixed time, on row 50 (which has lines): the words are
// not there a frame before their time and are there by its end; the step completes likewise.
TEST_F(LaterStepsTest, StepsKeepTheirDelaysBeforeTheWordsAndAfterThem) {
    struct Case {
        const char* name;
        TestSteps::Make step;
        double wordsAfter;     // seconds from the row's start
        double completesAfter;  // seconds from the words' close
        int xpGained;
    };
    const Case cases[] = {{"253, a point of experience", make<TF_253>(), 0, 1, 1},
                          {"256, the shaking tree", make<TF_256>(), 2, 0, 0},
                          {"295, the pause", make<TF_295>(), 4, 0, 0},
                          {"267, no window to close", make<TF_267>(), 0, 0, 0}};
    constexpr double FRAME = GameSession::FRAME_MS / 1000.0;
    // The word window's own opening, and the hand-over between rows.
    constexpr double SLACK = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame({{50, c.step}});
        // Read before row 50 starts, so that a point given in the row's very first frame still
        // counts as gained.
        const std::int64_t xp = me().xp();
        playUntilRow(game, 50);
        if (c.wordsAfter > 0) {
            // The run stops two frames short of the delay, and the wait below allows those two
            // frames plus the slack. For a delay of 2 seconds the words must therefore appear
            // between 2 seconds less two frames and 2.5 seconds. A delay of 0 skips this part, as
            // the time to run would be negative.
            game.runFor(c.wordsAfter - 2 * FRAME);
            EXPECT_FALSE(game.top<WordWindow>()) << "words too early";
        }
        EXPECT_TRUE(game.runUntil([&] { return game.isStarted<WordWindow>(); }, SLACK + 2 * FRAME));
        play(game, [&] { return !game.top<WordWindow>(); }, 2);
        if (c.completesAfter > 0) {
            // The same bracket for completion, counted from the moment the word window is gone:
            // after a pause of 1 second the next row must start no later than 1.5 seconds.
            game.runFor(c.completesAfter - 2 * FRAME);
            EXPECT_EQ(currentId(), 50) << "completed too early";
        }
        EXPECT_TRUE(goesOnTo(game, 72, SLACK));
        EXPECT_EQ(me().xp(), xp + c.xpGained);
        for (const auto& tree : map().finder().getChildrenByClass<FruitTreeView>()) {
            // The comparison is exact, so a shake has to end by putting the skew back to 0 and not
            // merely close to it. The cases without a shake must leave the trees untouched.
            EXPECT_EQ(tree->body()->skewX(), 0) << "the tree stands upright";
        }
        session.reset();
    }
}

// ---- The villager's wheel ----

// Row 8 opens the wheel of villager "8_1", as the villager window's wheel button does.
class OpenWheelStep : public TFunc {
public:
    void afterShowWords() override {
        // The listener is registered before the window is opened, so the start event cannot pass
        // before anyone waits for it, and row 50 begins with the wheel on screen.
        addEventOnWindowStart<NpcWheelWindow>([this] { complete(); });
        windowManager().openNpcWheelWindow(me().npcLogger().findAs<NpcLog>("8_1"));
    }
};

// The result is settled before the player acts: the forced prize is already on the window when the
// pointer shows, and the spin has to take it over. prizeIndex() turning non-negative marks the
// start of the spin, not the stop of the wheel, so the step must still be running at that point.
TEST_F(LaterStepsTest, TheWheelSpunInTheTutorialLandsOnTheFourthPrize) {
    GameSession& game = startGame({{8, [] { return std::make_shared<OpenWheelStep>(); }}, {50, make<TF_271>()}});
    playUntilRow(game, 50);
    readWords(game);
    NpcWheelWindow* wheel = game.top<NpcWheelWindow>();
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(game.runUntil([&] { return runner().tapTarget() == wheel->spinBtn(); }, 1));
    EXPECT_EQ(wheel->ran(), TF_271::FORCED_PRIZE);
    game.tap(*wheel->spinBtn());
    ASSERT_TRUE(game.runUntil([&] { return wheel->prizeIndex() >= 0; }, 1));
    EXPECT_EQ(wheel->prizeIndex(), TF_271::FORCED_PRIZE);
    EXPECT_EQ(runner().tapTarget(), nullptr) << "the pointer goes when the spin starts";
    // Runs to about half a second before the wheel stops, where the row must not have changed; the
    // 1.5 seconds allowed next reach about one second past the stop.
    game.runFor(NpcWheelWindow::WHEEL_DURATION - 0.5);
    EXPECT_EQ(currentId(), 50) << "the wheel still turns";
    EXPECT_TRUE(goesOnTo(game, 72, 1.5)) << "the wheel's stop completes the step";
}

// ---- Visits ----

TEST_F(LaterStepsTest, AVisitingVillagerWalksInAndItsTapCompletesTheStepAndOpensItsWindow) {
    struct Case {
        const char* name;
        TestSteps::Make step;
        const char* npcKey;
        GridPoint goal;
    };
    const Case cases[] = {{"15000, up from the entry", make<TF_15000>(), "8_10", {-2, -6}},
                          {"1040, down beside the entry", make<TF_1040>(), "8_10", {-1, 6}},
                          {"16000, up from the entry", make<TF_16000>(), "8_19", {-2, -6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        GameSession& game = startGame({{50, c.step}});
        // The record must be absent first, or finding it once row 50 starts would not prove that
        // the step created the visit.
        ASSERT_FALSE(me().npcLogger().find(c.npcKey)) << "no visit yet";
        playUntilRow(game, 50);
        ASSERT_TRUE(me().npcLogger().find(c.npcKey)) << "the visit's record";
        auto villager = map().finder().getChildByBlockKey(c.npcKey);
        ASSERT_TRUE(villager);
        readWords(game);
        // The cell is compared after the words have been read, by which time the villager has to
        // be at its goal and ready to be tapped.
        EXPECT_EQ(villager->gridX(), c.goal.x);
        EXPECT_EQ(villager->gridY(), c.goal.y);
        ASSERT_TRUE(game.runUntil([&] { return runner().tapTarget() == villager; }, 1));
        tapMiddle(game, *villager);
        EXPECT_TRUE(goesOnTo(game, 72, 1));
        // The one tap has two effects that are checked apart: it completes the step, and it still
        // reaches the villager and opens the window, as a tap in free play would.
        EXPECT_TRUE(game.runUntil([&] { return game.isStarted<NpcWindow>(); }, 2)) << "the tap opened its window";
        session.reset();
    }
}

// ---- Orders and attendance ----

TEST_F(LaterStepsTest, VillagerOneAsksForTheTutorialsOrderAndItsTapOpensItsWindow) {
    GameSession& game = startGame({{8, make<TF_268>()}});
    auto villager = std::dynamic_pointer_cast<NpcView>(map().finder().getChildByBlockKey("8_1"));
    ASSERT_TRUE(villager && villager->npcLog());
    bringOnScreen(game, *villager);
    playUntilRow(game, 8);
    ASSERT_TRUE(game.runUntil([&] { return runner().tapTarget() == villager; }, 1));
    std::vector<std::pair<std::string, int>> order;
    // Read once the pointer is on the villager, when the step has put its order in place. Pairs in
    // a vector let one comparison cover keys, amounts and their sequence; the amounts are negative
    // because they are costs, so -4 asks for four.
    for (const auto& cost : villager->npcLog()->costs()) order.emplace_back(cost->key(), cost->qty());
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{{"19_7", -4}, {"70_24", -1}, {"70_1", -1}}));
    tapMiddle(game, *villager);
    EXPECT_TRUE(game.runUntil([&] { return game.isStarted<NpcWindow>(); }, 2));
    EXPECT_TRUE(goesOnTo(game, 50, 1));
}

// The campaign is looked up before row 8 runs, so the expected key and end time come from the
// manager and not from the record the step writes.
TEST_F(LaterStepsTest, TheAttendanceRecordStartsAfreshOnTheFirstCampaignAndItsWindowOpensOnIt) {
    GameSession& game = startGame({{8, make<TF_269>()}});
    const auto campaign = SuperManager::attendanceManager().findAvaAttendance();
    ASSERT_TRUE(campaign) << "the content's campaign has begun";
    playUntilRow(game, 8);
    ASSERT_TRUE(goesOnTo(game, 50, 2)) << "the attendance window's start";
    const std::int64_t now = SuperManager::ticker().currentTime();
    const AttendanceLog& record = *me().attendanceLog();
    EXPECT_EQ(record.key(), campaign->key());
    // The clock is read after the window has opened and so runs slightly ahead of the moment the
    // record was made, which calls for a tolerance. The next time comes from the same record and
    // must equal the start exactly.
    EXPECT_NEAR(double(record.startTime()), double(now), 3);
    EXPECT_EQ(record.nextTime(), record.startTime());
    EXPECT_EQ(record.endTime(), campaign->endTime());
    EXPECT_EQ(record.idx(), -1) << "no reward taken yet";
    ASSERT_TRUE(game.top<AttendanceWindow>());
    // Compares the pointers, so the window must show the player's own record and not another one
    // with equal values.
    EXPECT_EQ(game.top<AttendanceWindow>()->attendanceLog(), me().attendanceLog());
}

}  // namespace
}  // namespace orvo::test
