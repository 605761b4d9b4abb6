/*
 * Exercises the guild's storage window and the chooser that moves goods between the player and
 * that storage. The fixture opens the window over one stored guild, and its helpers tap a row,
 * then plus or minus, and hand back the chooser that opens. Tests that install a scripted store
 * decide when it succeeds or refuses, so the player, the guild and the rows can be read before and
 * after the answer. Taps that open or close a window are followed by settle() before the result is
 * read.
 */
#include <string>
#include <vector>

#include "GuildTest.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/widget/MinMaxQtySelector.h"
#include "ui/guild/AddGuildInvenWindow.h"
#include "ui/guild/GuildInvenSymbol.h"
#include "ui/guild/GuildInvenWindow.h"

namespace orvo::test {
namespace {

class GuildInvenTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        guild = storedGuild();
        inven = open(GuildInvenWindow::make(1160, 700, guild));
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> listed;
        // The cast below is unchecked and relies on the grid holding nothing but GuildInvenSymbol
        // cells. A row reads as key, space and count, such as "70_1 4/30".
        for (const auto& cell : inven->gridContainer()->symbols()) {
            const auto& row = static_cast<GuildInvenSymbol&>(*cell);
            listed.push_back(row.dataLog()->key() + " " + row.qtyTF()->text());
        }
        return listed;
    }
    GuildInvenSymbol& row(const std::string& key) const {
        // The key must be among the rows now listed, so a pressed category narrows what may be
        // asked for.
        return static_cast<GuildInvenSymbol&>(*inven->gridContainer()->getSymbolByKey(key));
    }
    void pressCategory(const std::string& name) {
        // A name that matches no button taps nothing; only the check of the rows afterwards would
        // show it.
        for (const auto& button : inven->categoryButtons())
            if (button->name() == name) tap(*button);
    }
    // A tap on the row, then on "+" (put in) or "-" (take out): the chooser that opens.
    std::shared_ptr<AddGuildInvenWindow> choose(const std::string& key, bool putIn) {
        tap(row(key));
        tap(putIn ? *inven->plusBtn() : *inven->minusBtn());
        settle();
        return topWindowAs<AddGuildInvenWindow>();
    }
    void raiseTo(AddGuildInvenWindow& chooser, int qty) {
        // This counts taps, so it reaches qty only from a selection of 0 and within the chooser's
        // limit: 20 taps at a limit of 12 stop at 12.
        for (int i = 0; i < qty; ++i) tap(*chooser.selector()->plusBtn());
    }

    // Shared with the window, so what the window changes in the storage can be read here directly.
    std::shared_ptr<Guild> guild;
    std::shared_ptr<GuildInvenWindow> inven;
};

TEST_F(GuildInvenTest, StoredGoodsComeFirstThenTheLevelOrder) {
    EXPECT_EQ(rows(), (std::vector<std::string>{"70_1 4/30", "17_20 1/30", "17_21 0/30", "17_22 0/30", "70_2 0/30",
                                                "19_1 0/30", "70_24 0/30", "19_78 0/30", "19_2 0/30"}));
    EXPECT_EQ(guild->itemLogger().size(), 2u) << "goods never stored are not taken into the storage";
    // A category keeps the order of the full list: 70_1, 70_2 and 70_24 stand at places 1, 5 and 7
    // there.
    pressCategory("fruit");
    EXPECT_EQ(rows(), (std::vector<std::string>{"70_1 4/30", "70_2 0/30", "70_24 0/30"}));
    pressCategory("special");
    EXPECT_EQ(rows(), (std::vector<std::string>{"17_20 1/30", "17_21 0/30", "17_22 0/30"}));
    pressCategory("product");
    EXPECT_EQ(rows(), (std::vector<std::string>{"19_1 0/30", "19_78 0/30", "19_2 0/30"}));
    EXPECT_EQ(inven->category(), "product");
}

TEST_F(GuildInvenTest, ThePlusMinusPanelFollowsTheTappedRow) {
    EXPECT_FALSE(inven->plusMinusPanel());
    tap(row("70_1"));
    const auto panel = inven->plusMinusPanel();
    ASSERT_TRUE(panel);
    // Kept as a number, because the panel stays the same object and reports its new place after
    // the second tap.
    const double firstX = panel->x();
    tap(row("17_21"));
    EXPECT_EQ(inven->plusMinusPanel(), panel) << "one panel, moved";
    EXPECT_NE(panel->x(), firstX);
    EXPECT_EQ(inven->selectedSymbol()->dataLog()->key(), "17_21");
    tap(*inven->plusBtn());
    settle();
    EXPECT_FALSE(inven->plusMinusPanel());
    const auto chooser = topWindowAs<AddGuildInvenWindow>();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->dataLog()->key(), "17_21") << "the change is for the second row";
    EXPECT_EQ(chooser->pw(), 400);
    EXPECT_EQ(chooser->ph(), 500);
    EXPECT_TRUE(chooser->putsIn());
    EXPECT_EQ(chooser->maxInvenQty(), 30);
}

struct LimitCase {
    const char* name;
    const char* key;
    bool putIn;
    int extraGoods;  // put into the silo before the chooser opens
    int limit;
};

// Taking out is held to the smaller of the stored count and the silo's free space. With 4 stored
// and room for 6, no extra goods give 4, 4 extra leave 2, 6 leave 0 and 9 give -3. Putting in is
// held here to the 12 the player has.
TEST_F(GuildInvenTest, TheChoosersLimits) {
    const LimitCase cases[] = {
        {"put in: the player's stock", "70_1", true, 0, 12},
        {"take out: the stored count", "70_1", false, 0, 4},
        {"take out: never stored", "70_2", false, 0, 0},
        {"take out: the silo's free space", "70_1", false, 4, 2},
        {"take out: a full silo", "70_1", false, 6, 0},
        {"take out: an overfull silo", "70_1", false, 9, -3},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A positive quantity adds to the player's goods; the negative one at the end of the loop
        // restores the silo for the next case.
        me.costItem("19_1", c.extraGoods);
        const auto chooser = choose(c.key, c.putIn);
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->limit(), c.limit);
        raiseTo(*chooser, 20);
        // The limit may fall below zero but the selection may not: at -3 it stays 0.
        EXPECT_EQ(chooser->selectedQty(), std::max(0, c.limit));
        // Closing applies the chosen quantity, but with no store installed nothing moves, so each
        // case starts again from 12 held and 4 stored.
        tap(*chooser->closeBtn());
        settle();
        me.costItem("19_1", -c.extraGoods);
    }
}

TEST_F(GuildInvenTest, WithoutAStoreNothingChangesHands) {
    const auto chooser = choose("70_1", true);
    raiseTo(*chooser, 3);
    tap(*chooser->okBtn());
    settle();
    EXPECT_EQ(me.findQty("70_1"), 12);
    EXPECT_EQ(guild->itemLogger().findQty("70_1"), 4);
    EXPECT_EQ(rows().front(), "70_1 4/30");
}

// Goods put in leave the player at once; "닫기" applies the chosen quantity as "확인" does.
TEST_F(GuildInvenTest, GoodsPutInLeaveAtOnceAndComeBackIfTheStoreRefuses) {
    journal();
    ScriptedGuildStore& guilds = installStore();
    auto chooser = choose("70_1", true);
    raiseTo(*chooser, 3);
    tap(*chooser->closeBtn());
    settle();
    ASSERT_EQ(guilds.callCount("changeStorage"), 1u);
    // The quantity is signed from the player's side: -3 leaves the player, while taking out hands
    // over a positive number.
    EXPECT_EQ(guilds.waiting().front().handed, (nlohmann::json{{"item", "70_1"}, {"qty", -3}}));
    EXPECT_EQ(me.findQty("70_1"), 9);
    EXPECT_EQ(image()["itemLog"]["70_1"], 9);
    guilds.succeed();
    EXPECT_EQ(row("70_1").qtyTF()->text(), "7/30");
    EXPECT_EQ(me.findQty("70_1"), 9);

    // The second round starts from 9 held: 2 go at once, leaving 7, and the refusal brings back 9
    // while the storage stays at 7.
    chooser = choose("70_1", true);
    raiseTo(*chooser, 2);
    tap(*chooser->okBtn());
    settle();
    EXPECT_EQ(me.findQty("70_1"), 7);
    guilds.fail("storage full");
    EXPECT_EQ(me.findQty("70_1"), 9);
    EXPECT_EQ(image()["itemLog"]["70_1"], 9);
    EXPECT_EQ(topDialogText(), GuildInvenWindow::SHORT_TEXT);
    EXPECT_EQ(row("70_1").qtyTF()->text(), "7/30");
}

TEST_F(GuildInvenTest, GoodsTakenOutArriveWhenTheStoreLetsThemGo) {
    ScriptedGuildStore& guilds = installStore();
    auto chooser = choose("70_1", false);
    raiseTo(*chooser, 2);
    tap(*chooser->okBtn());
    settle();
    EXPECT_EQ(guilds.waiting().front().handed, (nlohmann::json{{"item", "70_1"}, {"qty", 2}}));
    // Nothing is credited while the answer is pending: 12 stays until success makes it 14 and the
    // storage 4 - 2 = 2.
    EXPECT_EQ(me.findQty("70_1"), 12);
    guilds.succeed();
    EXPECT_EQ(me.findQty("70_1"), 14);
    EXPECT_EQ(row("70_1").qtyTF()->text(), "2/30");

    chooser = choose("70_1", false);
    raiseTo(*chooser, 1);
    tap(*chooser->okBtn());
    settle();
    guilds.fail();
    EXPECT_EQ(me.findQty("70_1"), 14);
    EXPECT_EQ(topDialogText(), GuildInvenWindow::SHORT_TEXT);
    windows().removeAllWindows();

    // The earlier window was removed with the rest, so the last round needs a new one over the
    // same guild.
    chooser = nullptr;
    inven = open(GuildInvenWindow::make(1160, 700, guild));
    chooser = choose("70_1", false);
    raiseTo(*chooser, 1);
    tap(*chooser->okBtn());
    settle();
    tap(*inven->closeBtn());
    settle();
    // The test's own pointers would keep the window and chooser alive; dropping them makes the
    // pending answer do without them.
    inven.reset();
    chooser.reset();
    guilds.succeed();
    EXPECT_EQ(me.findQty("70_1"), 15) << "the goods arrive after the window has gone";
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(GuildInvenTest, AKindFirstStoredShowsTheStoresCount) {
    installStore();
    const auto chooser = choose("70_2", true);
    raiseTo(*chooser, 2);
    tap(*chooser->okBtn());
    settle();
    scripted->succeed();
    EXPECT_EQ(row("70_2").qtyTF()->text(), "2/30");
    // Compares the log objects, not the counts: the row must hold the storage's own entry, which
    // did not exist when the window opened.
    EXPECT_EQ(row("70_2").dataLog(), guild->itemLogger().findDataLog("70_2"));
    EXPECT_EQ(me.findQty("70_2"), 0);
}

}  // namespace
}  // namespace orvo::test
