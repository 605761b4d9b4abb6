/*
 * Drives the guild help window by taps: giving help, asking for an item and collecting what was
 * given, with and without a scripted store. A test taps a member's card, lets windows settle and
 * answers what opens. With a store installed, the request then waits until the test calls succeed
 * or fail, so the state can be checked before and after the answer. Most checks compare three
 * places that change at different moments: the member's record, the player's stock and the card's
 * text. The last test needs none of this and checks the cleaning of player texts.
 */
#include <string>
#include <vector>

#include "GuildTest.h"
#include "helper/PlayerText.h"
#include "platform/media/Utf8.h"
#include "toolkit/ui/GridContainer.h"
#include "toolkit/ui/GridScroller.h"
#include "ui/guild/GuildHelpWindow.h"
#include "ui/guild/GuildMemberSymbol.h"
#include "ui/guild/GuildParts.h"
#include "ui/guild/ItemSelectSymbol.h"
#include "ui/guild/ItemSelectWindow.h"

namespace orvo::test {
namespace {

// The stored guild's members: the player, asking nothing; p-friend, asking for wheat; p-helped,
// asking for cow feed, which p-friend has given.
class GuildHelpTest : public GuildTest {
protected:
    // p-idle has to join before the window opens to get a card. It is the fourth member, one with
    // no request.
    void SetUp() override {
        GuildTest::SetUp();
        guild = storedGuild();
        guild->joinPlayer("p-idle");
        help = open(GuildHelpWindow::make(940, 700, guild));
    }
    // Looks the card up in the grid by its member's id on each call. It returns a reference, so an
    // unknown id can't be answered with null and throws instead. The cast relies on the grid
    // holding nothing but member cards.
    GuildMemberSymbol& card(const std::string& playerID) const {
        for (const auto& cell : help->gridContainer()->symbols()) {
            auto& memberCard = static_cast<GuildMemberSymbol&>(*cell);
            if (memberCard.guildMember()->playerID() == playerID) return memberCard;
        }
        throw std::logic_error("no card of " + playerID);
    }
    // Folds icon and helper text into one string to compare: "icon p-friend" for a request that
    // was met, and an empty string for a card with neither.
    std::string cardText(const std::string& playerID) const {
        const auto& shown = card(playerID);
        return std::string(shown.itemIcon() ? "icon " : "") + shown.helperTF()->text();
    }
    // A finger on the part of the card that the list shows.
    void tap(const GuildMemberSymbol& shown) {
        // Cards can reach past the list's view, where a tap would miss them. The tap goes to the
        // middle of the overlap of card and view, so a card cut in half is hit in the middle of
        // its visible half.
        const auto card = shown.getBounds(frame.stage.get());
        // The scroller's own bounds take in the whole row; its view is pw wide.
        const auto list = help->scroller()->getBounds(frame.stage.get());
        const double left = std::max(card.x, list.x);
        const double right = std::min(card.x + card.width, list.x + help->scroller()->pw());
        ASSERT_LT(left, right) << "the card is out of sight";
        tapAt((left + right) / 2, card.y + card.height / 2);
    }
    using GuildTest::tap;
    // The result is dereferenced unchecked, so the id must belong to a member of the guild.
    GuildMember& member(const std::string& playerID) const { return *guild->getMember(playerID); }
    // The selector's cell of that item, tapped.
    void pick(const std::string& itemKey) {
        const auto selector = topWindowAs<ItemSelectWindow>();
        ASSERT_TRUE(selector);
        // The cell is found first and tapped after the loop, because the tap changes the list
        // being walked. The shared pointer keeps the cell alive through that.
        std::shared_ptr<GridSymbol> chosen;
        for (const auto& cell : selector->gridContainer()->symbols())
            if (static_cast<ItemSelectSymbol&>(*cell).item()->key() == itemKey) chosen = cell;
        ASSERT_TRUE(chosen);
        // The list is emptied as the selector leaves.
        tap(*chosen);
        settle();
    }
    void answerYes() {
        // Checking the question first keeps the tap on yes from confirming some other dialog. A
        // failed ASSERT here leaves just this helper, not the test.
        ASSERT_EQ(topDialogText(), GuildHelpWindow::HELP_QUESTION);
        tap(*topWindowAs<ConfirmWindow>()->yesBtn());
        settle();
    }

    std::shared_ptr<Guild> guild;
    std::shared_ptr<GuildHelpWindow> help;
};

TEST_F(GuildHelpTest, EachMembersCardShowsTheRequestAndTheHelper) {
    EXPECT_EQ(help->gridContainer()->symbols().size(), 4u);
    EXPECT_EQ(cardText(kPlayerID), "");
    EXPECT_EQ(cardText("p-friend"), std::string("icon ") + GuildMemberSymbol::HELP_ME);
    EXPECT_EQ(cardText("p-helped"), "icon p-friend");
    EXPECT_EQ(card("p-helped").playerTF()->text(), "p-helped");
}

TEST_F(GuildHelpTest, OtherMembersCardsWithoutAnOpenRequest) {
    tap(card("p-idle"));
    settle();
    // The one window left is the help window itself, so no dialog was opened.
    EXPECT_EQ(openWindows().size(), 1u) << "a member who asks nothing: nothing happens";
    EXPECT_EQ(member("p-idle").helperID(), "");
    tap(card("p-helped"));
    settle();
    EXPECT_EQ(topDialogText(), GuildHelpWindow::ALREADY_HELPED_TEXT);
    EXPECT_EQ(member("p-helped").helperID(), "p-friend");
    // Closes the notice, which would otherwise take the next tap meant for a card.
    tapAt(640, 360);
    settle();
    // The request is put on the record without a call to refresh the card, and the tap must still
    // act on it.
    member("p-idle").ask("17_21");
    tap(card("p-idle"));
    settle();
    EXPECT_EQ(topDialogText(), GuildHelpWindow::LACK_TEXT) << "the player has none of it";
    EXPECT_EQ(member("p-idle").helperID(), "");
}

TEST_F(GuildHelpTest, WithoutAStoreHelpingChangesOnlyTheRecord) {
    tap(card("p-friend"));
    settle();
    answerYes();
    // The record names the helper at once, but the card is still the old one: no store answer has
    // come to have it drawn again.
    EXPECT_EQ(member("p-friend").helperID(), kPlayerID);
    EXPECT_EQ(member("p-friend").qty(), 1);
    EXPECT_EQ(me.findQty("70_2"), 2) << "nothing changes hands without a store";
    EXPECT_EQ(cardText("p-friend"), std::string("icon ") + GuildMemberSymbol::HELP_ME);
}

// The helper is charged in the same step as the record names the helper; a refusal puts both back.
TEST_F(GuildHelpTest, AStoreKeepsTheHelpOrGivesTheItemBack) {
    // The tests that read image() call journal() first.
    journal();
    ScriptedGuildStore& guilds = installStore();
    tap(card("p-friend"));
    settle();
    answerYes();
    // The item is taken before the store has answered: 2 - 1 = 1, in memory and in the stored
    // image alike.
    EXPECT_EQ(me.findQty("70_2"), 1);
    EXPECT_EQ(image()["itemLog"]["70_2"], 1);
    // An ASSERT, since front() on an empty queue is undefined.
    ASSERT_EQ(guilds.callCount("saveMember"), 1u);
    EXPECT_EQ(guilds.waiting().front().handed["id"], "p-friend");
    EXPECT_EQ(guilds.waiting().front().handed["h"], kPlayerID);
    guilds.fail();
    EXPECT_EQ(me.findQty("70_2"), 2);
    EXPECT_EQ(image()["itemLog"]["70_2"], 2);
    EXPECT_EQ(member("p-friend").helperID(), "");
    EXPECT_EQ(cardText("p-friend"), std::string("icon ") + GuildMemberSymbol::HELP_ME);

    // The same request is helped again, which shows that the refusal left it open and the player
    // able to give.
    tap(card("p-friend"));
    settle();
    answerYes();
    guilds.succeed();
    EXPECT_EQ(me.findQty("70_2"), 1);
    EXPECT_EQ(cardText("p-friend"), std::string("icon ") + kPlayerID);
}

TEST_F(GuildHelpTest, ThePlayerAsksForAnItemAndMayChangeIt) {
    ScriptedGuildStore& guilds = installStore();
    tap(card(kPlayerID));
    settle();
    auto selector = topWindowAs<ItemSelectWindow>();
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->pw(), 960);
    EXPECT_EQ(selector->ph(), 640);
    tap(*selector->closeBtn());
    settle();
    // Opening the selector must not touch the record; a request starts with a choice.
    EXPECT_FALSE(member(kPlayerID).hasRequest()) << "closed without a choice";
    EXPECT_EQ(guilds.callCount("saveMember"), 0u);

    tap(card(kPlayerID));
    settle();
    pick("70_24");
    // The record changes at the tap while the card waits for the store.
    EXPECT_EQ(member(kPlayerID).dataKey(), "70_24");
    EXPECT_EQ(member(kPlayerID).qty(), 1);
    EXPECT_EQ(cardText(kPlayerID), "") << "drawn again once the store has it";
    guilds.succeed();
    EXPECT_EQ(cardText(kPlayerID), std::string("icon ") + GuildMemberSymbol::HELP_ME);

    tap(card(kPlayerID));
    settle();
    pick("19_1");
    // The refusal must bring back the earlier request, 70_24, and not merely clear the new one.
    guilds.fail();
    EXPECT_EQ(member(kPlayerID).dataKey(), "70_24") << "a refused change is put back";
    tap(card(kPlayerID));
    settle();
    pick("19_1");
    guilds.succeed();
    EXPECT_EQ(member(kPlayerID).dataKey(), "19_1");
}

TEST_F(GuildHelpTest, ThePlayerCollectsWhatWasGiven) {
    journal();
    // Asking and then being helped makes a request that is ready to collect. The order matters, as
    // the helper belongs to the request.
    member(kPlayerID).ask("19_1");
    member(kPlayerID).helpedBy("p-friend");
    card(kPlayerID).refresh();
    ScriptedGuildStore& guilds = installStore();
    tap(card(kPlayerID));
    // The request is cleared at the tap, before the store answers, so a second tap finds nothing
    // to collect.
    EXPECT_FALSE(member(kPlayerID).hasRequest());
    guilds.fail();
    EXPECT_EQ(member(kPlayerID).helperID(), "p-friend") << "a refused collection is put back";
    // Collecting adds the item on success, whereas helping takes it before the answer. A refusal
    // therefore has no stock to undo here.
    EXPECT_EQ(me.findQty("19_1"), 3);

    tap(card(kPlayerID));
    guilds.succeed();
    EXPECT_EQ(me.findQty("19_1"), 4);
    EXPECT_EQ(image()["itemLog"]["19_1"], 4);
    EXPECT_EQ(cardText(kPlayerID), "");
    EXPECT_EQ(member(kPlayerID).qty(), 0);

    member(kPlayerID).ask("19_1");
    member(kPlayerID).helpedBy("p-friend");
    tap(card(kPlayerID));
    // The window closes while the collection is still waiting, and the reset below drops the
    // test's own hold on it. The answer must then credit the player without the window: 4 becomes
    // 5.
    tap(*help->closeBtn());
    settle();
    help.reset();
    guilds.succeed();
    EXPECT_EQ(me.findQty("19_1"), 5) << "the item arrives after the window has gone";
}

TEST_F(GuildHelpTest, WithoutAStoreACollectionGivesNothing) {
    member(kPlayerID).ask("19_1");
    member(kPlayerID).helpedBy("p-friend");
    tap(card(kPlayerID));
    // The record is cleared even so, but with no store to confirm it the stock stays at 3.
    EXPECT_FALSE(member(kPlayerID).hasRequest());
    EXPECT_EQ(me.findQty("19_1"), 3);
}

TEST_F(GuildHelpTest, TheSelectorListsEveryCategoryByLevel) {
    tap(card(kPlayerID));
    settle();
    const auto selector = topWindowAs<ItemSelectWindow>();
    // Reads the grid anew on each call, since choosing a category changes what is listed.
    const auto keys = [&] {
        std::vector<std::string> listed;
        for (const auto& cell : selector->gridContainer()->symbols())
            listed.push_back(static_cast<ItemSelectSymbol&>(*cell).item()->key());
        return listed;
    };
    // The order isn't that of the keys: 70_24 stands between 19_1 and 19_78.
    EXPECT_EQ(keys(), (std::vector<std::string>{"17_20", "17_21", "17_22", "70_1", "70_2", "19_1", "70_24", "19_78",
                                                "19_2"}));
    for (const auto& button : selector->categoryButtons())
        if (button->name() == "fruit") tap(*button);
    // The category keeps its items in the order they had in the full list.
    EXPECT_EQ(keys(), (std::vector<std::string>{"70_1", "70_2", "70_24"}));
    EXPECT_FALSE(selector->selectedSymbol());
}

TEST(GuildPlainText, OtherPlayersTextsArePlain) {
    EXPECT_EQ(PlayerText::plain(std::string(150, 'a')), std::string(100, 'a'));
    // Newline and tab become spaces; escape, delete and the two-byte control character U+0085
    // vanish, while the printable "[31m" stays. The literal is split because a hex escape would
    // otherwise swallow the letters d and e that follow.
    EXPECT_EQ(PlayerText::plain("a\nb\tc\x1b[31m\x7f" "d\xc2\x85" "e"), "a b c[31mde");
    // The bytes FF and FE can't occur in UTF-8; they are dropped and the text on both sides is
    // joined.
    EXPECT_EQ(PlayerText::plain("조합\xff\xfe이름"), "조합이름");
    EXPECT_EQ(PlayerText::plain("<font color='#ff0000'>빨강</font>"), "<font color='#ff0000'>빨강</font>")
        << "markup stays text: the fields show it as typed";
    EXPECT_EQ(PlayerText::plain(std::string(120, 'x') + "\n"), std::string(100, 'x'));
    std::string korean;
    // Each of these letters takes three bytes in UTF-8, so a limit counted in bytes would keep
    // only about a third of the 100 characters.
    for (int i = 0; i < 120; ++i) korean += "가";
    EXPECT_EQ(platform::utf8::characterCount(PlayerText::plain(korean)), 100u) << "characters, not bytes";
}

}  // namespace
}  // namespace orvo::test
