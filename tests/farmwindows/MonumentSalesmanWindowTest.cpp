/*
 * Tests two offers made on the farm: monuments for a rented plot, and the salesman's diamonds for
 * a video. The monument tests open the window on a plot view and look at what it hands to the
 * frame's list of purchases, since the window itself neither pays nor builds. The salesman tests
 * follow one visit from the offer through the advert's answer to the gain window, comparing the
 * live player with the stored image. Without an advert service the reward comes at once; with
 * HeldVideos the test gives the answers itself, in whatever order and number it likes.
 */
#include <memory>
#include <string>
#include <vector>

#include "FarmWindowTest.h"
#include "HeldVideos.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "data/meta/MapPreset.h"
#include "log/object/PresetLog.h"
#include "map/blockView/BlockView.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/blockSale/MonumentSymbol.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/GainWindow.h"
#include "ui/window/MonumentWindow.h"
#include "ui/window/SalesmanWindow.h"

namespace orvo::test {
namespace {

// The rented plot "16_900" on the farm. Monuments "38_44" (500 coins) and "38_45" (10,000 coins and
// 10 diamonds) open at level 12, "38_46" at 18; "38_47" names no block.
class MonumentWindowTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        // The plot stands alone, on no map; the window gets it by pointer, and the same pointer
        // must come back in the purchase.
        plot = std::make_shared<BlockView>(definition<Block>("37_1"));
        plot->setHasBlock(definition<MapPreset>("16_900"));
    }

    std::shared_ptr<MonumentWindow> open() {
        windows().openMonumentWindow(plot);
        settle();
        return topWindowAs<MonumentWindow>();
    }

    // Cards are keyed by the bare id, "44", while the offer behind the card has the key "38_44".
    // The id must be a listed one.
    static MonumentSymbol& card(const MonumentWindow& window, const std::string& id) {
        auto* found = dynamic_cast<MonumentSymbol*>(window.gridContainer()->getSymbolByKey(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    std::shared_ptr<BlockView> plot;
};

TEST_F(MonumentWindowTest, ListsTheMonumentsWithABlockByLevelThenSeq) {
    // Opened without open(), because the listener has to be in place before settle() lets the
    // window finish; added afterwards it would miss COMPLETE.
    windows().openMonumentWindow(plot);
    const auto window = topWindowAs<MonumentWindow>();
    ASSERT_TRUE(window);
    int completes = 0;
    window->addEventListener(MonumentWindow::COMPLETE, [&completes](platform::Event&) { ++completes; });
    settle();
    std::vector<std::string> listed;
    for (const auto& cell : window->gridContainer()->symbols()) listed.push_back(*cell->key());
    // "44" and "45" share level 12, so seq decides between them; "46" follows at level 18, and
    // "47" is dropped for want of a block.
    EXPECT_EQ(listed, (std::vector<std::string>{"44", "45", "46"}));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(window->closeBtn()->enabled());
    const auto& first = card(*window, "44");
    EXPECT_TRUE(first.isBuildable()) << "no check applies to a plot";
    EXPECT_EQ(first.blockSaleOption()->key(), "39_63");

    tap(*window->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(window));
    EXPECT_TRUE(frame.purchases.empty());
}

// Freed before the price was known to be held, the plot would be gone with nothing in its place.
TEST_F(MonumentWindowTest, ShortOfThePriceTheAlertShowsAndThePlotStays) {
    const auto window = open();
    // The price is 10,000 coins and 10 diamonds; with 3000 coins the player is 7000 short, so the
    // alert must come before anything is recorded for the plot.
    tap(*card(*window, "45").buildBtn());
    settle();
    const auto alert = topWindowAs<AlertWindow>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "아이템이 부족합니다");
    EXPECT_TRUE(isOpen(window));
    EXPECT_EQ(me.presetLogger().find("16_900"), nullptr);
    EXPECT_TRUE(frame.purchases.empty());
    EXPECT_EQ(me.coin(), 3000);
}

TEST_F(MonumentWindowTest, HoldingThePriceFreesThePlotAndHasTheGameManagerBuildIt) {
    // Counts additions to the preset log, to show that the plot is freed by one record and not by
    // several.
    int journalled = 0;
    me.presetLogger().addEventListener(KeyLogger::ADD, [&journalled](platform::Event&) { ++journalled; });
    const auto window = open();
    tap(*card(*window, "44").buildBtn());
    settle();
    const auto preset = me.presetLogger().findAs<PresetLog>("16_900");
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->ava(), 0);
    EXPECT_EQ(journalled, 1);
    // The window passes on the view, the offer and its option. The 500 coins are still unspent,
    // because paying belongs to the receiver of the purchase.
    ASSERT_EQ(frame.purchases.size(), 1u);
    EXPECT_EQ(frame.purchases[0].view, plot);
    EXPECT_EQ(frame.purchases[0].sale->key(), "38_44");
    EXPECT_EQ(frame.purchases[0].option->key(), "39_63");
    EXPECT_EQ(me.coin(), 3000) << "the game manager's purchase pays";
    EXPECT_FALSE(isOpen(window));
}

// The salesman is on the farm ("e": 1) in the stored game; the journal writes into a local store.
class SalesmanWindowTest : public FarmWindowTest {
protected:
    void SetUp() override {
        FarmWindowTest::SetUp();
        journal();
    }

    std::shared_ptr<SalesmanWindow> open() {
        windows().openSalesmanWindow();
        settle();
        return topWindowAs<SalesmanWindow>();
    }
};

TEST_F(SalesmanWindowTest, YesPaysThreeDiamondsAndEndsTheVisitInOneJournalledStep) {
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->black()->alpha(), 0) << "over the farm";
    // Read just before the tap, since settle() moves the clock and the stored "l" must be this
    // moment plus 600.
    const auto offered = now();
    tap(*window->yesBtn());

    // Checked before any settle(): the 20 diamonds become 23, the stored image follows and the
    // visit ends, all within the tap itself.
    EXPECT_EQ(me.dia(), 23) << "no advert service: the reward comes at once";
    EXPECT_EQ(image()["itemLog"]["18_3"], 23);
    EXPECT_EQ(image()["vungleAdLog"], (nlohmann::json{{"l", offered + 600}, {"e", 0}}));
    EXPECT_FALSE(me.vungleAdLog().entered);
    settle();
    EXPECT_FALSE(isOpen(window));
    const auto gain = topWindowAs<GainWindow>();
    ASSERT_TRUE(gain);
    EXPECT_EQ(gain->title(), "보상");
    ASSERT_EQ(gain->gains().size(), 1u);
    EXPECT_EQ(gain->gains()[0]->key(), "18_3");
    EXPECT_EQ(gain->gains()[0]->qty(), 3);
    EXPECT_TRUE(gain->afterCloseFunc()) << "the salesman walks off once the reward has been seen";

    tap(*gain->yesBtn());
    // Gives the window time to close and the diamonds time to reach the HUD, which must end on the
    // same 23 and not add them again.
    settle(1);
    EXPECT_FALSE(isOpen(gain));
    EXPECT_EQ(me.dia(), 23) << "the gain window only shows what was paid";
    EXPECT_EQ(hud.last("dia"), 23) << "the diamonds landed on the HUD";
}

TEST_F(SalesmanWindowTest, NoSendsHimAwayAtOnceWithoutAReward) {
    const auto window = open();
    const auto offered = now();
    tap(*window->noBtn());
    EXPECT_EQ(me.dia(), 20);
    // A refusal ends the visit with the same record as a paid one; only the diamonds differ.
    EXPECT_EQ(image()["vungleAdLog"], (nlohmann::json{{"l", offered + 600}, {"e", 0}}));
    settle();
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(SalesmanWindowTest, AVideoThatFailsLeavesHimOnTheFarm) {
    auto ads = std::make_shared<HeldVideos>();
    // The service must be in place before "yes" is tapped, or the reward would be paid at once as
    // in the test without one.
    SuperManager::nativeBridge().adManager(ads);
    const auto window = open();
    tap(*window->yesBtn());
    settle();
    EXPECT_FALSE(isOpen(window)) << "either answer closes the offer";
    ASSERT_EQ(ads->placements, (std::vector<std::string>{"salesman"}));
    ads->failure(nullptr);
    EXPECT_EQ(me.dia(), 20);
    // A failed video costs nothing and gives nothing: the visit stays open, so a later answer can
    // still end it.
    EXPECT_EQ(me.vungleAdLog().entering, 1);
    EXPECT_TRUE(openWindows().empty());

    // A video that plays later still pays, though the offer has gone.
    ads->success(nullptr);
    EXPECT_EQ(me.dia(), 23);
    EXPECT_EQ(me.vungleAdLog().entering, 0);
}

// The salesman stays on the farm until his video has answered, so a second tap on him can offer
// again meanwhile; an advert service may also answer one video twice. His visit pays once.
TEST_F(SalesmanWindowTest, AVisitPaysItsDiamondsOnceHoweverManyVideosAnswer) {
    auto ads = std::make_shared<HeldVideos>();
    SuperManager::nativeBridge().adManager(ads);
    // Each round opens the offer afresh and asks for a video without answering it, which leaves
    // two success answers waiting for one visit.
    for (int offer = 0; offer < 2; ++offer) {
        const auto window = open();
        ASSERT_TRUE(window);
        tap(*window->yesBtn());
        settle();
    }
    ASSERT_EQ(ads->successes.size(), 2u);
    // The first answer pays and ends the visit. Its repeat and the second video's answer then find
    // the visit over, so 20 becomes 23 and not 29.
    ads->successes[0](nullptr);
    ads->successes[0](nullptr);
    ads->successes[1](nullptr);
    settle();
    EXPECT_EQ(me.dia(), 23);
    EXPECT_EQ(image()["itemLog"]["18_3"], 23);
    EXPECT_EQ(openWindows().size(), 1u) << "one gain window";

    // He comes again later: a video of the old visit that answers only now pays nothing.
    tap(*topWindowAs<GainWindow>()->yesBtn());
    settle(1);
    // Sets the flag by hand to stand for his next visit, without waiting for it to fall due.
    me.vungleAdLog().entering = 1;
    const auto window = open();
    tap(*window->yesBtn());
    settle();
    // He is on the farm again, yet this answer was asked for during the earlier visit, so being
    // present is not enough: an answer counts only for the visit it was asked in.
    ads->successes[1](nullptr);
    EXPECT_EQ(me.dia(), 23);
    // The third request is the new visit's own, and takes 23 to 26.
    ads->successes.back()(nullptr);
    EXPECT_EQ(me.dia(), 26) << "the new visit pays its own";
}

}  // namespace
}  // namespace orvo::test
