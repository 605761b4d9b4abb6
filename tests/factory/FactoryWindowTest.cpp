// The factory window on the stored bakery farm, driven through the display tree with injected
// touches on the manual clock: what it shows of the queue, its buttons and the events the tutorial
// waits for, the map's tap on the factory, and what the local store's image holds after each action.
#include <map>
#include <string>

#include "FactoryTest.h"
#include "data/meta/Recipe.h"
#include "eventType/TouchEventType.h"
#include "map/MapViewHelper.h"
#include "platform/display/DisplayWindow.h"
#include "tests/support/GeneratedArt.h"
#include "tests/support/ViewOnScreen.h"
#include "toolkit/ui/FactoryGridContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/factory/FactoryQueue.h"
#include "ui/factory/FactoryScroller.h"
#include "ui/factory/FactoryWindow.h"
#include "ui/factory/FactoryWindowEventType.h"
#include "ui/factory/RecipeSymbol.h"
#include "ui/gage/BarGageBody.h"
#include "ui/panel/FloatingTextPanel.h"
#include "ui/symbol/RecipeLogSymbol.h"

namespace orvo::test {
namespace {

// The bakery's recipes in list order; the player (level 6) has cookies unlocked, not the cake.
constexpr std::size_t kBreadCard = 0, kCookieCard = 2, kCakeCard = 3;

// Cards are tapped on their backs: a card's bounds take in its hidden selected parts.
class FactoryWindowTest : public FactoryTest {
protected:
    std::shared_ptr<FactoryWindow> open() {
        selectBakery();
        settle();
        return WindowTestTools::topWindowAs<FactoryWindow>(frame);
    }
    // The selection a tap on the map ends in, handed to the map's helper without a touch.
    void selectBakery() { map->mapViewHelper().selectView(bakery); }
    // A player's tap on the bakery where it shows, the scene brought round it.
    void touchBakery() {
        ViewOnScreen::bringToMiddle(*map, *bakery, frame.gameWidth(), frame.gameHeight());
        const platform::Point at = ViewOnScreen::visibleMiddle(*frame.stage, *bakery, pictureWindow.renderer());
        ASSERT_TRUE(frame.stage->getBounds(nullptr).contains(at.x, at.y)) << "the bakery shows nowhere";
        WindowTestTools::tapAt(frame, at.x, at.y);
    }
    void tap(const platform::DisplayObject& target) {
        WindowTestTools::tap(frame, target);
        settle();
    }
    // Counts the event on the window (bubbling ones included).
    int& count(FactoryWindow& window, const char* type) {
        int& heard = heardEvents[type];
        window.addEventListener(type, [&heard](platform::Event&) { ++heard; });
        return heard;
    }
    std::string alertText() {
        const auto alert = WindowTestTools::topWindowAs<AlertWindow>(frame);
        return alert ? alert->text() : "";
    }
    void closeAlert() {
        SuperManager::windowManager().closeWindow(WindowTestTools::topWindowAs<AlertWindow>(frame));
        settle();
    }
    std::string floatingText() const {
        for (const auto& child : map->children()) {
            if (auto panel = std::dynamic_pointer_cast<FloatingTextPanel>(child)) return panel->message();
        }
        return "";
    }
    // The recipe keys the slots show, the large slot first; "" for an empty slot.
    std::vector<std::string> slotsShown(const FactoryWindow& window) const {
        std::vector<std::string> shown;
        const auto keyOf = [](const RecipeLogSymbol& slot) { return slot.recipeLog() ? slot.recipeLog()->key() : ""; };
        shown.push_back(keyOf(*window.currentSlot()));
        for (const auto& slot : window.queuedSlots()) shown.push_back(keyOf(*slot));
        return shown;
    }
    FactoryLogPtr restoredBakery() const {
        restored = restoredFromImage();
        return bakeryOf(*restored);
    }

    std::map<std::string, int> heardEvents;
    mutable std::unique_ptr<Me> restored;
    // Where touchBakery draws what the player sees.
    platform::DisplayWindow pictureWindow{
        platform::DisplayOptions{platform::DisplayMode::Headless, "bakery", 16, 16, 0, 0, 0}};
};

TEST_F(FactoryWindowTest, OpensOnTheRunningJobWithTheRecipeListAndPrices) {
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->factoryLog(), bakeryLog());
    EXPECT_EQ(window->hasBlock(), bakery->hasBlock());
    EXPECT_EQ(window->factoryGridContainer(), window->factoryScroller()->gridContainer().get());
    EXPECT_TRUE(window->findSymbolByIdx(5)) << "every recipe, locked ones included";
    EXPECT_EQ(window->findSymbolByIdx(kBreadCard)->recipe()->key(), "23_6");
    EXPECT_EQ(window->findSymbolByIdx(6), nullptr);
    EXPECT_TRUE(window->findSymbolByIdx(kCakeCard)->lockSign()) << "level 9 for a level-6 player";
    EXPECT_FALSE(window->findSymbolByIdx(kCookieCard)->lockSign());

    EXPECT_EQ(window->queuedSlots().size(), 1u) << "2 slots: the large one and one small";
    EXPECT_EQ(slotsShown(*window), (std::vector<std::string>{"23_6", ""}));
    // 200 s left of the bread: int(250 / 60) coupons; the gauge 100 of 300 s through.
    EXPECT_TRUE(window->skipBtn()->visible());
    EXPECT_EQ(window->skipBtn()->text(), "4");
    EXPECT_TRUE(window->timeGage()->visible());
    EXPECT_EQ(window->timeGage()->labelTF()->text(), "03:20");
    EXPECT_EQ(window->timeGage()->bar()->x(), -76) << "a third of the 114 wide bar shows";
    EXPECT_EQ(window->addSlotBtn()->text(), "10") << "the third slot";
    EXPECT_TRUE(window->addSlotBtn()->visible());
    EXPECT_GT(window->addSlotBtn()->x(), window->queuedSlots().back()->x());
}

TEST_F(FactoryWindowTest, AFactoryWithoutARecordGetsOneWithTheDefaultSlotsWhenItsWindowOpens) {
    me().factoryLogger().remove(bakeryLog());
    bakery->setFactoryLog(nullptr);
    const auto window = open();
    ASSERT_TRUE(window && bakeryLog());
    EXPECT_EQ(bakeryLog()->slotNum(), 2);
    EXPECT_TRUE(bakeryLog()->recipeLogs().empty());
    EXPECT_FALSE(window->skipBtn()->visible());
    EXPECT_FALSE(window->timeGage()->visible());
    EXPECT_TRUE(restoredBakery()) << "the new record is in the image";
}

// A tap selects an unlocked card (it grows and shows its make button), never a locked one; the
// make button queues the recipe behind the running bread and the window shows it waiting.
TEST_F(FactoryWindowTest, ATapSelectsACardWhoseMakeButtonQueuesItsRecipe) {
    const auto window = open();
    ASSERT_TRUE(window);
    int& queued = count(*window, FactoryWindowEventType::QUEUED);
    int& gridTaps = heardEvents["grid"];
    window->factoryGridContainer()->addEventListener(TouchEventType::TAP, [&gridTaps](platform::Event&) { ++gridTaps; });
    RecipeSymbol& cake = *window->findSymbolByIdx(kCakeCard);
    tap(*cake.back());
    EXPECT_FALSE(cake.isSelected());
    EXPECT_EQ(gridTaps, 1);

    RecipeSymbol& bread = *window->findSymbolByIdx(kBreadCard);
    EXPECT_FALSE(bread.makeBtn()->visible());
    tap(*bread.back());
    ASSERT_TRUE(bread.isSelected());
    EXPECT_EQ(bread.pw(), RecipeSymbol::SELECTED_WIDTH);
    EXPECT_EQ(bread.ph(), RecipeSymbol::SELECTED_HEIGHT);
    EXPECT_TRUE(bread.makeBtn()->visible());
    EXPECT_FALSE(bread.nameStrip()->visible());

    tap(*bread.makeBtn());
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(slotsShown(*window), (std::vector<std::string>{"23_6", "23_6"}));
    EXPECT_EQ(me().findQty("70_2"), 7);
    EXPECT_EQ(restoredBakery()->recipeLogs().size(), 2u);

    tap(*bread.makeBtn());
    EXPECT_EQ(alertText(), FactoryQueue::QUEUE_FULL_TEXT);
    EXPECT_EQ(queued, 1);

    // Deselecting by choosing another card brings the bread back to its resting size.
    closeAlert();
    settle();
    tap(*window->findSymbolByIdx(kCookieCard)->back());
    EXPECT_FALSE(bread.isSelected());
    EXPECT_EQ(bread.pw(), RecipeSymbol::WIDTH);
    EXPECT_EQ(bread.ph(), RecipeSymbol::HEIGHT);
    EXPECT_TRUE(bread.nameStrip()->visible());
}

TEST_F(FactoryWindowTest, TheSkipButtonFinishesTheRunningJobForItsPriceOnceItCanBePaid) {
    const auto window = open();
    ASSERT_TRUE(window);
    int& skipped = count(*window, FactoryWindowEventType::SKIP);
    tap(*window->skipBtn());
    EXPECT_EQ(alertText(), FactoryQueue::COUPONS_SHORT_TEXT) << "4 coupons asked, 3 owned";
    EXPECT_EQ(bakeryLog()->recipeLogs().size(), 1u);
    closeAlert();
    settle();

    passSeconds(70);  // 130 s left: int(180 / 60) = 3
    EXPECT_EQ(window->skipBtn()->text(), "3");
    const auto xp = me().xp();
    tap(*window->skipBtn());
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(me().findQty("17_20"), 0);
    EXPECT_EQ(me().findQty("19_20"), 2);
    EXPECT_EQ(me().xp(), xp + 4);
    EXPECT_EQ(popped(), (std::vector<std::pair<std::string, std::int64_t>>{{"18_1", 4}, {"19_20", 1}}));
    EXPECT_TRUE(bakeryLog()->recipeLogs().empty()) << "a skipped job never waits in the factory";
    EXPECT_FALSE(window->skipBtn()->visible());
    EXPECT_FALSE(window->timeGage()->visible());
    EXPECT_EQ(slotsShown(*window), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(restoredBakery()->recipeLogs().empty()) << "nothing left to collect after a restart";
    EXPECT_EQ(restored->findQty("17_20"), 0);
}

TEST_F(FactoryWindowTest, TheSkipIsRefusedWithAFullSiloAndKeepsTheCoupons) {
    const auto window = open();
    ASSERT_TRUE(window);
    passSeconds(70);
    fillSilo();
    tap(*window->skipBtn());
    EXPECT_EQ(alertText(), FactoryQueue::SILO_FULL_TEXT);
    EXPECT_EQ(me().findQty("17_20"), 3);
    EXPECT_EQ(bakeryLog()->incompleteRecipeLogs().size(), 1u);
}

// 31 diamonds: the third slot for 10, the fourth for 20, then none beyond the maximum of 4.
TEST_F(FactoryWindowTest, TheAddSlotButtonBuysSlotsUpToTheMaximumAndThenHides) {
    const auto window = open();
    ASSERT_TRUE(window);
    int& added = count(*window, FactoryWindowEventType::ADD_SLOT);
    tap(*window->addSlotBtn());
    EXPECT_EQ(added, 1);
    EXPECT_EQ(me().dia(), 21);
    EXPECT_EQ(window->queuedSlots().size(), 2u);
    EXPECT_EQ(window->addSlotBtn()->text(), "20");
    EXPECT_EQ(restoredBakery()->slotNum(), 3);
    EXPECT_EQ(restored->dia(), 21);

    tap(*window->addSlotBtn());
    EXPECT_EQ(added, 2);
    EXPECT_EQ(me().dia(), 1);
    EXPECT_EQ(window->queuedSlots().size(), 3u);
    EXPECT_FALSE(window->addSlotBtn()->visible()) << "at the maximum";
    EXPECT_EQ(restoredBakery()->slotNum(), 4);
}

TEST_F(FactoryWindowTest, ShortOfDiamondsASlotAsksNothingButAConfirmationThatOnlyCloses) {
    me().costItem("18_3", -30);
    const auto window = open();
    ASSERT_TRUE(window);
    tap(*window->addSlotBtn());
    const auto confirm = WindowTestTools::topWindowAs<ConfirmWindow>(frame);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->msg(), FactoryQueue::DIAMONDS_SHORT_TEXT);
    tap(*confirm->yesBtn());
    EXPECT_EQ(WindowTestTools::topWindowAs<FactoryWindow>(frame), window);
    EXPECT_EQ(bakeryLog()->slotNum(), 2);
    EXPECT_EQ(me().dia(), 1);
}

// The window hears the bakery's ticks: the bread's end is announced once, and the finished bread
// leaves the slots (it waits on the map for its tap).
TEST_F(FactoryWindowTest, TheEndOfTheRunningJobIsAnnouncedOnceAndItLeavesTheSlots) {
    const auto window = open();
    ASSERT_TRUE(window);
    int& complete = count(*window, FactoryWindowEventType::RECIPE_COMPLETE);
    passSeconds(199);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(window->timeGage()->labelTF()->text(), "00:01");
    passSeconds(2);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(slotsShown(*window), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(window->skipBtn()->visible());
    EXPECT_EQ(bakeryLog()->completeRecipeLogs().size(), 1u);
}

// The map's tap on the bakery: a finished job is collected without the window while the silo has
// room; with a full silo the window opens and the job stays.
TEST_F(FactoryWindowTest, TheMapsTapCollectsAFinishedJobOnlyWithSiloRoom) {
    passSeconds(int(kBreadEnds - kStartSecond));
    fillSilo();
    selectBakery();
    settle();
    EXPECT_TRUE(WindowTestTools::topWindowAs<FactoryWindow>(frame));
    EXPECT_EQ(floatingText(), "창고에 자리가 부족합니다.");
    EXPECT_EQ(bakeryLog()->completeRecipeLogs().size(), 1u);
    EXPECT_TRUE(popped().empty());
    SuperManager::windowManager().removeAllWindows();
    settle(2);

    me().costItem("70_2", -1);  // one place free
    RandomGenerator::setSource([] { return 0.99; });  // no lucky gain
    selectBakery();
    settle();
    EXPECT_FALSE(WindowTestTools::topWindowAs<FactoryWindow>(frame));
    EXPECT_EQ(popped(), (std::vector<std::pair<std::string, std::int64_t>>{{"19_20", 1}, {"18_1", 4}}));
    EXPECT_TRUE(bakeryLog()->recipeLogs().empty());
    EXPECT_TRUE(restoredBakery()->recipeLogs().empty()) << "collected once, for good";
    EXPECT_EQ(restored->findQty("19_20"), 2);
}

// The bakery drawn on the map with the build's art, for a finger to find it.
class FactoryOnTheMapTest : public FactoryWindowTest {
protected:
    void loadArt() override {
        art = std::make_unique<GeneratedArt>();
        GeneratedArt::loadSharedArmatures();
    }
    void TearDown() override {
        FactoryWindowTest::TearDown();
        art.reset();
    }
    std::unique_ptr<GeneratedArt> art;
};

// A finger on the bakery's picture ends in the selection above: the window opens on the bakery, and
// with a finished job and room in the silo the job is collected without it.
TEST_F(FactoryOnTheMapTest, AFingerOnTheBakerysPictureOpensItsWindowOrCollectsAsItsSelectionDoes) {
    touchBakery();
    settle();
    const auto window = WindowTestTools::topWindowAs<FactoryWindow>(frame);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->factoryView(), bakery);
    SuperManager::windowManager().removeAllWindows();
    settle(2);

    passSeconds(int(kBreadEnds - kStartSecond));
    RandomGenerator::setSource([] { return 0.99; });  // no lucky gain
    touchBakery();
    settle();
    EXPECT_FALSE(WindowTestTools::topWindowAs<FactoryWindow>(frame));
    EXPECT_EQ(popped(), (std::vector<std::pair<std::string, std::int64_t>>{{"19_20", 1}, {"18_1", 4}}));
    EXPECT_TRUE(restoredBakery()->recipeLogs().empty());
}

// A tap beside the window's parts closes it; it then hears nothing more of the bakery and leaves no
// backdrop behind.
TEST_F(FactoryWindowTest, ATapBesideItsPartsClosesTheWindowWhichThenStopsListeningToTheFactory) {
    std::weak_ptr<FactoryWindow> window = open();
    ASSERT_TRUE(window.lock());
    WindowTestTools::tapAt(frame, 1250, 30);
    settle(1);
    EXPECT_TRUE(frame.layer->children().empty());
    EXPECT_TRUE(window.expired());
    passSeconds(300);
    EXPECT_EQ(bakeryLog()->completeRecipeLogs().size(), 1u);
}

}  // namespace
}  // namespace orvo::test
