/*
 * Exercises the guild list, the form that founds a guild and the detail window where a player
 * joins or leaves one. Each flow is run without a store, where a change takes effect at once or is
 * kept nowhere, and with a scripted one, where the test chooses when an answer arrives and whether
 * it is a refusal. Several tests close the window while a call is still pending: the late answer
 * may change the player's guild but must not touch the windows then open. The player starts in
 * guild "g-1", which is what the ownership checks compare against.
 */
#include <regex>
#include <string>
#include <vector>

#include "GuildTest.h"
#include "toolkit/ui/GridContainer.h"
#include "ui/dialog/AlertWindow.h"
#include "ui/dialog/ConfirmWindow.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/GuildDetailWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildParts.h"
#include "ui/guild/GuildSymbol.h"

namespace orvo::test {
namespace {

// Guilds as a store lists them: experience 9 with its order open, 10 waiting for its next one.
std::vector<nlohmann::json> twoGuilds() {
    // The guild with less experience comes first, so a ranking by experience has to turn the two
    // round.
    nlohmann::json open = readGuildFixture("guild.json");
    // Assigning a json value copies it deeply, so the edits below leave the open guild as it was
    // read.
    nlohmann::json waiting = open;
    waiting["objectId"] = "g-2";
    waiting["name"] = "새벽 목장";
    waiting["xp"] = 10;
    // This start lies ahead of the test's clock, which is what makes the guild count as waiting.
    waiting["currentOrder"]["s"] = 5000;
    return {open, waiting};
}

class GuildListTest : public GuildTest {
protected:
    std::shared_ptr<GuildListWindow> openList() {
        auto list = std::make_shared<GuildListWindow>(1280, 720);
        list->setUseBlackClose(true);
        return open(list);
    }
    // Gives the names from the top row down; the cast relies on the grid holding only GuildSymbol
    // cells.
    static std::vector<std::string> rowNames(const GuildListWindow& list) {
        std::vector<std::string> names;
        for (const auto& cell : list.gridContainer()->symbols())
            names.push_back(static_cast<GuildSymbol&>(*cell).guild()->name());
        return names;
    }
    void answerYes() {
        const auto confirm = topWindowAs<ConfirmWindow>();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // next expectations still run.
        ASSERT_TRUE(confirm);
        tap(*confirm->yesBtn());
        settle();
    }
};

TEST_F(GuildListTest, WithoutAStoreBothTabsStayEmptyAndUsable) {
    const auto list = openList();
    ASSERT_EQ(list->phase(), Window::Phase::Started);
    EXPECT_TRUE(list->showsRanking());
    EXPECT_EQ(list->gridContainer()->numChildren(), 0);
    tap(*list->searchBtn());
    EXPECT_FALSE(list->showsRanking());
    // The keyword field exists only while the search tab is shown: it is asserted here before use
    // and is gone again after the ranking tab is tapped.
    ASSERT_TRUE(list->keywordTF());
    EXPECT_EQ(list->keywordTF()->text(), "검색");
    EXPECT_EQ(list->gridContainer()->numChildren(), 0);
    tap(*list->rankingBtn());
    EXPECT_TRUE(list->showsRanking());
    EXPECT_FALSE(list->keywordTF());
    tap(*list->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(list));
}

TEST_F(GuildListTest, TheRankingListsAStoresGuildsByExperience) {
    ScriptedGuildStore& guilds = installStore();
    guilds.guildsToList = twoGuilds();
    const auto list = openList();
    // Opening the list is enough to ask for the ranking, with no tap, and it asks once for the
    // first page.
    ASSERT_EQ(guilds.callCount("getGuilds"), 1u);
    EXPECT_EQ(guilds.waiting().front().handed, (nlohmann::json{{"skip", 0}, {"limit", GuildListWindow::LIMIT}}));
    guilds.succeed();
    settle();
    ASSERT_EQ(rowNames(*list), (std::vector<std::string>{"새벽 목장", "햇살 농부들"}));
    const auto& waitingRow = static_cast<GuildSymbol&>(*list->gridContainer()->symbols()[0]);
    const auto& openRow = static_cast<GuildSymbol&>(*list->gridContainer()->symbols()[1]);
    // Experience 9 gives level 3, so the guild holds 7 + 3 = 10 members, and 3 have joined.
    EXPECT_EQ(openRow.memberTF()->text(), "3/10") << "members against 7 + lv";
    EXPECT_TRUE(waitingRow.guild()->isWaiting());
    EXPECT_FALSE(openRow.guild()->isWaiting());

    tap(openRow);
    settle();
    const auto detail = topWindowAs<GuildDetailWindow>();
    ASSERT_TRUE(detail);
    // Compares pointers: the detail works on the row's own guild object, not on a second copy.
    EXPECT_EQ(detail->guild(), openRow.guild());
    EXPECT_EQ(detail->pw(), 1280) << "-999 by -999 is the whole screen";
}

TEST_F(GuildListTest, AnErrorOrALateAnswerAddsNoRows) {
    ScriptedGuildStore& guilds = installStore();
    guilds.guildsToList = twoGuilds();
    auto list = openList();
    guilds.fail("offline");
    EXPECT_EQ(list->gridContainer()->numChildren(), 0);
    ASSERT_FALSE(run.logged.empty());
    EXPECT_NE(run.logged.back().find("offline"), std::string::npos);

    // Tapping the ranking tab again sends a new request, so an answer is still pending when the
    // search tab takes over.
    tap(*list->rankingBtn());
    tap(*list->searchBtn());
    guilds.succeed();
    EXPECT_EQ(list->gridContainer()->numChildren(), 0) << "the ranking's answer comes after the search was shown";

    tap(*list->rankingBtn());
    tap(*list->closeBtn());
    settle();
    // Lets go of the test's hold on the closed list, so the last answer arrives when the test no
    // longer keeps its window alive.
    list.reset();
    guilds.succeed();
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(GuildListTest, TheCreateButtonOpensTheFormOnceTheListHasGone) {
    const auto list = openList();
    // Both flags start at the value that fails, so a callback that is never run cannot pass for a
    // correct order.
    bool openerRan = false;
    bool formBeforeListWent = true;
    // The list's own follow-up must not replace this callback: both have to happen, the callback
    // first and the form after it.
    list->setAfterCloseFunc([&] {
        openerRan = true;
        formBeforeListWent = topWindowAs<CreateGuildWindow>() != nullptr;
    });
    tap(*list->createBtn());
    settle();
    EXPECT_FALSE(isOpen(list));
    EXPECT_TRUE(openerRan);
    EXPECT_FALSE(formBeforeListWent) << "the form comes after the list has gone";
    const auto form = topWindowAs<CreateGuildWindow>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pw(), 1280);
    EXPECT_EQ(form->ph(), 720);
}

TEST_F(GuildListTest, TheFormFillsItselfAndFoundsAGuildKeptNowhere) {
    windows().openCreateGuildWindow();
    settle();
    const auto form = topWindowAs<CreateGuildWindow>();
    ASSERT_TRUE(form);
    // Nothing has been typed or drawn yet, so the founding falls back on the placeholder as the
    // guild's name.
    tap(*form->okBtn());
    ASSERT_TRUE(form->builtGuild());
    EXPECT_EQ(form->builtGuild()->name(), CreateGuildWindow::PLACEHOLDER);
    EXPECT_EQ(form->builtGuild()->creatorID(), kPlayerID);
    EXPECT_TRUE(form->builtGuild()->getMember(kPlayerID));
    EXPECT_EQ(form->builtGuild()->currentOrder()->startTime(), now());
    settle();
    EXPECT_TRUE(isOpen(form)) << "the form stays open";
    // With no store the built guild stays with the form, and the player remains in the guild held
    // before.
    EXPECT_EQ(me.guildID(), "g-1");

    // regex_match needs the whole text to fit: a name is words, a space and hex digits, and an
    // intro has a slash in the middle and hex digits at its end.
    const std::regex name(".+ [0-9a-f]+");
    const std::regex intro(".+/.+[0-9a-f]+");
    std::string before = form->name();
    for (int press = 0; press < 3; ++press) {
        tap(*form->randomBtn());
        EXPECT_TRUE(std::regex_match(form->name(), name)) << form->name();
        EXPECT_TRUE(std::regex_match(form->intro(), intro)) << form->intro();
        EXPECT_EQ(form->nameTF()->text(), form->name());
        // Each press is compared with the one before, the first with the name the form opened
        // with.
        EXPECT_NE(form->name(), before);
        before = form->name();
    }
    EXPECT_EQ(CreateGuildWindow::randomHex().find_first_not_of("0123456789abcdef"), std::string::npos);
    tap(*form->publicBtn());
    tap(*form->privateBtn());
    tap(*form->okBtn());
    // Pressing OK again builds a fresh guild from the fields as they now stand, so the placeholder
    // name is gone.
    EXPECT_EQ(form->builtGuild()->name(), form->name());
    tap(*form->closeBtn());
    settle();
    EXPECT_FALSE(isOpen(form));
}

TEST_F(GuildListTest, AFoundingTheStoreKeepsBecomesThePlayersGuild) {
    journal();
    ScriptedGuildStore& guilds = installStore();
    windows().openCreateGuildWindow();
    settle();
    const auto form = topWindowAs<CreateGuildWindow>();
    tap(*form->randomBtn());
    tap(*form->okBtn());
    // The second tap comes while the first founding is unanswered and must not send another call.
    tap(*form->okBtn());
    ASSERT_EQ(guilds.callCount("createGuild"), 1u) << "one founding at a time";
    EXPECT_EQ(guilds.waiting().front().handed["name"], form->name());

    guilds.fail("name taken");
    EXPECT_EQ(me.guildID(), "g-1");
    EXPECT_TRUE(isOpen(form));
    // The refusal has to clear the pending state, or this tap would be swallowed like the double
    // tap above.
    tap(*form->okBtn());
    ASSERT_EQ(guilds.callCount("createGuild"), 2u) << "after a refusal the player may try again";
    guilds.succeed();
    settle();
    EXPECT_EQ(me.guildID(), "g-new");
    EXPECT_EQ(image()["guildID"], "g-new") << "journalled";
    EXPECT_EQ(form->builtGuild()->objectId(), "g-new");
    ASSERT_TRUE(topWindowAs<AlertWindow>());
    EXPECT_EQ(topWindowAs<AlertWindow>()->text(), CreateGuildWindow::CREATED_TEXT);
    // The middle of the 1280 by 720 screen; a tap there dismisses the alert.
    tapAt(640, 360);
    settle();
    EXPECT_TRUE(openWindows().empty()) << "the form closes with the alert";
}

TEST_F(GuildListTest, AFoundingAnsweredAfterTheFormClosedStillNamesThePlayersGuild) {
    ScriptedGuildStore& guilds = installStore();
    windows().openCreateGuildWindow();
    settle();
    auto form = topWindowAs<CreateGuildWindow>();
    tap(*form->okBtn());
    tap(*form->closeBtn());
    settle();
    // The form is closed and released before the answer, so the player's new guild must be set
    // without going through it.
    form.reset();
    guilds.succeed();
    settle();
    EXPECT_EQ(me.guildID(), "g-new");
    EXPECT_TRUE(openWindows().empty()) << "no alert for a form that has gone";
}

TEST_F(GuildListTest, TheDetailOfAGuild) {
    auto guild = storedGuild();
    auto detail = open(GuildDetailWindow::make(800, 600, guild));
    EXPECT_EQ(detail->nameTF()->text(), "햇살 농부들");
    EXPECT_EQ(detail->introTF()->text(), "매일 함께 납품해요");
    EXPECT_EQ(detail->lvTF()->text(), "Lv.3");
    EXPECT_EQ(detail->dateTF()->text(), "2024-03-01( 최근 업데이트 : 2024-03-05)");
    EXPECT_EQ(detail->memberTF()->text(), "3/10");
    // Which button shows depends on the guild's id: "g-1" is the player's own, and the change to
    // "g-other" below turns the pair round.
    EXPECT_TRUE(detail->leaveBtn()->visible()) << "the player's own guild";
    EXPECT_FALSE(detail->joinBtn()->visible());
    tap(*detail->visitBtn());
    settle();
    EXPECT_FALSE(isOpen(detail));

    guild->setObjectId("g-other");
    // The name carries markup and a control character: the control character is dropped and the
    // tags stay as ordinary text. No update date is given, so the earlier one remains in the date
    // line.
    guild->reset({{"objectId", "g-other"}, {"name", "<b>\x01" "굵게</b>"}, {"createdAt", "2024-05-06"}});
    detail = open(GuildDetailWindow::make(GuildDetailWindow::WHOLE_SCREEN, GuildDetailWindow::WHOLE_SCREEN, guild));
    EXPECT_TRUE(detail->joinBtn()->visible());
    EXPECT_FALSE(detail->leaveBtn()->visible());
    EXPECT_EQ(detail->nameTF()->text(), "<b>굵게</b>") << "another player's text, shown as plain text";
    EXPECT_FALSE(detail->nameTF()->format().markup);
    EXPECT_EQ(detail->dateTF()->text(), "2024-05-06( 최근 업데이트 : 2024-03-05)");
}

TEST_F(GuildListTest, WithoutAStoreJoiningAndLeavingChangeThePlayersGuildAtOnce) {
    journal();
    auto guild = storedGuild();
    // The new id makes this someone else's guild, so the detail offers joining; the rest of the
    // record stays as stored.
    guild->reset({{"objectId", "g-other"}});
    auto detail = open(GuildDetailWindow::make(800, 600, guild));
    tap(*detail->joinBtn());
    settle();
    ASSERT_EQ(topDialogText(), GuildDetailWindow::JOIN_QUESTION);
    answerYes();
    EXPECT_EQ(me.guildID(), "g-other");
    EXPECT_EQ(image()["guildID"], "g-other");
    EXPECT_TRUE(guild->getMember(kPlayerID));
    EXPECT_TRUE(isOpen(detail));

    windows().removeAllWindows();
    // The detail is opened again after the join, and now offers leaving because the player's guild
    // id matches this guild's.
    detail = open(GuildDetailWindow::make(800, 600, guild));
    ASSERT_TRUE(detail->leaveBtn()->visible());
    tap(*detail->leaveBtn());
    settle();
    ASSERT_EQ(topDialogText(), GuildDetailWindow::LEAVE_QUESTION);
    answerYes();
    // An empty id stands for belonging to no guild, in the player's record and in the journalled
    // one alike.
    EXPECT_EQ(me.guildID(), "");
    EXPECT_EQ(image()["guildID"], "");
    EXPECT_FALSE(guild->getMember(kPlayerID));
}

// Joining and leaving change the guild's member list before the store answers, because the changed
// guild is what gets saved. The player's guild id waits for success, and a refusal puts the member
// list back. Both directions are refused once and then accepted.
TEST_F(GuildListTest, WithAStoreThePlayersGuildChangesOnlyWhenTheStoreKeptIt) {
    journal();
    ScriptedGuildStore& guilds = installStore();
    auto guild = storedGuild();
    guild->reset({{"objectId", "g-other"}});
    // Makes sure the player is no member beforehand; otherwise the saved member list and the check
    // after the refusal would prove nothing about the join.
    guild->disjoinPlayer(kPlayerID);
    auto detail = open(GuildDetailWindow::make(800, 600, guild));
    tap(*detail->joinBtn());
    settle();
    answerYes();
    ASSERT_EQ(guilds.callCount("saveGuild"), 1u);
    EXPECT_TRUE(guilds.waiting().front().handed["member"].contains(kPlayerID));
    EXPECT_EQ(me.guildID(), "g-1");
    guilds.fail();
    EXPECT_EQ(me.guildID(), "g-1") << "a refusal changes nothing of the player";
    EXPECT_EQ(image()["guildID"], "g-1");
    EXPECT_FALSE(guild->getMember(kPlayerID)) << "nor of the guild";
    EXPECT_TRUE(isOpen(detail));

    tap(*detail->joinBtn());
    settle();
    answerYes();
    guilds.succeed();
    settle();
    EXPECT_EQ(me.guildID(), "g-other");
    EXPECT_EQ(image()["guildID"], "g-other");
    EXPECT_TRUE(openWindows().empty()) << "every window goes";

    detail = open(GuildDetailWindow::make(800, 600, guild));
    tap(*detail->leaveBtn());
    settle();
    answerYes();
    // Read before the answer: the member is already out of the list while the player's guild id
    // has yet to change.
    EXPECT_FALSE(guild->getMember(kPlayerID));
    guilds.fail();
    EXPECT_TRUE(guild->getMember(kPlayerID)) << "the refused leave is undone";
    EXPECT_EQ(me.guildID(), "g-other");
    tap(*detail->leaveBtn());
    settle();
    answerYes();
    tap(*detail->closeBtn());
    settle();
    // Opened while the leave is still pending. The answered join above cleared every window, and
    // this one shows that an answer whose own window has gone does not.
    const auto other = open(std::make_shared<GuildListWindow>(1280, 720));
    detail.reset();
    guilds.succeedAll();
    settle();
    EXPECT_EQ(me.guildID(), "") << "the store has let the player go, window or not";
    EXPECT_EQ(image()["guildID"], "");
    EXPECT_TRUE(isOpen(other)) << "a late answer leaves other windows alone";
}

}  // namespace
}  // namespace orvo::test
